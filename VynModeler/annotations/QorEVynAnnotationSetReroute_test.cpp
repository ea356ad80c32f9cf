// The reroute of annotation sets, captures and layouts onto a product that replaces the annotated
// one: the client core's DAG replace, the traces and the notifications to the visualisation.
#include "annotations/QorEVynAnnotationSetReroute.h"
#include "annotations/QorEVynCaptureReroute.h"
#include "annotations/QorEVynLayoutReroute.h"
#include "interfaces/QorIVynReroute.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"
#include "VynLayoutDoubles.h"
#include "VynPlmDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

constexpr char kTraceText[] = "QorEVynAnnotationSetReroute::Reroute";

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// Two products; annotation sets and captures answer their own visu access.
class RerouteTest : public VynLayoutSessionTest {
 protected:
  void SetUp() override {
    VynLayoutSessionTest::SetUp();
    product1 = Session().CreateReference("PCCMemNMVReference");
    product2 = Session().CreateReference("PCCMemNMVReference");
    ClearTraces();
  }
  void TearDown() override {
    m_held.clear();
    product1 = product2 = nullptr;
    VynLayoutSessionTest::TearDown();
  }
  /// A new annotation set annotating the product (none when null) and holding that many captures.
  QorBaseUnknown_var AnnotationSet(QorBaseUnknown* iProduct, int iCaptures,
                                   std::vector<QorBaseUnknown_var>* oCaptures) {
    QorBaseUnknown_var set = NewAnnotationSet();
    if (iProduct) EXPECT_EQ(QorIVynAnnotatedProductAccess_var(set)->SetAnnotatedProduct(iProduct), S_OK);
    for (int i = 0; i < iCaptures; ++i) {
      QorBaseUnknown_var capture = NewView("VYNCapture");
      m_held.push_back(NewViewInstance(capture, set));
      m_held.push_back(capture);
      if (oCaptures) oCaptures->push_back(capture);
    }
    ClearTraces();
    return set;
  }
  static QorBaseUnknown_var ProductOf(QorBaseUnknown* iSet) {
    QorBaseUnknown_var product;
    QorOmbLifeCycleRootsBag bag;
    QorIVynAnnotatedProductAccess_var(iSet)->GetAnnotatedProduct(product, bag);
    return product;
  }
  /// The replaces, traces and notifications recorded, in their order.
  static std::vector<std::string> Recorded() {
    std::vector<std::string> texts;
    for (const QorOMEvent& event : QorOMRecorder::Events())
      if (event.kind == "replace" || event.kind == "trace" || event.kind == "notify") texts.push_back(event.text);
    return texts;
  }
  static std::string Replace(QorBaseUnknown* iObject, QorBaseUnknown* iOld, QorBaseUnknown* iNew) {
    return "ReplaceDAG(" + L(iObject) + ", " + L(iOld) + ", " + L(iNew) + ")";
  }
  static std::string Trace(int iCode) { return "QorSysBftier(" + std::to_string(iCode) + ", " + kTraceText + ")"; }
  static std::string Rerouted(QorBaseUnknown* iTarget) {
    return "DispatchNotification(" + L(iTarget) + ", QorDbiModifyReroute)";
  }

  QorBaseUnknown_var product1;
  QorBaseUnknown_var product2;

 private:
  std::vector<QorBaseUnknown_var> m_held;
};

TEST_F(RerouteTest, EachKindOfObjectAnswersItsOwnReroute) {
  QorBaseUnknown_var set = AnnotationSet(product1, 1, nullptr);
  struct Case {
    QorBaseUnknown_var object;
    const char* className;
  } const cases[] = {{set, "QorEVynAnnotationSetReroute"},
                     {NewView("VYNCapture"), "QorEVynCaptureReroute"},
                     {NewLayout(), "QorEVynLayoutReroute"}};
  for (const Case& c : cases) {
    QorIVynReroute_var reroute(c.object);
    ASSERT_TRUE(reroute) << c.className;
    EXPECT_STREQ(reroute->IsA(), c.className);
  }
  EXPECT_FALSE(QorIVynReroute_var(NewView()));
}

// The captures show the product: each is told in list order, with a trace of its position after it;
// the set itself is not told.
TEST_F(RerouteTest, AnAnnotationSetWithThreeCapturesTellsEachCaptureAndTracesTheirPositions) {
  std::vector<QorBaseUnknown_var> captures;
  QorBaseUnknown_var set = AnnotationSet(product1, 3, &captures);
  EXPECT_EQ(QorIVynReroute_var(set)->Reroute(product2), S_OK);
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{Replace(set, product1, product2), Trace(777), Rerouted(captures[0]), Trace(1),
                                      Rerouted(captures[1]), Trace(2), Rerouted(captures[2]), Trace(3)}));
  // The replace moved the annotated-product link onto the new product.
  EXPECT_EQ(ProductOf(set).Get(), product2.Get());
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

TEST_F(RerouteTest, AnAnnotationSetWithoutCaptureTellsItself) {
  QorBaseUnknown_var set = AnnotationSet(product1, 0, nullptr);
  EXPECT_EQ(QorIVynReroute_var(set)->Reroute(product2), S_OK);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Replace(set, product1, product2), Trace(777), Rerouted(set)}));
}

TEST_F(RerouteTest, TheProductAlreadyAnnotatedAnswersOneAndChangesNothing) {
  QorBaseUnknown_var set = AnnotationSet(product1, 2, nullptr);
  EXPECT_EQ(QorIVynReroute_var(set)->Reroute(product1), S_FALSE);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(CheckLineTexts(), std::vector<std::string>{});
}

// The visualisation rebuilds from whatever the replace left: it is told even when the replace fails.
TEST_F(RerouteTest, AFailedReplaceIsAnsweredAndStillNotified) {
  std::vector<QorBaseUnknown_var> captures;
  QorBaseUnknown_var set = AnnotationSet(product1, 1, &captures);
  QorPLMReplaceTestSwitches::ReplaceDAG.FailAlways();
  EXPECT_EQ(QorIVynReroute_var(set)->Reroute(product2), E_FAIL);
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{Replace(set, product1, product2), Trace(777), Rerouted(captures[0]), Trace(1)}));
  EXPECT_EQ(ProductOf(set).Get(), product1.Get());
}

TEST_F(RerouteTest, WhatIsMissingOnTheWayEndsTheRerouteBeforeAnythingIsReplacedOrSent) {
  QorBaseUnknown_var foreign = Session().CreateForeign("RerouteTestNone");
  struct Case {
    const char* what;
    bool hasProduct;
    bool hasVisuAccess;
    QorBaseUnknown* newProduct;
    const char* checkText;
  } const cases[] = {
      {"no visu access", true, false, product2.Get(), kNullPointer},
      {"no annotated product", false, true, product2.Get(), kNullHandler},
      {"a null new product", true, true, nullptr, kNullPointer},
      {"a new product that is no PLM reference", true, true, foreign.Get(), kNullPointer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VynKit::Doubles noVisuAccess;
    if (!c.hasVisuAccess) noVisuAccess.Refuse("PCCMemVYNAnnotationSet", IID_VYNIVisuAccess);
    QorBaseUnknown_var set = AnnotationSet(c.hasProduct ? product1.Get() : nullptr, 1, nullptr);
    EXPECT_EQ(QorIVynReroute_var(set)->Reroute(c.newProduct), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(c.checkText), 1);
    EXPECT_TRUE(QorOMRecorder::Events().empty());
  }
}

TEST_F(RerouteTest, ACaptureReroutesItsOwnProductAndTellsItself) {
  // A capture's visu access traces its making: each is made before the recorder is cleared.
  QorBaseUnknown_var capture = NewView("VYNCapture");
  VYNIVisuAccess_var captureAccess(capture);
  ASSERT_TRUE(captureAccess);
  QorOMRecorder::Clear();
  // Without an annotated product of its own, a capture cannot be rerouted.
  EXPECT_EQ(QorIVynReroute_var(capture)->Reroute(product2), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_TRUE(QorOMRecorder::Events().empty());

  // Only annotation sets answer the access in the library: here captures annotate the first product.
  VynScriptedAnnotatedProduct productAccess({"PCCMemVYNCapture"});
  productAccess.script.held = product1;
  productAccess.script.loaded = product1;
  QorBaseUnknown_var other = NewView("VYNCapture");
  VYNIVisuAccess_var otherAccess(other);
  ASSERT_TRUE(otherAccess);
  QorOMRecorder::Clear();
  EXPECT_EQ(QorIVynReroute_var(other)->Reroute(product1), S_FALSE);
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(QorIVynReroute_var(other)->Reroute(product2), S_OK);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Replace(other, product1, product2), Rerouted(other)}));
  QorOMRecorder::Clear();
  QorPLMReplaceTestSwitches::ReplaceDAG.FailAlways();
  EXPECT_EQ(QorIVynReroute_var(other)->Reroute(product2), E_FAIL);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Replace(other, product1, product2), Rerouted(other)}));
}

TEST_F(RerouteTest, ALayoutThatPresentsNothingAnswersSOkWithoutReplacing) {
  QorBaseUnknown_var layout = NewLayout();
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(product2), S_OK);
  EXPECT_TRUE(QorOMRecorder::Texts("replace").empty());
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  // The new product is checked all the same.
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(nullptr), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
}

TEST_F(RerouteTest, ALayoutReroutesItsAnnotationSetsThenReplacesTheOldProductInItsOwnDAG) {
  std::vector<QorBaseUnknown_var> captures;
  QorBaseUnknown_var set = AnnotationSet(product1, 1, &captures);
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorOMRecorder::Clear();
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(product2), S_OK);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Replace(set, product1, product2), Trace(777), Rerouted(captures[0]),
                                                  Trace(1), Replace(layout, product1, product2)}));
  EXPECT_EQ(ProductOf(set).Get(), product2.Get());
}

// The layout does not compare products itself: its set answers 1, the layout replaces all the same.
TEST_F(RerouteTest, ALayoutWhoseAnnotationSetAnnotatesTheNewProductStillReplaces) {
  QorBaseUnknown_var set = AnnotationSet(product2, 1, nullptr);
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorOMRecorder::Clear();
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(product2), S_OK);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{Replace(layout, product2, product2)}));
}

// A presented set whose reroute fails no longer goes unnoticed: the layout answers the first such
// failure, after rerouting the others and replacing in its own DAG.
TEST_F(RerouteTest, ALayoutReportsTheFirstFailedRerouteOfItsAnnotationSetsAndStillReroutesTheOthers) {
  QorBaseUnknown_var annotating = AnnotationSet(product1, 0, nullptr);
  QorBaseUnknown_var broken1 = AnnotationSet(nullptr, 0, nullptr);  // annotates nothing: E_UNEXPECTED
  QorBaseUnknown_var annotatingToo = AnnotationSet(product1, 0, nullptr);
  QorBaseUnknown_var layout = NewLayout();
  for (QorBaseUnknown* presented : {annotating.Get(), broken1.Get(), annotatingToo.Get()}) Present(layout, presented);
  QorOMRecorder::Clear();
  ClearTraces();
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(product2), E_UNEXPECTED);
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{Replace(annotating, product1, product2), Trace(777), Rerouted(annotating),
                                      Replace(annotatingToo, product1, product2), Trace(777), Rerouted(annotatingToo),
                                      Replace(layout, product1, product2)}));
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(ProductOf(annotatingToo).Get(), product2.Get());

  // Without failing sets, a failed replace of the layout's own is its answer.
  QorBaseUnknown_var alone = AnnotationSet(product2, 0, nullptr);
  QorBaseUnknown_var layout2 = NewLayout();
  Present(layout2, alone);
  QorPLMReplaceTestSwitches::ReplaceDAG.FailAlways();
  EXPECT_EQ(QorIVynReroute_var(layout2)->Reroute(product2), E_FAIL);
  EXPECT_EQ(Recorded().back(), Replace(layout2, product2, product2));
}

TEST_F(RerouteTest, ALayoutWhoseFirstAnnotationSetHasNoProductReroutesNothing) {
  QorBaseUnknown_var set = AnnotationSet(nullptr, 0, nullptr);
  QorBaseUnknown_var layout = NewLayout();
  Present(layout, set);
  QorOMRecorder::Clear();
  ClearTraces();
  EXPECT_EQ(QorIVynReroute_var(layout)->Reroute(product2), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullPointer), 1);
  EXPECT_TRUE(Recorded().empty());
}

}  // namespace
