// The protocol every reference factory follows: build, hooks, attachment, and what a failed build
// leaves behind.
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreTestSwitches.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPresentationAccess.h"
#include "QorOMSystem.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMTestSwitches.h"
#include "QorPLMTypes.h"
#include "QorZebTestSwitches.h"
#include "factories/QorVynFactories.h"

#include <functional>

namespace {
// The two check lines expected below, written as the kind of check, a bar and the text passed to
// it.
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kBoolFalse = "BOOL IS FALSE|";

int PresentationCount(QorBaseUnknown* iPresented) {
  QorIVynPresentationAccess_var access(iPresented);
  QorListValQorBaseUnknown_var presentations;
  QorOmbLifeCycleRootsBag bag;
  // -1 keeps "cannot be listed" apart from "none", so an expected 0 also proves that the component
  // answers and can be read.
  if (!access || FAILED(access->ListVynPresentations(presentations, bag))) return -1;
  return presentations.Size();
}

/// The presentation connections under a presented reference, set or not.
int ConnectionCount(QorBaseUnknown* iPresented) {
  QorListValQorBaseUnknown_var connections;
  // Asks for child connections by type, so one that was made but never got its target is counted
  // as well.
  if (FAILED(QorVynCoreProtectedServices::ListPLMChildren(iPresented, QorPLMCoreType::Connection,
                                                          IID_QorIVynCorePresentationCnt, connections)))
    return -1;
  return connections.Size();
}
}  // namespace

class ReferenceFactoryProtocolTest : public FactoriesTest {};

TEST_F(ReferenceFactoryProtocolTest, ANullBuildLogsNullHandlerAndGivesNothing) {
  QorIVynLayoutFactory_var factory = QorVynFactories::VynLayoutFactory();
  const int before = SessionCount();
  // Fails a single build, which lets the same factory succeed further down without a reset.
  QorZebTestSwitches::Build.FailNext();
  EXPECT_TRUE(!factory->BuildVynLayout());
  // Two lines for one failure: BuildVynReference logs the null build, then BuildVynLayout logs the
  // null layout it gets from it.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
  EXPECT_EQ(SessionCount(), before);
  // The factory is still usable.
  QorOMLog::Clear();
  EXPECT_TRUE(factory->BuildVynLayout());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Each case makes one step after the platform's build fail; the build then answers null with a
// "BOOL IS FALSE" line and leaves the session as it was.
TEST_F(ReferenceFactoryProtocolTest, AFailingHookOrAttachmentLogsBoolIsFalseAndLeavesTheDocumentAsItWas) {
  // fail arms one platform switch, and build runs the factory that meets it. The argument attachTo
  // matters to the attachment cases; the sheet and view builds ignore it.
  struct Case {
    const char* name;
    std::function<void()> fail;
    std::function<QorBaseUnknown_var(QorBaseUnknown* attachTo)> build;
  };
  auto sheet = [](QorBaseUnknown*) -> QorBaseUnknown_var {
    return QorVynFactories::VynSheetFactory()->BuildVynSheet();
  };
  auto view = [](QorBaseUnknown*) -> QorBaseUnknown_var { return QorVynFactories::VynViewFactory()->BuildVynView(); };
  auto attachedLayout = [](QorBaseUnknown* attachTo) -> QorBaseUnknown_var {
    QorIVynLayoutFactory_var factory = QorVynFactories::VynLayoutFactory();
    // Checked here so that a refused component cannot pass for the failure of the attachment that
    // the case is about.
    EXPECT_EQ(factory->SetParamAttachingComponent(attachTo), S_OK);
    return factory->BuildVynLayout();
  };
  const Case cases[] = {
      {"sheet format hook", [] { QorCoreTestSwitches::SetFormatName.FailAlways(); }, sheet},
      {"sheet orientation hook", [] { QorCoreTestSwitches::SetOrientation.FailAlways(); }, sheet},
      {"sheet svg stream", [] { QorPLMTestSwitches::GenerateStream.FailAlways(); }, sheet},
      {"view svg stream", [] { QorPLMTestSwitches::GenerateStream.FailAlways(); }, view},
      {"attachment: no connection", [] { QorCoreTestSwitches::BuildConnection.FailAlways(); }, attachedLayout},
      {"attachment: the connection's target", [] { QorCoreTestSwitches::SetConnectionTarget.FailAlways(); },
       attachedLayout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference", "Product.1");
    // Counted after the product is created, so the product belongs to the expected number and any
    // surplus comes from the failed build.
    const int before = SessionCount();
    QorOMLog::Clear();
    c.fail();
    QorBaseUnknown_var built = c.build(product);
    // The switches fail until they are reset; the counts below and the next case need a working
    // platform.
    QorCoreTestSwitches::ResetAll();
    EXPECT_TRUE(!built);
    std::vector<std::string> lines = VynKit::CheckLineTexts();
    // Searched for anywhere in the list, so that a case may log further lines.
    EXPECT_NE(std::find(lines.begin(), lines.end(), kBoolFalse), lines.end());
    EXPECT_EQ(lines.back(), kNullHandler);  // the product cast of the build operation
    EXPECT_EQ(SessionCount(), before) << "the half-built object stays in the document";
    EXPECT_EQ(PresentationCount(product), 0);
    // A second count besides the presentations, because a connection whose target could not be set
    // holds no presentation and might go unnoticed there.
    EXPECT_EQ(ConnectionCount(product), 0) << "no connection stays under the product";
  }
}

// Taking out what a failed attachment made leaves the presentations attached before.
TEST_F(ReferenceFactoryProtocolTest, AFailedAttachmentKeepsTheEarlierPresentations) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference", "Product.1");
  QorIVynLayoutFactory_var factory = QorVynFactories::VynLayoutFactory();
  ASSERT_EQ(factory->SetParamAttachingComponent(product), S_OK);
  QorIVynLayout_var first = factory->BuildVynLayout();
  ASSERT_TRUE(first);
  const int before = SessionCount();
  // Lets the second attachment fail after its connection was made. The detaching that follows is
  // given the new reference and must leave the connection of the first layout alone.
  QorCoreTestSwitches::SetConnectionTarget.FailNext();
  EXPECT_TRUE(!factory->BuildVynLayout());
  EXPECT_EQ(SessionCount(), before);
  // The one left is that of the first layout; 2 would mean that the empty connection stayed, 0
  // that too much was removed.
  EXPECT_EQ(ConnectionCount(product), 1);
  QorListValQorBaseUnknown_var presentations;
  QorOmbLifeCycleRootsBag bag;
  ASSERT_EQ(QorIVynPresentationAccess_var(product)->ListVynPresentations(presentations, bag), S_OK);
  // Stops the test on another size, because the next line reads an element. The list counts from
  // 1, so presentations[1] is its first entry.
  ASSERT_EQ(presentations.Size(), 1);
  EXPECT_TRUE(presentations[1]->IsEqual(first));
}

TEST_F(ReferenceFactoryProtocolTest, TheAttachingComponentIsAlwaysReplacedAndCleared) {
  QorBaseUnknown_var first = m_session->CreateReference("PCCMemNMVReference", "Product.A");
  QorBaseUnknown_var second = m_session->CreateReference("PCCMemNMVReference", "Product.B");
  QorIVynLayoutFactory_var factory = QorVynFactories::VynLayoutFactory();

  // Without an attaching component nothing is attached.
  ASSERT_TRUE(factory->BuildVynLayout());
  EXPECT_EQ(PresentationCount(first), 0);

  EXPECT_EQ(factory->SetParamAttachingComponent(first), S_OK);
  // The factory holds a single attaching component, so the second call replaces the first and does
  // not add to it.
  EXPECT_EQ(factory->SetParamAttachingComponent(second), S_OK);  // replaces the first
  QorIVynLayout_var layout = factory->BuildVynLayout();
  ASSERT_TRUE(layout);
  EXPECT_EQ(PresentationCount(first), 0);
  EXPECT_EQ(PresentationCount(second), 1);
  // The parameter persists: the next build is attached too.
  ASSERT_TRUE(factory->BuildVynLayout());
  EXPECT_EQ(PresentationCount(second), 2);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  // A component that does not answer clears the one set before.
  QorBaseUnknown_var notAHolder = m_session->CreateReference("PCCMemVYNLayout", "Layout.Plain");
  // The member is assigned before it is checked, so a refused component leaves it null and does
  // not bring the previous one back.
  EXPECT_EQ(factory->SetParamAttachingComponent(notAHolder), E_UNEXPECTED);
  EXPECT_EQ(factory->SetParamAttachingComponent(nullptr), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kNullHandler}));
  ASSERT_TRUE(factory->BuildVynLayout());
  // Still 2: the third attached build never happens, because without an attaching component the
  // build skips the attachment and succeeds.
  EXPECT_EQ(PresentationCount(second), 2);
}

// This factory answers E_FAIL where the base class would accept the product, and it logs nothing,
// not even for null.
TEST_F(ReferenceFactoryProtocolTest, TheAnnotationSetFactoryRefusesEveryAttachingComponentSilently) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference", "Product.1");
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory();
  EXPECT_EQ(factory->SetParamAttachingComponent(product), E_FAIL);
  EXPECT_EQ(factory->SetParamAttachingComponent(nullptr), E_FAIL);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  // The refusal does not spoil the factory: the build succeeds and is simply not attached.
  EXPECT_TRUE(factory->BuildVynAnnotationSet());
  EXPECT_EQ(PresentationCount(product), 0);
}

TEST_F(ReferenceFactoryProtocolTest, EveryReferenceFactoryAttachesWhatItBuilds) {
  QorBaseUnknown_var product = m_session->CreateReference("PCCMemNMVReference", "Product.1");
  // Each entry gets its own factory and sets the attaching component on it, since the parameter
  // belongs to one factory object.
  std::vector<std::function<QorBaseUnknown_var()>> builds = {
      [&] {
        auto f = QorVynFactories::VynLayoutFactory();
        f->SetParamAttachingComponent(product);
        return QorBaseUnknown_var(f->BuildVynLayout());
      },
      [&] {
        auto f = QorVynFactories::VynSheetFactory();
        f->SetParamAttachingComponent(product);
        return QorBaseUnknown_var(f->BuildVynSheet());
      },
      [&] {
        auto f = QorVynFactories::VynViewFactory();
        f->SetParamAttachingComponent(product);
        return QorBaseUnknown_var(f->BuildVynView());
      },
      [&] {
        auto f = QorVynFactories::VynSupplementalGeometryFactory();
        f->SetParamAttachingComponent(product);
        return QorBaseUnknown_var(f->BuildVynSupplementalGeometry());
      },
      [&] {
        auto f = QorVynFactories::VynSymbolLibraryFactory();
        f->SetParamAttachingComponent(product);
        return f->BuildVynSymbolLibrary();
      },
      [&] {
        auto f = QorVynFactories::RYXResultViewFactory();
        f->SetParamAttachingComponent(product);
        return QorBaseUnknown_var(f->BuildRYXResultView());
      },
  };
  int expected = 0;
  for (auto& build : builds) {
    EXPECT_TRUE(build());
    // All builds attach to the same product, so the count climbs from 1 to 6. A factory that
    // builds without attaching is caught at its own step.
    EXPECT_EQ(PresentationCount(product), ++expected);
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}
