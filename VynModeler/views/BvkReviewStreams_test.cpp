// The review streams of stream objects (their carried BVK object, unchanged) and of 2D templates (a
// BVK template built from the template's 2D display).
#include "QorI2DGeoVisu.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynTemplateLibraryAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkObjectProvider.h"
#include "QorIZebBvkStream.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorRep.h"
#include "QorVisuTestSwitches.h"
#include "QorVynCoreTemplates.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "QorZebMemoryByteStream.h"
#include "interfaces/QorIVynBvkReviewStream.h"
#include "views/QorEVynTemplateBvkReviewStream.h"

#include "VynBvkDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace VynKit;

namespace {

// The late types on which the doubles of the visualisations are installed. A template type missing
// here would run without them.
const char* const kTemplateTypes[] = {"PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                                      "PCCMemVYNDetailTemplate"};

// Shared by the tests of both stream kinds: it resets the failure switches on both sides of a test
// and compares the number of live representations.
class ReviewStreamTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    // The count is a baseline and not assumed to be zero, so representations that exist before the
    // test body do not count as leaks.
    m_liveReps = QorRep::LiveReps();
  }
  void TearDown() override {
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
    VynSessionTest::TearDown();
    // Compared after the session has ended, so that representations released with the session's
    // objects are gone by then.
    EXPECT_EQ(QorRep::LiveReps(), m_liveReps) << "representations leaked";
  }
  static HRESULT Stream(QorBaseUnknown* iObject, std::string& oWritten) {
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    HRESULT hr = QorIVynBvkReviewStream_var(iObject)->StreamForReview(output);
    // The content is copied out whatever the result, so a test can check that a failed stream
    // wrote nothing, or that it had already written.
    oWritten = QorZebMemoryByteStream::Of(output)->Contents();
    return hr;
  }
  static std::string UuidOf(QorBaseUnknown* iTemplate) {
    QorUnicodeString uuid;
    // The UUID is asked of the template feature, not of the component given in, because the
    // exported name comes from the feature.
    QorZebFeatPropertiesServices::GetFeatureUUID(QorVynCoreTemplates::TemplateFeatureOf(iTemplate), uuid);
    return uuid.str();
  }
  static std::string TemplateRecord(const std::string& iName, int iKind) {
    // The whole record is rebuilt, line end included, and compared as one string. For name "u" and
    // kind 2 it starts {"bvk":"Template","name":"u","type":2 and goes on with the identity
    // transformation [1,0,0,1,0,0] and a representation.
    return "{\"bvk\":\"Template\",\"name\":\"" + iName + "\",\"type\":" + std::to_string(iKind) +
           ",\"options\":[0,0],\"transformation\":[1,0,0,1,0,0],\"rep\":true,\"contents\":[],\"objects\":[]}\n";
  }
  // Stops after the opening bracket, so the match does not depend on the source file named in the
  // message.
  static constexpr char kFailedToBuildRep[] = " : Failed to build rep [File:";
  long m_liveReps = 0;
};

// ---- stream objects -------------------------------------------------------------------------------

TEST_F(ReviewStreamTest, AStreamObjectWritesItsBvkObjectUnchanged) {
  QorBaseUnknown_var stream = QorIVynCoreRefWithStream_var(NewLayout())->GetStreamRep();
  QorIVynBvkReviewStream_var review(stream);
  ASSERT_TRUE(review);
  // The class name is checked because stream objects and templates answer the same interface with
  // different implementations.
  EXPECT_STREQ(review->IsA(), "QorEVynStreamBvkReviewStream");
  QorBaseUnknown_var carried = QorIZebBvkObjectProvider_var(stream)->GetBvkObject();
  // The added content sets this record apart from that of an empty object, so a freshly built
  // object in its place would not pass.
  QorZebBvkObject::Of(carried)->AddContent("view V1");
  std::string written;
  EXPECT_EQ(Stream(stream, written), S_OK);
  EXPECT_EQ(written, QorZebBvkObject::Of(carried)->Record());
  // The count shows that the carried object itself was streamed, and once. An equal text alone
  // could also come from a copy.
  EXPECT_EQ(QorZebBvkObject::Of(carried)->StreamCount(), 1);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(ReviewStreamTest, AStreamObjectRefusesWhatItCannotWrite) {
  // Each row breaks one step of the stream. The first also withholds the provider: the expected
  // null-pointer line, and not a null-handler one, shows that the output is checked before the
  // provider is asked for.
  struct Case {
    const char* what;
    std::function<void(QorBaseUnknown* stream)> setup;
    bool nullOutput;
    const char* fragment;
  } cases[] = {
      {"null output, before anything else", [](QorBaseUnknown* s) { Withhold(s, IID_QorIZebBvkObjectProvider); }, true,
       kNullPointer},
      {"no BVK object provider", [](QorBaseUnknown* s) { Withhold(s, IID_QorIZebBvkObjectProvider); }, false,
       kNullHandler},
      {"no BVK object", [](QorBaseUnknown* s) { QorZebBvkTestHooks::SetCarriedBvkObject(s, nullptr); }, false,
       kNullHandler},
      {"BVK object that cannot stream",
       [](QorBaseUnknown* s) {
         // A real BVK object without its stream interface gets past the check for a missing object
         // and fails at the next step.
         QorBaseUnknown_var object = QorZebBvkObject::Create("QorZebBvkObject");
         QorZebBvkObject::Of(object)->Withhold(IID_QorIZebBvkStream);
         QorZebBvkTestHooks::SetCarriedBvkObject(s, object);
       },
       false, kNullHandler},
      {"failed write", [](QorBaseUnknown*) { QorZebBvkTestSwitches::StreamInto.FailNext(); }, false, kBoolFalse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var stream = QorIVynCoreRefWithStream_var(NewAnnotationSet())->GetStreamRep();
    c.setup(stream);
    // The setup may log lines of its own, so the log is emptied between it and the call.
    QorOMLog::Clear();
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    EXPECT_EQ(QorIVynBvkReviewStream_var(stream)->StreamForReview(c.nullOutput ? nullptr : output.Get()), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(c.fragment), 1);
    // A total of one shows that the first failure ends the call and no later step adds a line.
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_TRUE(QorZebMemoryByteStream::Of(output)->Contents().empty());
    // FailNext could stay armed if the call stopped before reaching its step, so the switches are
    // cleared before the next row.
    QorZebBvkTestSwitches::ResetAll();
  }
}

// ---- templates ----------------------------------------------------------------------------------------

/// The 2D, print and review visualisations of templates are the platform's: stood in by the kit's,
/// the 2D one on every template.
class TemplateReviewStreamTest : public ReviewStreamTest {
 protected:
  // The 2D double is installed for every test of the fixture. Tests that need a template without a
  // 2D representation change the script and do not remove the double.
  TemplateReviewStreamTest() { OnTemplates(VynBvkVisu::TwoD); }
  /// Every template answers the visualisation too.
  void OnTemplates(VynBvkVisu iVisu) {
    // Calls add up: a test that asks for Print afterwards has both the 2D and the print
    // visualisation on every template.
    for (const char* lateType : kTemplateTypes) m_visus.AnswerOn(iVisu, lateType);
  }
  VynBvkVisus m_visus;
};

TEST_F(TemplateReviewStreamTest, EveryTemplateWritesABvkTemplateOfItsKindNamedAfterItsFeature) {
  const struct {
    const char* lateType;
    int kind;
  } cases[] = {{"PCCMemVYNTextTemplate", 1},
               {"PCCMemVYNTableTemplate", 2},
               {"PCCMemVYNLabelTemplate", 3},
               {"PCCMemVYNDetailTemplate", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate(c.lateType);
    QorIVynBvkReviewStream_var review(t);
    ASSERT_TRUE(review);
    EXPECT_STREQ(review->IsA(), "QorEVynTemplateBvkReviewStream");
    std::string written;
    EXPECT_EQ(Stream(t, written), S_OK);
    // Name and kind are the two parts of the record that vary, so one comparison covers the UUID
    // as name and the number for the late type.
    EXPECT_EQ(written, TemplateRecord(UuidOf(t), c.kind));
    // Detached with its visualisation told to forget the representation.
    QorI2DGeoVisu_var visu(t);
    // The visualisation must not go on pointing at a representation that was detached, and the
    // leak count in TearDown relies on its release.
    EXPECT_EQ(visu->GetRep(), nullptr);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TemplateReviewStreamTest, TwoStreamsOfOneTemplateCarryTheSameName) {
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate");
  std::string first, second;
  ASSERT_EQ(Stream(t, first), S_OK);
  ASSERT_EQ(Stream(t, second), S_OK);
  // The two streams also show that the first export leaves the template fit to be exported again,
  // although its representation was detached.
  EXPECT_EQ(first, second);
  QorBaseUnknown_var other = QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate");
  std::string third;
  ASSERT_EQ(Stream(other, third), S_OK);
  // The same late type gives the same kind, so the records of two templates can differ by name
  // alone.
  EXPECT_NE(third, first);
}

/// An object that is a kind of the late types a test gives.
class ReviewStreamKindProbe : public QorBaseUnknown {
 public:
  explicit ReviewStreamKindProbe(std::vector<std::string> iKinds) : m_kinds(std::move(iKinds)) {}
  // Adds the given late types to the answers of the base class, which allows combinations such as
  // a label that is also a detail.
  int IsAKindOf(const char* iName) const override {
    return std::find(m_kinds.begin(), m_kinds.end(), iName) != m_kinds.end() ? 1 : QorBaseUnknown::IsAKindOf(iName);
  }

 private:
  std::vector<std::string> m_kinds;
};

TEST_F(TemplateReviewStreamTest, TheKindFollowsTheFirstLateTypeTheComponentIsAKindOf) {
  // Where two types match, the order of the tests decides and not the order in a row: detail with
  // label gives 3, so label is tested before detail, and table with text gives 1, so text comes
  // before table. A type that is no template gives 0.
  const struct {
    std::vector<std::string> kinds;
    int kind;
  } cases[] = {
      {{"PCCMemVYNDetailTemplate", "PCCMemVYNLabelTemplate"}, 3},
      {{"PCCMemVYNDetailTemplate"}, 4},
      {{"PCCMemVYNTableTemplate", "PCCMemVYNTextTemplate"}, 1},
      {{"PCCMemVYNTableTemplate", "QorVynFeatCont"}, 2},
      {{"PCCMemVYNSheet"}, 0},
  };
  for (const auto& c : cases) {
    ReviewStreamKindProbe* probe = new ReviewStreamKindProbe(c.kinds);
    EXPECT_EQ(QorEVynTemplateBvkReviewStream::TemplateKindOf(probe), c.kind) << c.kinds.front();
    // The probe is reference counted and made with new, so dropping the one reference held here
    // frees it.
    probe->Release();
  }
  // Null is a valid argument and gives the same 0 as an unknown type, so a caller cannot tell the
  // two apart by the result.
  EXPECT_EQ(QorEVynTemplateBvkReviewStream::TemplateKindOf(nullptr), 0);
}

TEST_F(TemplateReviewStreamTest, WithoutA2DRepresentationThePrintRepresentationIsExported) {
  OnTemplates(VynBvkVisu::Print);
  // The 2D double still answers, but the script gives it no representation, so the export has to
  // move on to the print one.
  m_visus.script.twoD = 0;
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate");
  std::string written;
  EXPECT_EQ(Stream(t, written), S_OK);
  EXPECT_EQ(written, TemplateRecord(UuidOf(t), 2));
  // The print visualisation must be told to forget its representation too, just as the 2D one is
  // in the normal case.
  EXPECT_EQ(QorIZebPrintGeoVisu_var(t)->GetRep(), nullptr) << "attached through it, then detached";
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TemplateReviewStreamTest, ATemplateWithoutAnyRepresentationCannotBeAttached) {
  m_visus.script.twoD = 0;
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
  std::string written;
  // A refused attachment gives E_FAIL, whereas the missing interfaces and refused setters in the
  // table below give E_UNEXPECTED.
  EXPECT_EQ(Stream(t, written), E_FAIL);
  EXPECT_EQ(CheckLines(kFailedToBuildRep), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  EXPECT_TRUE(written.empty());
}

TEST_F(TemplateReviewStreamTest, AttachedForReviewButWithoutA2DOrPrintRepresentation) {
  // The review visualisation lets the attachment succeed, so the failure moves to the later step
  // that looks for a representation to export.
  OnTemplates(VynBvkVisu::Bvk);
  m_visus.script.twoD = 0;
  {
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    std::string written;
    EXPECT_EQ(Stream(t, written), E_UNEXPECTED) << "no print visualisation";
    // A print visualisation that is absent is reported as a null handler. The block below has one
    // without a representation, which is reported as a null pointer, so the log tells the two
    // cases apart.
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  }
  QorOMLog::Clear();
  {
    // Installed on top of the 2D and review doubles, which stay in place from the steps above.
    OnTemplates(VynBvkVisu::Print);
    m_visus.script.print = 0;
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    std::string written;
    EXPECT_EQ(Stream(t, written), E_UNEXPECTED) << "a print visualisation without representation";
    EXPECT_EQ(CheckLines(kNullPointer), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  }
}

TEST_F(TemplateReviewStreamTest, EveryFailedStepEndsTheStreamWithItsCode) {
  using Setup = std::function<void(QorBaseUnknown * t)>;
  // The rows follow the steps of the stream, from the check of the output to the detach, and each
  // gives the result and the single log line expected when its step fails.
  struct Case {
    const char* what;
    Setup setup;
    HRESULT result;
    const char* fragment;
    // The two flags default to false, so a row names them only when it departs from the usual
    // case: output given, nothing written.
    bool written = false;
    bool nullOutput = false;
  } cases[] = {
      {"null output, before anything else", [](QorBaseUnknown* t) { Withhold(t, IID_QorIVynCoreFeatContAccess); },
       E_UNEXPECTED, kNullPointer, false, true},
      {"no feature container access", [](QorBaseUnknown* t) { Withhold(t, IID_QorIVynCoreFeatContAccess); },
       E_UNEXPECTED, kNullHandler},
      {"no template library access", [](QorBaseUnknown* t) { Withhold(t, IID_QorIVynTemplateLibraryAccess); },
       E_UNEXPECTED, kNullHandler},
      {"no template feature", [](QorBaseUnknown* t) { QorVynCoreTemplates::RemoveTemplateFeature(t); }, E_UNEXPECTED,
       kNullHandler},
      {"no stream feature container access",
       [](QorBaseUnknown* t) { Withhold(t, IID_QorIVynCoreViewStreamFeatContAccess); }, E_UNEXPECTED, kNullHandler},
      {"no feature UUID", [](QorBaseUnknown*) { QorZebBvkTestSwitches::GetFeatureUUID.FailNext(); }, E_UNEXPECTED,
       kBoolFalse},
      {"no BVK template", [](QorBaseUnknown*) { QorZebBvkTestSwitches::CreateBvkVynTemplate.FailNext(); }, E_UNEXPECTED,
       kNullHandler},
      {"type refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetTemplateType.FailNext(); }, E_UNEXPECTED,
       kBoolFalse},
      {"no visualisation manager", [](QorBaseUnknown*) { QorVisuTestSwitches::GetVisManager.FailNext(); }, E_UNEXPECTED,
       kNullPointer},
      {"attachment refused", [](QorBaseUnknown*) { QorVisuTestSwitches::AttachTo.FailNext(); }, E_FAIL,
       kFailedToBuildRep},
      {"transformation refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetTransformation.FailNext(); },
       E_UNEXPECTED, kBoolFalse},
      {"name refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetName.FailNext(); }, E_UNEXPECTED, kBoolFalse},
      {"representation refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::SetGraphicRep.FailNext(); }, E_UNEXPECTED,
       kBoolFalse},
      {"write refused", [](QorBaseUnknown*) { QorZebBvkTestSwitches::StreamInto.FailNext(); }, E_UNEXPECTED,
       kBoolFalse},
      {"detach refused, after the write", [](QorBaseUnknown*) { QorVisuTestSwitches::DetachFrom.FailNext(); },
       E_UNEXPECTED, kBoolFalse, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNDetailTemplate");
    c.setup(t);
    // Making the template and breaking it may log, so counting starts right before the call.
    QorOMLog::Clear();
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    // The first two rows share one setup and differ in the output alone. With a null output the
    // line is a null pointer, which shows that this check comes before the access to the feature
    // container.
    EXPECT_EQ(QorIVynBvkReviewStream_var(t)->StreamForReview(c.nullOutput ? nullptr : output.Get()), c.result);
    EXPECT_EQ(CheckLines(c.fragment), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    const std::string& written = QorZebMemoryByteStream::Of(output)->Contents();
    // Every row but the last must leave the output empty. A refused detach comes after the write,
    // so the record is already there although the call answers E_UNEXPECTED: a failed result does
    // not prove an empty stream.
    EXPECT_EQ(written.empty(), !c.written) << written;
    // Both sets of switches are cleared, as a row may have armed either of them.
    QorZebBvkTestSwitches::ResetAll();
    QorVisuTestSwitches::ResetAll();
  }
}

TEST_F(TemplateReviewStreamTest, ABvkTemplateWithoutGraphicSideOrStreamIsRefused) {
  for (const IID* iid : {&IID_QorIZebBvkKSRObject, &IID_QorIZebBvkStream}) {
    // The double lives for one round of the loop, so the graphic side is answered again when the
    // stream interface is taken away in the second round.
    QorOMScopedDouble none("QorZebBvkTemplate", *iid, &VynKit::AnswerNothing);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    QorOMLog::Clear();
    std::string written;
    EXPECT_EQ(Stream(t, written), E_UNEXPECTED);
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    // Both interfaces are needed before any byte goes out, so a template lacking either leaves the
    // output empty instead of half written.
    EXPECT_TRUE(written.empty());
  }
}

}  // namespace
