// The entry points and the simple reference factories (layouts, annotation sets, supplemental
// geometry, symbol libraries, result views).
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwStandardRep.h"
#include "QorHvlScale.h"
#include "QorIDrwStandard.h"
#include "QorIVynCoreView.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorOMSystem.h"
#include "QorZebKBENewAttributes.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebTestSwitches.h"
#include "factories/QorVynFactories.h"

#include <functional>

namespace {
// Expected texts of the check lines, compared whole. The first one begins with the full text of
// the second, so a comparison by prefix could not tell the two apart.
const std::string kNullHandler = "ON POINTER |NULL handler";
const std::string kPointerEmpty = "ON POINTER |";
const std::string kBoolFalse = "BOOL IS FALSE|";

// A context with a proxy (and the arguments a test adds).
struct Context {
  // The proxy is also kept as a member, so that a test can compare it with the one a built
  // component reports.
  Context() {
    proxy = QorKBEInstance::Make("Proxy.1", QorKBEType::Make("VYNLayout"));
    context.SetProxy(proxy);
  }
  QorIInstance_var proxy;
  QorInstanciationContext context;
};

// Reaches the component behind an interface handle, to read back what a factory stored in it.
// Callers use the result without a test, so the object must have been built.
QorCoreComponent* Core(QorBaseUnknown* iObject) { return QorCoreComponent::Of(iObject); }
}  // namespace

class FactoryEntryPointsTest : public FactoriesTest {};

// Each case reduces the returned handle to a bool, which lets entry points with different factory
// types share one table.
TEST_F(FactoryEntryPointsTest, ANullContextLogsAndGivesNullExceptForSupplementalGeometry) {
  struct Case {
    const char* name;
    std::function<bool()> madeFromNull;
  };
  // Supplemental geometry is left out of the table because its entry point returns a factory even
  // for a null context; it is tested after the loop.
  const Case cases[] = {
      {"layout", [] { return !!QorVynFactories::VynLayoutFactory(nullptr); }},
      {"sheet", [] { return !!QorVynFactories::VynSheetFactory(nullptr); }},
      {"view", [] { return !!QorVynFactories::VynViewFactory(nullptr); }},
      {"annotation set", [] { return !!QorVynFactories::VynAnnotationSetFactory(nullptr); }},
      {"symbol library", [] { return !!QorVynFactories::VynSymbolLibraryFactory(nullptr); }},
      {"result view", [] { return !!QorVynFactories::RYXResultViewFactory(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log for each case makes the comparison below mean exactly one line per call,
    // not one line in the whole run.
    QorOMLog::Clear();
    EXPECT_FALSE(c.madeFromNull());
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kPointerEmpty});
  }
  // The supplemental-geometry form goes on: its constructor logs the null context and the factory,
  // without a proxy, still builds.
  QorOMLog::Clear();
  QorIVynSupplementalGeometryFactory_var factory = QorVynFactories::VynSupplementalGeometryFactory(nullptr);
  ASSERT_TRUE(factory);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kPointerEmpty});
  QorIVynSupplementalGeometry_var geometry = factory->BuildVynSupplementalGeometry();
  ASSERT_TRUE(geometry);
  // The geometry was built from no context, so it must report no proxy.
  EXPECT_TRUE(!Core(geometry)->GetCreationProxy());
}

TEST_F(FactoryEntryPointsTest, EveryCallMakesANewFactoryWhoseHandleIsItsOnlyHolder) {
  // The baseline is read before any factory exists. The inner block then ends the life of all the
  // handles it declares, so the count can be compared again after it.
  const long before = QorOMRuntime::LiveObjects();
  QorBaseUnknown_WR weak;
  {
    QorIVynLayoutFactory_var first = QorVynFactories::VynLayoutFactory();
    QorIVynLayoutFactory_var second = QorVynFactories::VynLayoutFactory();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsEqual(second));
    EXPECT_EQ(QorZebCoreFactory::LiveFactories(), 2);
    // A weak handle does not hold the factory. It can therefore show, after the block, that the
    // factory died with its last strong handle.
    weak = first;
    // Parameters set on one do not show on the other.
    QorIType_var type = QorKBEType::Make("VYNLayout");
    first->SetParamCreationType(type);
    QorIVynLayout_var fromFirst = first->BuildVynLayout(), fromSecond = second->BuildVynLayout();
    EXPECT_EQ(Core(fromFirst)->GetCreationTypeName(), "VYNLayout");
    // The empty name proves that the type set on the first factory stayed there.
    EXPECT_EQ(Core(fromSecond)->GetCreationTypeName(), "");
    // The session holds the built layouts too. Without this call they would outlive the block and
    // the live-object count would not return to its baseline.
    m_session->Clear();
  }
  EXPECT_TRUE(weak.IsNull());
  EXPECT_EQ(QorZebCoreFactory::LiveFactories(), 0);
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before);
  // Each entry point hands out a factory of its interface.
  EXPECT_TRUE(QorVynFactories::VynSheetFactory());
  EXPECT_TRUE(QorVynFactories::VynViewFactory());
  EXPECT_TRUE(QorVynFactories::VynAnnotationSetFactory());
  EXPECT_TRUE(QorVynFactories::VynSupplementalGeometryFactory());
  EXPECT_TRUE(QorVynFactories::VynSymbolLibraryFactory());
  EXPECT_TRUE(QorVynFactories::RYXResultViewFactory());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(FactoryEntryPointsTest, AFailedAllocationLogsAndGivesNull) {
  // One failure is enough to hit the factory component itself, so the entry point has nothing to
  // return.
  QorOMRuntime::FailNextAllocations(1);
  EXPECT_TRUE(!QorVynFactories::VynSheetFactory());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kPointerEmpty});
  // A core factory that cannot be allocated leaves a factory that logs at each setter and builds nothing.
  QorOMLog::Clear();
  // Here the outer factory is allocated and only the core factory inside it is not, so the handle
  // is valid but has nothing to delegate to.
  QorZebTestSwitches::CoreFactoryAllocation.FailNext();
  QorIVynViewFactory_var view = QorVynFactories::VynViewFactory();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->SetParamStandardRuntime("ISO", -1), E_UNEXPECTED);
  EXPECT_EQ(view->SetParamViewFrame(0), E_UNEXPECTED);
  // Two lines for two setters: the log was cleared before the factory was made, so this also shows
  // that its construction logged nothing. The build comes after this comparison, and its own lines
  // are not checked.
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kPointerEmpty, kPointerEmpty}));
  EXPECT_TRUE(!view->BuildVynView());
}

// Goes from a complete context to a failing proxy setter and then to a context without proxy,
// reading the built component or the log at each stage.
TEST_F(FactoryEntryPointsTest, ContextConstructorsTakeTheProxyAndStopWhereTheirFactoryStops) {
  Context ok;
  QorIVynLayout_var layout = QorVynFactories::VynLayoutFactory(&ok.context)->BuildVynLayout();
  ASSERT_TRUE(layout);
  EXPECT_TRUE(Core(layout)->GetCreationProxy()->IsEqual(ok.proxy));
  // The view factory selects "ISO" by name, version -1.
  QorIVynView_var view = QorVynFactories::VynViewFactory(&ok.context)->BuildVynView();
  ASSERT_TRUE(view);
  EXPECT_EQ(Core(view)->GetStandardName(), "ISO");
  EXPECT_EQ(Core(view)->GetStandardVersion(), -1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  // A failing SetParamCreationProxy: layouts go on silently; views stop after "BOOL IS FALSE".
  QorZebTestSwitches::SetParamCreationProxy.FailAlways();
  EXPECT_TRUE(QorVynFactories::VynLayoutFactory(&ok.context));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  QorIVynViewFactory_var stopped = QorVynFactories::VynViewFactory(&ok.context);
  QorZebTestSwitches::SetParamCreationProxy.Reset();
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});
  // The stopped factory still builds. Its empty standard name, against "ISO" above, shows that the
  // constructor ended before it selected a standard.
  QorIVynView_var plain = stopped->BuildVynView();
  ASSERT_TRUE(plain);
  EXPECT_EQ(Core(plain)->GetStandardName(), "");

  // A context without proxy reads nothing more.
  QorOMLog::Clear();
  QorInstanciationContext noProxy;
  EXPECT_TRUE(QorVynFactories::VynLayoutFactory(&noProxy));
  // A single line means that the missing proxy is reported once and nothing after it is checked.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
}

// Covers a context without the representation, a context with it, and then the setter called
// directly.
TEST_F(FactoryEntryPointsTest, TheAnnotationSetFactoryTakesTheContextsStandardRepresentation) {
  Context none;
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory(&none.context);
  ASSERT_TRUE(factory);
  // The proxy is present here, so the null handler comes from the missing representation. The
  // factory is returned all the same and builds a set.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kNullHandler});
  EXPECT_TRUE(factory->BuildVynAnnotationSet());

  QorOMLog::Clear();
  Context withRep;
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ISO");
  withRep.context.SetObjectArgument(QorZebKBENewAttributes::ZEB_STANDARDREP, rep);
  QorIVynAnnotationSet_var set = QorVynFactories::VynAnnotationSetFactory(&withRep.context)->BuildVynAnnotationSet();
  ASSERT_TRUE(set);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  EXPECT_TRUE(Core(set)->GetStandard()->IsEqual(rep));

  // The setter itself.
  QorOMLog::Clear();
  // Both calls return E_UNEXPECTED, so only the log tells them apart: the null argument gives the
  // null-handler line, the failing core setter gives the false-condition line. The factory is the
  // one made from the first context.
  EXPECT_EQ(factory->SetParamStandard(nullptr), E_UNEXPECTED);
  QorCoreTestSwitches::SetParamStandard.FailNext();
  EXPECT_EQ(factory->SetParamStandard(QorIDrwStandard_var(rep)), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), (std::vector<std::string>{kNullHandler, kBoolFalse}));
}

// Each row crosses the orientation with the two ways to give a standard, and states what the built
// library must keep.
TEST_F(FactoryEntryPointsTest, TheSymbolLibraryFactoryReadsAStandardOnlyWithASheetOrientation) {
  struct Case {
    const char* name;
    bool orientation;
    const char* standardName;  // ZEB_STANDARD, or none
    bool standardRep;
    std::vector<std::string> lines;
    const char* keptName;  // the runtime standard kept by the core factory
    bool keptRep;
  };
  // The first row offers both a name and a representation, yet nothing is kept or logged without
  // an orientation. In the second the representation wins over "ANSI", so the kept name is empty.
  // In the last the orientation asks for a standard that the context does not have, which logs one
  // line but still gives a usable factory.
  const Case cases[] = {
      {"no orientation, whatever else", false, "ANSI", true, {}, "", false},
      {"orientation and a standard representation", true, "ANSI", true, {}, "", true},
      {"orientation and a standard name", true, "ANSI", false, {}, "ANSI", false},
      {"orientation alone", true, nullptr, false, {kBoolFalse}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QorOMLog::Clear();
    Context context;
    // The representation is made for every row, but it reaches the context only where the row asks
    // for it.
    QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ISO");
    if (c.orientation)
      context.context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT,
                                      QorZebKBENewAttributes::ZEB_SHEET_ORIENT_PORTRAIT);
    if (c.standardName) context.context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, c.standardName);
    if (c.standardRep) context.context.SetObjectArgument(QorZebKBENewAttributes::ZEB_STANDARDREP, rep);
    QorIVynSymbolLibraryFactory_var factory = QorVynFactories::VynSymbolLibraryFactory(&context.context);
    ASSERT_TRUE(factory);
    EXPECT_EQ(VynKit::CheckLineTexts(), c.lines);
    QorBaseUnknown_var library = factory->BuildVynSymbolLibrary();
    ASSERT_TRUE(library);
    EXPECT_EQ(Core(library)->GetStandardName(), c.keptName);
    // Only presence is compared here, not which representation was kept.
    EXPECT_EQ(!!Core(library)->GetStandard(), c.keptRep);
  }
}

TEST_F(FactoryEntryPointsTest, TheResultViewHoldsItsOwnScaleAndItsFactoryAnswersThroughANewTieEachTime) {
  QorIRYXResultViewFactory_var factory = QorVynFactories::RYXResultViewFactory();
  // Asking the implementation for the interface again yields another tie on the same object. The
  // pointers therefore differ while IsEqual holds, which is why factories must be compared with
  // IsEqual and not by address.
  QorIRYXResultViewFactory_var again(static_cast<QorBaseUnknown*>(factory->GetImpl()));
  EXPECT_NE(factory.Get(), again.Get());
  EXPECT_TRUE(factory->IsEqual(again));
  QorIRYXResultView_var view = factory->BuildRYXResultView();
  ASSERT_TRUE(view);
  // Starts at a value other than the expected 1, so a getter that writes nothing cannot pass.
  int status = -1;
  QorIVynCoreView_var(view)->GetScaleStatus(status);
  EXPECT_EQ(status, 1);
  // A failed scale status takes the view out again.
  const int before = SessionCount();
  QorCoreTestSwitches::SetScaleStatus.FailNext();
  EXPECT_TRUE(!factory->BuildRYXResultView());
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});
  EXPECT_EQ(SessionCount(), before);
}

TEST_F(FactoryEntryPointsTest, ParametersPersistBetweenBuildsOfOneFactory) {
  QorIVynSupplementalGeometryFactory_var geometries = QorVynFactories::VynSupplementalGeometryFactory();
  // Set once and followed by two builds, so the second geometry can only have its scale from the
  // factory's kept parameter.
  EXPECT_EQ(geometries->SetScale(QorHvlScale(QorHvlScale::Large)), S_OK);
  QorIVynSupplementalGeometry_var g1 = geometries->BuildVynSupplementalGeometry();
  QorIVynSupplementalGeometry_var g2 = geometries->BuildVynSupplementalGeometry();
  ASSERT_TRUE(g1 && g2);
  EXPECT_FALSE(g1->IsEqual(g2));
  EXPECT_EQ(Core(g1)->GetScaleKind(), Core(g2)->GetScaleKind());
  // Without this line the comparison above would also pass if neither geometry had received a
  // scale.
  EXPECT_FALSE(Core(g1)->GetScaleKind().empty());
  QorCoreTestSwitches::SetSupplementalGeometryScale.FailNext();
  EXPECT_EQ(geometries->SetScale(QorHvlScale()), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{kBoolFalse});

  QorIVynSymbolLibraryFactory_var libraries = QorVynFactories::VynSymbolLibraryFactory();
  // The same rule for a standard chosen by name and version: the second library must carry both,
  // though nothing was set between the builds.
  EXPECT_EQ(libraries->SetParamStandardRuntime("ANSI", 1), S_OK);
  QorBaseUnknown_var l1 = libraries->BuildVynSymbolLibrary(), l2 = libraries->BuildVynSymbolLibrary();
  EXPECT_EQ(Core(l1)->GetStandardName(), "ANSI");
  EXPECT_EQ(Core(l2)->GetStandardName(), "ANSI");
  EXPECT_EQ(Core(l2)->GetStandardVersion(), 1);
}
