// The core stand-in: the ten core factories, core objects and containers, feature containers and
// core view features, connections, attributes, switches and lifetime.
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIContainer.h"
#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynAuthView.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorIZebDelegateVisu.h"
#include "QorKBEObjects.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorVynCorePLMAttributeServices.h"
#include "QorVynCoreSymbolRefContainerServices.h"
#include "QorZebPLMFactoryAdapter.h"
#include "QorZebTestSwitches.h"
#include "VynCoreParams.h"
#include "VynModelerDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Strings = std::vector<std::string>;

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorOMRecorder::Clear();
    m_live = QorOMRuntime::LiveObjects();
    // Both counts are baselines and need not be zero; what matters is that the test returns to
    // them.
    m_factories = QorZebCoreFactory::LiveFactories();
  }
  void TearDown() override {
    QorCoreTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    EXPECT_EQ(QorZebCoreFactory::LiveFactories(), m_factories) << "core factories leaked";
  }
  static QorBaseUnknown_var Build(QorZebCoreFactory& iFactory, const char* iTypeName = nullptr) {
    // Without a name the type handle stays empty, which leaves the choice of the default type to
    // the factory.
    QorIType_var type = iTypeName ? QorKBEType::Make(iTypeName) : QorIType_var();
    return iFactory.BuildComponent(type, nullptr);
  }
  static QorBaseUnknown_var View(const char* iTypeName = nullptr) {
    QorVynCoreViewFactory factory;
    return Build(factory, iTypeName);
  }
  static QorBaseUnknown_var Place(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
    // The factory lives for this one build. The instance it returns outlasts it, held by the
    // session's objects and by the caller's handle.
    QorVynCoreViewInstFactory factory(iReference, iParent);
    return factory.BuildComponent(nullptr, nullptr);
  }
  static std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList) {
    std::vector<std::string> labels;
    for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
    return labels;
  }
  long m_live = 0;
  int m_factories = 0;
};

TEST_F(CoreTest, EveryReferenceFactoryBuildsItsKindWithStreamContainerAndFeatureAndRecordsNothing) {
  QorPLMSession session;
  struct Case {
    // A function that makes the factory, not the factory itself, so that a case starts with a
    // fresh one and destroys it at the end of its round.
    std::function<std::unique_ptr<QorZebCoreFactory>()> make;
    const char* typeName;
    const char* lateType;
    const char* streamType;
    const char* featureType;
    int repInstances;
  } cases[] = {
      {[] { return std::make_unique<QorVynCoreLayoutFactory>(); }, nullptr, "PCCMemVYNLayout", "PCCMemVYNStream",
       "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreSheetFactory>(); }, nullptr, "PCCMemVYNSheet",
       "PCCMemVYNBackgroundViewRep", "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreViewFactory>(); }, nullptr, "PCCMemVYNView", "PCCMemVYNViewStream",
       "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreViewFactory>(); }, "MBDView", "PCCMemMBDView", "PCCMemVYNViewStream",
       "QorVynCoreMBDViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreViewFactory>(); }, "VYNCapture", "PCCMemVYNCapture",
       "PCCMemVYNViewStream", "QorVynCoreCaptureFeature", 1},
      {[] { return std::make_unique<QorVynCoreViewFactory>(); }, "SequenceDiagram", "PCCMemSequenceDiagram",
       "PCCMemVYNViewStream", "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreViewFactory>(); }, "VYNView", "PCCMemVYNView", "PCCMemVYNViewStream",
       "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreAnnotationSetFactory>(); }, nullptr, "PCCMemVYNAnnotationSet",
       "PCCMemVYNStream", "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreSupplementalGeometryFactory>(); }, nullptr,
       "PCCMemVYNSupplementalGeometry", "PCCMemVYN3DShape", "QorVynCoreViewFeature", 1},
      {[] { return std::make_unique<QorVynCoreRYXResultViewFactory>(); }, nullptr, "PCCMemRYXResultView",
       "PCCMemVYNViewStream", "QorVynCoreViewFeature", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    std::unique_ptr<QorZebCoreFactory> factory = c.make();
    // For the view factory the type name picks the late type: none and "VYNView" both give
    // PCCMemVYNView, while "SequenceDiagram" has a late type of its own but still carries the
    // plain QorVynCoreViewFeature.
    QorBaseUnknown_var built = Build(*factory, c.typeName);
    ASSERT_TRUE(built);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(built), c.lateType);
    QorBaseUnknown_var stream = QorIVynCoreRefWithStream_var(built)->GetStreamRep();
    ASSERT_TRUE(stream);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(stream), c.streamType);
    QorListValQorBaseUnknown_var reps;
    QorIVynPLMReference_var(built)->ListChildren(QorPLMCoreType::RepInstance, reps);
    EXPECT_EQ(reps.Size(), c.repInstances);
    QorIContainer_var container = QorIVynCoreFeatContAccess_var(built)->GetFeatContainer();
    ASSERT_TRUE(container);
    // The container is asked for on the reference but owned by its stream, so a walk up from a
    // feature reaches the stream first.
    EXPECT_EQ(container->GetContainerOwner().Get(), stream.Get());
    QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(container)->GetCoreViewFeature();
    ASSERT_TRUE(feature);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(feature), c.featureType);
    // Right after a build the authored view of the container is the core view feature itself; the
    // hooks used in later tests can separate the two.
    EXPECT_EQ(QorIVynCoreAuthViewsContainer_var(container)->GetAuthView().Get(), feature.Get());
    // Closes the circle: from the reference to the container, to the feature, and back to the
    // reference that was built.
    EXPECT_EQ(QorIVynAuthView_var(feature)->GetAuthoredObject().Get(), built.Get());
  }
  EXPECT_TRUE(QorOMRecorder::Events().empty()) << "builds record nothing";
}

TEST_F(CoreTest, ASymbolLibraryIsAShapeRepresentationWithAFeatureContainerOfItsOwn) {
  QorPLMSession session;
  QorVynCoreSymbolLibraryFactory factory;
  EXPECT_EQ(factory.SetParamStandardRuntime("ANSI", 2), S_OK);
  QorBaseUnknown_var library = Build(factory, "VYNCatalog");
  ASSERT_TRUE(library);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(library), "PCCMemVYNShapeRep");
  QorCoreComponent* core = QorCoreComponent::Of(library);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->Kind(), QorPLMKind::RepReference);
  // The creation type is kept as a name only: the late type is PCCMemVYNShapeRep although the
  // build asked for "VYNCatalog".
  EXPECT_EQ(core->GetCreationTypeName().str(), "VYNCatalog");
  EXPECT_EQ(core->GetStandardName().str(), "ANSI");
  EXPECT_EQ(core->GetStandardVersion(), 2);
  // No reference stands above it and nothing instantiates it.
  EXPECT_FALSE(QorIVynCoreRefWithStream_var(library));
  EXPECT_FALSE(core->GetFather());
  QorListValQorBaseUnknown_var instances;
  core->ListInstances(instances);
  EXPECT_EQ(instances.Size(), 0);

  // Its feature container is its own and holds no core view feature: a library is no view.
  QorIContainer_var container;
  // The library is queried directly where a view would be asked for its stream first, because here
  // the representation is itself the built object.
  ASSERT_EQ(QorIVynCoreViewStreamFeatContAccess_var(library)->GetViewStreamFeatContainer(container,
                                                                                         VynCoreParams::VIEW_FEATCONT),
            S_OK);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->GetContainerOwner().Get(), library.Get());
  EXPECT_FALSE(QorIVynCoreViewFeatAccess_var(container)->GetCoreViewFeature());
  // Its symbol references get a container of their own on demand.
  EXPECT_FALSE(QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(library));
  QorBaseUnknown_var references = QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer(library);
  ASSERT_TRUE(references);
  EXPECT_EQ(QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(library).Get(), references.Get());

  QorBaseUnknown_var second = Build(factory);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsEqual(library));
  // A failed build shows as an empty handle, not as an exception or an error code, so callers have
  // to test the result.
  QorCoreTestSwitches::BuildComponent.FailNext();
  EXPECT_FALSE(Build(factory));
  EXPECT_TRUE(QorOMRecorder::Events().empty()) << "builds record nothing";
}

// The knowledge language builds through a factory that has its proxy and no creation type.
TEST_F(CoreTest, AViewBuiltWithoutCreationTypeIsOfItsProxysTypeAndACreationTypeLeads) {
  QorPLMSession session;
  struct Case {
    const char* creationType;  // null: none
    const char* proxyType;     // null: a proxy without type
    const char* lateType;
  } const cases[] = {{nullptr, "MBDView", "PCCMemMBDView"},
                     {nullptr, "VYNCapture", "PCCMemVYNCapture"},
                     {nullptr, nullptr, "PCCMemVYNView"},
                     {"VYNCapture", "MBDView", "PCCMemVYNCapture"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    // Even the case without a proxy type passes a proxy, so the third row shows that an untyped
    // proxy falls back to the plain view. In the last row "VYNCapture" wins over the proxy's
    // "MBDView".
    QorIInstance_var proxy = QorKBEInstance::Make("Proxy", c.proxyType ? QorKBEType::Make(c.proxyType) : nullptr);
    QorIType_var type = c.creationType ? QorKBEType::Make(c.creationType) : QorIType_var();
    QorVynCoreViewFactory factory;
    QorBaseUnknown_var built = factory.BuildComponent(type, proxy);
    ASSERT_TRUE(built);
    EXPECT_STREQ(QorOMRuntime::LateTypeOf(built), c.lateType);
  }
}

TEST_F(CoreTest, InstanceFactoriesPlaceUnderTheParentReferenceAndFillItsContainer) {
  QorPLMSession session;
  QorVynCoreLayoutFactory layouts;
  QorVynCoreSheetFactory sheets;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreSupplementalGeometryFactory geometries;
  QorBaseUnknown_var layout = Build(layouts), sheet = Build(sheets), set = Build(sets), geometry = Build(geometries);
  QorBaseUnknown_var view = View(), capture = View("VYNCapture"), mbd = View("MBDView");

  // The reference to place and the parent to place it under are fixed at construction, so
  // BuildComponent needs neither a type nor a proxy.
  QorVynCoreSheetInstFactory sheetInstances(sheet, QorIVynCoreLayout_var(layout));
  QorBaseUnknown_var si = sheetInstances.BuildComponent(nullptr, nullptr);
  ASSERT_TRUE(si);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(si), "PCCMemVYNSheetInstance");
  EXPECT_EQ(sheetInstances.GetReference().Get(), sheet.Get());

  QorBaseUnknown_var onSheet = Place(view, sheet);
  QorBaseUnknown_var throughInstance = Place(view, si);  // a sheet-instance parent stands for its sheet
  QorBaseUnknown_var ci = Place(capture, set);
  QorBaseUnknown_var mi = Place(mbd, QorIVynPLMInstance_var(ci));  // a capture-instance parent stands for its capture
  QorVynCoreSupplementalGeometryInstanceFactory geometryInstances(geometry, set);
  QorBaseUnknown_var gi = geometryInstances.BuildComponent(nullptr, nullptr);
  ASSERT_TRUE(onSheet && throughInstance && ci && mi && gi);

  EXPECT_STREQ(QorOMRuntime::LateTypeOf(ci), "PCCMemVYNCaptureInstance");
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(mi), "PCCMemMBDViewInstance");
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(gi), "PCCMemVYNSupplementalGeometryInstance");
  // The father is the sheet although the sheet instance was given as parent: the factory resolves
  // an instance to its reference before it places anything.
  EXPECT_EQ(QorIVynPLMInstance_var(throughInstance)->GetFather().Get(), sheet.Get());
  EXPECT_EQ(QorIVynPLMInstance_var(mi)->GetFather().Get(), capture.Get());
  EXPECT_EQ(Labels(QorIVynCoreSheetsContainer_var(layout)->ListSheetInstances()), (Strings{"SheetInstance.1"}));
  // Both placements end up in this one container, the second through the sheet instance, and the
  // numbers follow the order of placing.
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(sheet)->ListViewInstances()),
            (Strings{"ViewInstance.1", "ViewInstance.2"}));
  // Supplemental-geometry instances are children of the set but stay out of its views container.
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(set)->ListViewInstances()), (Strings{"CaptureInstance.1"}));
  QorListValQorBaseUnknown_var children;
  // Children are listed by core type, which captures and supplemental geometry share here, so
  // asking with the geometry's type brings the capture instance as well.
  QorIVynPLMReference_var(set)->ListChildren(VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType(),
                                             children);
  EXPECT_EQ(Labels(children), (Strings{"CaptureInstance.1", "SupplementalGeometryInstance.1"}));

  // Either end missing makes the build give an empty handle. The factories can still be
  // constructed, and GetReference simply answers with nothing.
  QorVynCoreViewInstFactory noReference(nullptr, sheet), noParent(view, nullptr);
  EXPECT_FALSE(noReference.BuildComponent(nullptr, nullptr));
  EXPECT_FALSE(noParent.BuildComponent(nullptr, nullptr));
  EXPECT_FALSE(noReference.GetReference());
  EXPECT_TRUE(QorOMRecorder::Events().empty());
}

TEST_F(CoreTest, AViewInstanceHasADelegatedVisualisationWithNoObjectOfItsOwn) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorVynCoreAnnotationSetFactory sets;
  QorBaseUnknown_var sheet = Build(sheets), set = Build(sets);
  QorBaseUnknown_var instance = Place(View(), sheet);
  QorIZebDelegateVisu_var delegate(instance);
  // The interface is answered while the object behind it is empty, so code that finds the delegate
  // must still test the delegated object for null.
  ASSERT_TRUE(delegate);
  EXPECT_FALSE(delegate->GetDelegatedObject());
  // Captures and MBD views are shown in 3D: their instances have none.
  QorBaseUnknown_var capture = Place(View("VYNCapture"), set);
  EXPECT_FALSE(QorIZebDelegateVisu_var(capture));
  // The MBD view is placed under the capture instance, which stands for its capture; neither kind
  // of instance answers the delegate interface.
  EXPECT_FALSE(QorIZebDelegateVisu_var(Place(View("MBDView"), QorIVynPLMInstance_var(capture))));
}

TEST_F(CoreTest, ViewInstancesTakeThePlacementSetOnTheFactoryInRadians) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorBaseUnknown_var sheet = Build(sheets), view = View();
  QorVynCoreViewInstFactory factory(view, sheet);
  EXPECT_EQ(factory.SetParamScale(0.5), S_OK);
  // The angle passes through unconverted: 1.25 goes in and GetAngle returns exactly 1.25, which is
  // why the comparisons below need no tolerance.
  EXPECT_EQ(factory.SetParamAngle(1.25), S_OK);
  EXPECT_EQ(factory.SetParamPosition(100.0, 50.0), S_OK);
  // Two builds from one factory show that the placement is not used up by the first: both
  // instances read 100, 50, 0.5 and 1.25.
  for (int build = 0; build < 2; ++build) {
    QorIVynCoreViewInstance_var placement(factory.BuildComponent(nullptr, nullptr));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->GetX(), 100.0);
    EXPECT_EQ(placement->GetY(), 50.0);
    EXPECT_EQ(placement->GetScale(), 0.5);
    EXPECT_EQ(placement->GetAngle(), 1.25);
  }
}

TEST_F(CoreTest, EveryFactorySetterKeepsItsValueOrFailsOnItsSwitch) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorVynCoreViewFactory views;
  QorVynCoreSupplementalGeometryFactory geometries;
  QorBaseUnknown_var standard = session.CreateForeign("TestStandard");
  // Null ends are enough here, because this factory's setters are tested and it is not asked to
  // build.
  QorVynCoreViewInstFactory instances(nullptr, nullptr);
  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorCoreTestSwitches::SetParamStandard, [&] { return sheets.SetParamStandard(standard); }},
      {QorCoreTestSwitches::SetParamStandardRuntime, [&] { return views.SetParamStandardRuntime("ISO", -1); }},
      {QorCoreTestSwitches::SetParamViewFrame,
       [&] { return views.SetParamViewFrame(QorIVynCoreView::ViewFrameHidden); }},
      {QorCoreTestSwitches::SetSupplementalGeometryScale,
       [&] { return geometries.SetScale(QorHvlScale(QorHvlScale::Large)); }},
      {QorCoreTestSwitches::SetParamScale, [&] { return instances.SetParamScale(2.0); }},
      {QorCoreTestSwitches::SetParamAngle, [&] { return instances.SetParamAngle(0.5); }},
      {QorCoreTestSwitches::SetParamPosition, [&] { return instances.SetParamPosition(1.0, 2.0); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    // FailAlways holds until Reset, unlike FailNext, which covers one call. The same call is
    // therefore made twice, first to fail and then to store the value that is checked after the
    // loop.
    c.which.FailAlways();
    EXPECT_EQ(c.call(), E_FAIL);
    c.which.Reset();
    EXPECT_EQ(c.call(), S_OK);
  }
  // A standard version of -1 is kept as given, so the setter applies no lower limit at zero.
  EXPECT_EQ(views.GetStandardName(), "ISO");
  EXPECT_EQ(views.GetStandardVersion(), -1);
  EXPECT_EQ(views.GetViewFrame(), QorIVynCoreView::ViewFrameHidden);
  // The factory's settings are carried over to what it builds: the standard name can be read from
  // the component, and ViewFrameHidden arrives as frame value 1.
  QorBaseUnknown_var view = Build(views);
  QorCoreComponent* core = QorCoreComponent::Of(view);
  EXPECT_EQ(core->GetStandardName(), "ISO");
  EXPECT_EQ(QorIVynCoreView_var(view)->GetFrameValue(), 1);
  // The standard is passed on as the same object, compared by pointer and not by content.
  EXPECT_EQ(QorCoreComponent::Of(Build(sheets))->GetStandard().Get(), standard.Get());
  QorCoreTestSwitches::BuildComponent.FailNext();
  EXPECT_FALSE(Build(views));
  EXPECT_EQ(instances.GetParamScale(), 2.0);
  // The scale is set as a QorHvlScale on the factory but kept on the component as a kind name,
  // here "Large".
  EXPECT_EQ(QorCoreComponent::Of(Build(geometries))->GetScaleKind(), "Large");
}

TEST_F(CoreTest, TheCoreSheetStoresItsValuesAndEachSetterHasASwitch) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorIVynCoreSheet_var core(Build(sheets));
  ASSERT_TRUE(core);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(core->GetStream()), "PCCMemVYNBackgroundViewRep");
  double area[4] = {1, 2, 3, 4}, read[4] = {0, 0, 0, 0};
  // An undefined area is told apart from an error: S_FALSE means nothing is stored yet, while a
  // null array is refused with E_INVALIDARG.
  EXPECT_EQ(core->GetPrintArea(read), S_FALSE);  // none defined yet
  EXPECT_EQ(core->GetPrintArea(nullptr), E_INVALIDARG);
  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorCoreTestSwitches::SetOrientation, [&] { return core->SetOrientation(1); }},
      {QorCoreTestSwitches::SetFrameValue, [&] { return core->SetFrameValue(2); }},
      {QorCoreTestSwitches::SetFormatName, [&] { return core->SetFormatName("A4"); }},
      {QorCoreTestSwitches::SetFormatSize, [&] { return core->SetFormatSize(297, 210); }},
      {QorCoreTestSwitches::SetCustomFormat, [&] { return core->SetCustomFormat(true); }},
      {QorCoreTestSwitches::SetPrintArea, [&] { return core->SetPrintArea(area); }},
      {QorCoreTestSwitches::SetPrintAreaActivation, [&] { return core->SetPrintAreaActivation(true); }},
      {QorCoreTestSwitches::SetRealProperty, [&] { return core->SetRealProperty(2.5); }},
      {QorCoreTestSwitches::SetTextProperty, [&] { return core->SetTextProperty("text"); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    // The failing call comes first and the working one second, so the values read after the loop
    // were stored once the switch had been released.
    c.which.FailAlways();
    EXPECT_EQ(c.call(), E_FAIL);
    c.which.Reset();
    EXPECT_EQ(c.call(), S_OK);
  }
  // The starting values differ from the expected ones, so a getter that wrote nothing would be
  // noticed.
  int orientation = -1, frame = -1, fixed = 0;
  double w = 0, h = 0, real = 0;
  bool custom = false, active = false;
  QorUnicodeString name, text;
  core->GetOrientation(orientation);
  core->GetFrameValue(frame);
  core->GetFixedOrientation(fixed);
  core->GetFormatName(name);
  core->GetFormatSize(w, h);
  core->GetCustomFormat(custom);
  core->GetPrintAreaActivation(active);
  core->GetRealProperty(real);
  core->GetTextProperty(text);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(frame, 2);
  // No setter was called for the fixed orientation; -1 is what the sheet answers by itself, and
  // the 0 given to the variable shows that the getter wrote it.
  EXPECT_EQ(fixed, -1);
  EXPECT_EQ(name, "A4");
  EXPECT_EQ(w, 297);
  EXPECT_EQ(h, 210);
  EXPECT_TRUE(custom);
  EXPECT_TRUE(active);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(text, "text");
  // The same call that gave S_FALSE before the area was set now gives S_OK, and the last
  // coordinate comes back as 4.
  EXPECT_EQ(core->GetPrintArea(read), S_OK);
  EXPECT_EQ(read[3], 4);
  // The getter has a switch of its own, so a read can fail although the area is stored.
  QorCoreTestSwitches::GetPrintArea.FailAlways();
  EXPECT_EQ(core->GetPrintArea(read), E_FAIL);
}

TEST_F(CoreTest, SetterCallsShowTheirOrderWhenTracing) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorIVynCoreSheet_var core(Build(sheets));
  // Tracing is switched on after the build, so the recorder holds the setter calls below and
  // nothing from the creation of the sheet.
  QorCoreTestSwitches::TraceCalls(true);
  core->SetOrientation(1);
  core->SetFormatName("A3");
  // A call that fails is traced like the others, so the third entry, SetFormatSize(Sheet.1, 420,
  // 297), appears although nothing was stored.
  QorCoreTestSwitches::SetFormatSize.FailAlways();
  core->SetFormatSize(420, 297);
  EXPECT_EQ(QorOMRecorder::Texts("trace"),
            (Strings{"SetOrientation(Sheet.1, 1)", "SetFormatName(Sheet.1, A3)", "SetFormatSize(Sheet.1, 420, 297)"}));
  QorCoreTestSwitches::TraceCalls(false);
  core->SetCustomFormat(false);
  // The count is still 3 after SetCustomFormat, which shows that switching tracing off stops new
  // entries but keeps the old ones.
  EXPECT_EQ(QorOMRecorder::Texts("trace").size(), 3u);
}

TEST_F(CoreTest, TheCoreViewStoresFrameScaleStatusObserversAndMatrix) {
  QorPLMSession session;
  QorBaseUnknown_var view = View();
  QorIVynCoreView_var core(view);
  ASSERT_TRUE(core);
  int status = 2;
  EXPECT_EQ(core->SetScaleStatus(status), S_OK);
  int read = 0;
  core->GetScaleStatus(read);
  EXPECT_EQ(read, 2);
  EXPECT_EQ(core->SetFrameValue(1), S_OK);
  EXPECT_EQ(core->GetFrameValue(), 1);
  QorBaseUnknown_var observer = session.CreateForeign("TestObserver");
  EXPECT_EQ(core->AddPositionObserver(observer), S_OK);
  // Observers form a set: adding one twice gives S_FALSE, and the list still has a single entry.
  EXPECT_EQ(core->AddPositionObserver(observer), S_FALSE);
  QorListValQorBaseUnknown_var observers;
  core->ListPositionObservers(observers);
  EXPECT_EQ(observers.Size(), 1);
  // Removed again so that the AddPositionObserver case in the table below starts without it. In
  // the table, adding has to stay ahead of removing for the same reason.
  EXPECT_EQ(core->RemovePositionObserver(observer), S_OK);
  QorMathTransformation matrix;
  double shifted[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 6, 7};
  matrix.SetCoefficients(shifted);
  EXPECT_EQ(core->Set3DMatrix(matrix), S_OK);
  // A second, default-built matrix receives the result, so the equality can only come from what
  // Get3DMatrix wrote.
  QorMathTransformation back;
  EXPECT_EQ(core->Get3DMatrix(back), S_OK);
  EXPECT_EQ(back, matrix);
  QorIVynVersion_var version(view);
  ASSERT_TRUE(version);
  version->SetVersion(2);
  int v = 0;
  version->GetVersion(v);
  EXPECT_EQ(v, 2);

  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorCoreTestSwitches::SetScaleStatus, [&] { return core->SetScaleStatus(status); }},
      {QorCoreTestSwitches::GetScaleStatus, [&] { return core->GetScaleStatus(read); }},
      {QorCoreTestSwitches::SetViewScale, [&] { return core->SetScale(2.0); }},
      {QorCoreTestSwitches::GetViewScale,
       [&] {
         double s;
         return core->GetScale(s);
       }},
      {QorCoreTestSwitches::AddViewObserver, [&] { return core->AddPositionObserver(observer); }},
      {QorCoreTestSwitches::RemoveViewObserver, [&] { return core->RemovePositionObserver(observer); }},
      {QorCoreTestSwitches::Get3DMatrix, [&] { return core->Get3DMatrix(back); }},
      {QorCoreTestSwitches::SetVersion, [&] { return version->SetVersion(3); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    c.which.FailAlways();
    EXPECT_EQ(c.call(), E_FAIL);
    c.which.Reset();
    // SUCCEEDED and not a comparison with S_OK, because S_FALSE is also a valid answer once the
    // switch is released.
    EXPECT_TRUE(SUCCEEDED(c.call()));
  }
}

TEST_F(CoreTest, AViewCanLackItsVersionWhileOthersKeepIt) {
  QorPLMSession session;
  QorVynCoreViewFactory views;
  QorBaseUnknown_var plain = Build(views), versioned = Build(views);
  // Withholding belongs to the object and not to its class or factory: the second view of the same
  // factory keeps its version, and the first keeps its other interfaces.
  QorCoreComponent::Of(plain)->Withhold(IID_QorIVynVersion);
  EXPECT_FALSE(QorIVynVersion_var(plain));
  EXPECT_TRUE(QorIVynVersion_var(versioned));
  EXPECT_TRUE(QorIVynCoreView_var(plain));
}

TEST_F(CoreTest, TheCoreViewInstanceStoresPlacementObserversAndModes) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorBaseUnknown_var sheet = Build(sheets);
  QorIVynCoreViewInstance_var core(Place(View(), sheet));
  ASSERT_TRUE(core);
  QorBaseUnknown_var observer = session.CreateForeign("TestObserver");
  bool mode = false;
  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorCoreTestSwitches::SetX, [&] { return core->SetX(10); }},
      {QorCoreTestSwitches::SetY, [&] { return core->SetY(20); }},
      {QorCoreTestSwitches::SetInstanceScale, [&] { return core->SetScale(0.25); }},
      {QorCoreTestSwitches::SetAngle, [&] { return core->SetAngle(3.0); }},
      {QorCoreTestSwitches::AddInstanceObserver, [&] { return core->AddPositionObserver(observer); }},
      {QorCoreTestSwitches::ListPositionObservers,
       [&] {
         QorListValQorBaseUnknown_var l;
         return core->ListPositionObservers(l);
       }},
      {QorCoreTestSwitches::RemoveInstanceObserver, [&] { return core->RemovePositionObserver(observer); }},
      {QorCoreTestSwitches::SetMode, [&] { return core->SetCutMode(true); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    c.which.FailAlways();
    EXPECT_EQ(c.call(), E_FAIL);
    c.which.Reset();
    EXPECT_TRUE(SUCCEEDED(c.call()));
  }
  EXPECT_EQ(core->GetX(), 10);
  EXPECT_EQ(core->GetY(), 20);
  EXPECT_EQ(core->GetScale(), 0.25);
  EXPECT_EQ(core->GetAngle(), 3.0);  // radians, as given
  core->GetCutMode(mode);
  EXPECT_TRUE(mode);
  // The variable is still true from GetCutMode, so reading false proves that the selection mode is
  // written and is kept apart from the cut mode set in the table.
  core->GetSelectionMode(mode);
  EXPECT_FALSE(mode);
}

TEST_F(CoreTest, CoreContainersAreExplicitListsInInsertionOrder) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorBaseUnknown_var sheet = Build(sheets), view = View();
  // One view reference may be placed several times; each placement is an instance of its own and
  // enters the sheet's container as it is built.
  QorBaseUnknown_var first = Place(view, sheet), second = Place(view, sheet);  // a view placed twice
  QorIVynCoreViewsContainer_var container(sheet);
  QorBaseUnknown_var foreign = session.CreateForeign("TestForeignThing");
  // Appending checks nothing: null, a foreign object and an instance already present are all
  // taken, so code that walks this list has to cope with each of them.
  container->AppendViewInstance(nullptr);
  container->AppendViewInstance(foreign);
  container->AppendViewInstance(first);
  EXPECT_EQ(Labels(container->ListViewInstances()),
            (Strings{"ViewInstance.1", "ViewInstance.2", "null", "TestForeignThing.1", "ViewInstance.1"}));
  // One removal drops all entries of that instance. It stood first and fifth, so the five entries
  // shrink to three, and the others keep their order.
  EXPECT_EQ(container->RemoveViewInstance(first), S_OK);
  EXPECT_EQ(Labels(container->ListViewInstances()), (Strings{"ViewInstance.2", "null", "TestForeignThing.1"}));
  EXPECT_FALSE(QorIVynCoreViewsContainer_var(first));  // instances have no container of their own
  EXPECT_FALSE(QorIVynCoreSheetsContainer_var(sheet));
}

TEST_F(CoreTest, FeatureContainerChainCountsRequestsAndAReplacedFeatureIsANewObject) {
  QorPLMSession session;
  QorBaseUnknown_var view = View();
  QorIContainer_var container = QorIVynCoreFeatContAccess_var(view)->GetFeatContainer();
  QorIVynCoreViewFeatAccess_var access(container);
  // The weak handle watches the feature without keeping it alive. This is also the first of the
  // two requests counted below.
  QorBaseUnknown_WR weak(access->GetCoreViewFeature());
  access->GetCoreViewFeature();
  EXPECT_EQ(QorCoreTestHooks::CoreViewFeatureRequests(), 2);
  EXPECT_FALSE(weak.IsNull());
  // Replacement makes a new object and releases the old one, so a pointer kept from before must
  // not be used; the feature has to be asked for again through the container.
  QorBaseUnknown_var fresh = QorCoreTestHooks::ReplaceCoreViewFeature(view);
  EXPECT_TRUE(weak.IsNull()) << "the old feature is gone";
  EXPECT_EQ(access->GetCoreViewFeature().Get(), fresh.Get());
  // The authored view follows the replacement, which keeps both accesses on the same feature.
  EXPECT_EQ(QorIVynCoreAuthViewsContainer_var(container)->GetAuthView().Get(), fresh.Get());

  QorBaseUnknown_var other = QorFeatObject::CreateFeature("TestRootFeature");
  // From here the authored view is a separate feature, independent of the core view feature.
  QorCoreTestHooks::SetAuthView(view, other);
  EXPECT_EQ(QorIVynCoreAuthViewsContainer_var(container)->GetAuthView().Get(), other.Get());
  QorCoreTestHooks::SetAuthView(view, nullptr);
  // With the authored view set to null the list is empty; it does not hold a null entry.
  QorListValQorBaseUnknown_var auth;
  QorIVynCoreAuthViewsContainer_var(container)->ListAuthViewFeatures(auth);
  EXPECT_EQ(auth.Size(), 0);
  EXPECT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(view), S_OK);
  // The container was obtained earlier and lives on without its core view feature, so it answers
  // with an empty handle.
  EXPECT_FALSE(access->GetCoreViewFeature());
  QorCoreTestHooks::RemoveFeatContainer(view);
  EXPECT_FALSE(QorIVynCoreFeatContAccess_var(view)->GetFeatContainer());
}

TEST_F(CoreTest, StreamsGiveTheirContainerForTheViewDescriptionOnly) {
  QorPLMSession session;
  QorVynCoreSheetFactory sheets;
  QorBaseUnknown_var sheet = Build(sheets);
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  QorIVynCoreViewStreamFeatContAccess_var access(stream);
  ASSERT_TRUE(access);
  VynFeatContInfo info;
  // The description is taken from the sheet itself, and the stream then accepts it as the key to
  // the same container that the sheet gives.
  ASSERT_EQ(QorIVynCoreFeatContainerInfo_var(sheet)->GetFeatContainerInfo(info), S_OK);
  QorIContainer_var container;
  EXPECT_EQ(access->GetViewStreamFeatContainer(container, info), S_OK);
  EXPECT_EQ(container.Get(), QorIVynCoreFeatContAccess_var(sheet)->GetFeatContainer().Get());
  // The handle still holds the container from the call before. A description that does not match
  // gives S_FALSE and empties it, so no old result is left behind.
  EXPECT_EQ(access->GetViewStreamFeatContainer(container, VynFeatContInfo("Other", "Container", "")), S_FALSE);
  EXPECT_FALSE(container);
  QorCoreTestSwitches::GetViewStreamFeatContainer.FailAlways();
  EXPECT_EQ(access->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT), E_FAIL);
  QorCoreTestSwitches::GetFeatContainerInfo.FailAlways();
  EXPECT_EQ(QorIVynCoreFeatContainerInfo_var(sheet)->GetFeatContainerInfo(info), E_FAIL);
  // Leads back up from the stream: to its representation instance first, and from there to the
  // sheet.
  QorBaseUnknown_var rep = QorIVynCoreViewStream_var(stream)->GetViewStreamInstance();
  EXPECT_EQ(QorIVynCoreViewStreamInstance_var(rep)->GetViewReference().Get(), sheet.Get());
  EXPECT_TRUE(QorIOmbRepRefFormatManagement_var(stream));
}

TEST_F(CoreTest, TheCaptureFeatureAnswersTheCaptureInterfacesKeepsCallsAndSetResults) {
  QorPLMSession session;
  QorBaseUnknown_var capture = View("VYNCapture");
  QorBaseUnknown_var feature = QorCoreTestHooks::CoreViewFeatureOf(capture);
  QorIVynCapture_var asCapture(feature);
  QorIVynCapturePriv_var priv(feature);
  QorIVynCaptureVisu_var visu(feature);
  ASSERT_TRUE(asCapture && priv && visu);
  // A plain view's feature does not answer QorIVynCapture, so this query tells the two kinds of
  // feature apart.
  EXPECT_FALSE(QorIVynCapture_var(QorCoreTestHooks::CoreViewFeatureOf(View())));
  EXPECT_EQ(asCapture->GetViewType(), VynUntypedView);
  // Types are given as numbers and cast, then compared as numbers, so the check covers the stored
  // value itself and not the names of the enumeration.
  for (int code : {17, 18, 13}) {
    VynViewType t = static_cast<VynViewType>(code);
    EXPECT_EQ(priv->SetViewType(t), S_OK);
    EXPECT_EQ(static_cast<int>(asCapture->GetViewType()), code);
  }
  QorCoreFeature* f = QorCoreFeature::Of(feature);
  // Sets the answer of one named method on this one feature; the call below then returns E_NOTIMPL
  // instead of its usual result.
  f->SetResult("SetVisuOrigin", E_NOTIMPL);
  EXPECT_EQ(visu->SetVisuOrigin(capture, 1.5, 2.5), E_NOTIMPL);
  f->visuActive = 0;
  EXPECT_EQ(visu->IsVisuActive(), 0);
  // Starts false so that the true read back must come from the feature, whose filter flag is on
  // without having been set.
  bool display = false;
  asCapture->GetViewFilterFlag(display);
  EXPECT_TRUE(display);
  // Dereferencing the temporary pointer gives a list that can be changed by the call and lives
  // until the end of this statement.
  priv->CreateDrivenSupportPlanes(capture, QorBaseUnknown_var(), *std::make_unique<QorListValQorBaseUnknown_var>());
  const Strings& calls = f->Calls();
  // The log writes objects by their label and an empty handle as "null", which makes the arguments
  // comparable as text.
  EXPECT_EQ(calls.back(), "CreateDrivenSupportPlanes(Capture.1, null)");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetViewType(18)"), 1);
  // The call is logged with its arguments although its result was set to E_NOTIMPL.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetVisuOrigin(Capture.1, 1.5, 2.5)"), 1);

  QorBaseUnknown_var other = View("VYNCapture");
  // Only the display interface is taken away; the same feature goes on answering QorIVynCapture.
  QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(other))->Withhold(IID_QorIVynCaptureVisu);
  EXPECT_FALSE(QorIVynCaptureVisu_var(QorCoreTestHooks::CoreViewFeatureOf(other)));
  EXPECT_TRUE(QorIVynCapture_var(QorCoreTestHooks::CoreViewFeatureOf(other)));
}

TEST_F(CoreTest, ScaleStatusAccessOfCoreViewFeaturesHasItsSwitches) {
  QorPLMSession session;
  QorIVynScaleStatusAccess_var access(QorCoreTestHooks::CoreViewFeatureOf(View()));
  ASSERT_TRUE(access);
  bool onView = false;
  // A new feature reports its scale status as being on the view: the variable starts false and
  // comes back true.
  EXPECT_EQ(access->GetScaleStatus(onView), S_OK);
  EXPECT_TRUE(onView);
  EXPECT_EQ(access->SetScaleStatus(false), S_OK);
  access->GetScaleStatus(onView);
  EXPECT_FALSE(onView);
  QorCoreTestSwitches::GetScaleStatusAccess.FailAlways();
  QorCoreTestSwitches::SetScaleStatusAccess.FailAlways();
  EXPECT_EQ(access->GetScaleStatus(onView), E_FAIL);
  EXPECT_EQ(access->SetScaleStatus(true), E_FAIL);
}

TEST_F(CoreTest, ADetailCaptureLeadsToItsParent) {
  QorPLMSession session;
  QorBaseUnknown_var parent = View("VYNCapture"), detail = View("VYNCapture");
  QorIVynCaptureDetailAccess_var access(detail);
  ASSERT_TRUE(access);
  QorBaseUnknown_var object;
  // Before a parent is set there is no detail object at all, and SetParentCapture is what brings
  // it about.
  access->GetCaptureDetail(object);
  EXPECT_FALSE(object);
  EXPECT_EQ(access->SetParentCapture(parent), S_OK);
  access->GetCaptureDetail(object);
  QorIVynCaptureDetail_var asDetail(object);
  ASSERT_TRUE(asDetail);
  EXPECT_EQ(asDetail->GetParentObject().Get(), parent.Get());  // position 9
  QorBaseUnknown_var parentCapture;
  // The parent can be reached in two ways, through the detail object or directly from the access,
  // and both give the same capture.
  access->GetParentCapture(parentCapture);
  EXPECT_EQ(parentCapture.Get(), parent.Get());
}

TEST_F(CoreTest, TheRootOfAnMBDViewGivesTheAnnotationSetThatHoldsIt) {
  QorPLMSession session;
  QorVynCoreAnnotationSetFactory sets;
  QorBaseUnknown_var set = Build(sets), mbd = View("MBDView");
  // The placement is what ties the MBD view to the set; no other call in this test connects them.
  Place(mbd, set);
  QorIVynAnnotationSetFeatAccess_var access(
      QorIVynCoreAuthViewsContainer_var(QorIVynCoreFeatContAccess_var(mbd)->GetFeatContainer())->GetAuthView());
  ASSERT_TRUE(access);
  QorIVynAnnotationSet_var answer;
  EXPECT_EQ(access->GetAnnotationSet(answer), S_OK);
  // S_OK with an empty handle is a possible answer, so the result code alone does not tell that a
  // set was found.
  EXPECT_FALSE(answer);  // the annotation set answers QorIVynAnnotationSet only with the library loaded
  // The forced result replaces the ordinary answer of this feature from now on.
  QorCoreFeature::Of(access)->annotationSetResult = E_UNEXPECTED;
  EXPECT_EQ(access->GetAnnotationSet(answer), E_UNEXPECTED);
  EXPECT_FALSE(QorIVynAnnotationSetFeatAccess_var(QorCoreTestHooks::CoreViewFeatureOf(View())));
}

TEST_F(CoreTest, ConnectionsAreTypeFourChildrenListedByInterfaceAndCleanedUp) {
  QorPLMSession session;
  QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
  // Braces are needed: with round brackets C++ would read this line as the declaration of a
  // function.
  QorVynCorePresentationCntFactory factory{QorIVynPLMReference_var(product)};
  QorBaseUnknown_var first = factory.BuildVynPresentationCnt(), second = factory.BuildVynPresentationCnt();
  QorBaseUnknown_var annotated = QorVynCoreAnnotatedProductCntFactory(product).BuildVynAnnotatedProductCnt();
  ASSERT_TRUE(first && second && annotated);
  QorIVynCorePresentationCnt_var(first)->SetPresentation(QorIVynPLMReference_var(layout));
  QorListValQorBaseUnknown_var connections;
  // The annotated-product connection hangs on the same product with the same type 4, but it does
  // not answer the presentation interface and is filtered out.
  ASSERT_EQ(QorVynCoreProtectedServices::ListPLMChildren(product, 4, IID_QorIVynCorePresentationCnt, connections),
            S_OK);
  EXPECT_EQ(Labels(connections), (Strings{"PresentationCnt.1", "PresentationCnt.2"}));
  QorOmbLifeCycleRootsBag bag;
  QorBaseUnknown_var presentation;
  EXPECT_EQ(QorIVynCorePresentationCnt_var(first)->GetPresentation(presentation, bag), S_OK);
  EXPECT_EQ(presentation.Get(), layout.Get());
  // GetPresentation also puts the target into the bag the caller passes in.
  EXPECT_TRUE(bag.Contains(layout));
  // CleanUp decides by content: the second connection has no presentation and goes, the first
  // points at the layout and stays.
  EXPECT_EQ(QorIVynCorePresentationCnt_var(second)->CleanUp(), S_OK);  // empty: removed
  EXPECT_EQ(QorIVynCorePresentationCnt_var(first)->CleanUp(), S_OK);   // set: kept
  // The list is filled anew by each call: it held two connections before and now holds one, with
  // nothing added to the old entries.
  QorVynCoreProtectedServices::ListPLMChildren(product, 4, IID_QorIVynCorePresentationCnt, connections);
  EXPECT_EQ(Labels(connections), (Strings{"PresentationCnt.1"}));
  EXPECT_EQ(QorIVynCorePresentationCnt_var(first)->Remove(), S_OK);
  QorVynCoreProtectedServices::ListPLMChildren(product, 4, IID_QorIVynCorePresentationCnt, connections);
  EXPECT_EQ(connections.Size(), 0);
  // Calls are recorded whatever their effect, so the CleanUp that kept its connection is listed
  // too.
  EXPECT_EQ(QorOMRecorder::Texts("connection"),
            (Strings{"CleanUp(PresentationCnt.2)", "CleanUp(PresentationCnt.1)", "Remove(PresentationCnt.1)"}));

  struct Case {
    QorFailureSwitch& which;
    // Returns whether the call failed, because the calls report it differently: some with E_FAIL,
    // the factory with an empty handle.
    std::function<bool()> fails;
  } cases[] = {
      {QorCoreTestSwitches::ListPLMChildren,
       [&] {
         return QorVynCoreProtectedServices::ListPLMChildren(product, 4, IID_QorBaseUnknown, connections) == E_FAIL;
       }},
      {QorCoreTestSwitches::BuildConnection, [&] { return !factory.BuildVynPresentationCnt(); }},
      {QorCoreTestSwitches::SetConnectionTarget,
       [&] { return QorIVynCoreAnnotatedProductCnt_var(annotated)->SetProduct(layout) == E_FAIL; }},
      {QorCoreTestSwitches::CleanUpConnection,
       [&] { return QorIVynCoreAnnotatedProductCnt_var(annotated)->CleanUp() == E_FAIL; }},
      {QorCoreTestSwitches::RemoveConnection,
       [&] { return QorIVynCoreAnnotatedProductCnt_var(annotated)->RemoveProduct() == E_FAIL; }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    c.which.FailAlways();
    EXPECT_TRUE(c.fails());
    c.which.Reset();
  }
  EXPECT_EQ(QorVynCoreProtectedServices::ListPLMChildren(nullptr, 4, IID_QorBaseUnknown, connections), E_INVALIDARG);
  EXPECT_FALSE(QorVynCorePresentationCntFactory(nullptr).BuildVynPresentationCnt());
}

TEST_F(CoreTest, AnAnnotatedProductStoredButNotLoadedIsGivenByLoadingOnly) {
  QorPLMSession session;
  QorBaseUnknown_var set = session.CreateReference("PCCMemVYNAnnotationSet");
  QorIVynCoreAnnotatedProductCnt_var link(QorVynCoreAnnotatedProductCntFactory(set).BuildVynAnnotatedProductCnt());
  ASSERT_TRUE(link);
  QorBaseUnknown_var stored = session.CreateReference("PCCMemNMVReference");
  ASSERT_EQ(link->SetProduct(stored), S_OK);
  // Two separate facts are set here: the product exists in the database, but it is not in the
  // session. The link keeps pointing at it all the while.
  QorPLMComponent::Of(stored)->SetStoredInDatabase(true);
  QorPLMComponent::Of(stored)->SetLoadedInSession(false);
  QorOmbLifeCycleRootsBag unloaded;
  // GetProduct does not load: it gives an empty handle and leaves the bag alone. LoadProduct below
  // gives the object and enters it into the bag.
  EXPECT_FALSE(link->GetProduct(unloaded));
  EXPECT_FALSE(unloaded.Contains(stored));
  QorBaseUnknown_var loaded;
  EXPECT_EQ(link->LoadProduct(loaded, unloaded), S_OK);
  EXPECT_EQ(loaded.Get(), stored.Get());
  EXPECT_TRUE(unloaded.Contains(stored));
  QorPLMComponent::Of(stored)->SetLoadedInSession(true);
  // Once the product counts as loaded, the plain GetProduct finds it again through the same link,
  // which was not set a second time.
  EXPECT_EQ(link->GetProduct(unloaded).Get(), stored.Get());
}

TEST_F(CoreTest, PLMTextAttributesAreKeptPerComponentWithTheirSwitches) {
  QorPLMSession session;
  QorBaseUnknown_var capture = View("VYNCapture");
  // The starting text shows that a failed read leaves the caller's variable as it was.
  QorUnicodeString value = "untouched";
  EXPECT_EQ(QorVynCorePLMAttributeServices::GetString(capture, "V_ViewType", value), E_FAIL);  // never written
  EXPECT_EQ(value, "untouched");
  EXPECT_EQ(QorVynCorePLMAttributeServices::SetString(capture, "V_ViewType", "frontview"), S_OK);
  EXPECT_EQ(QorVynCorePLMAttributeServices::GetString(capture, "V_ViewType", value), S_OK);
  EXPECT_EQ(value, "frontview");
  QorCoreTestSwitches::SetStringAttribute.FailAlways();
  // The name is kept, and the value differs from the stored one in its capitals; with the switch
  // on, the write is refused.
  EXPECT_EQ(QorVynCorePLMAttributeServices::SetString(capture, "V_ViewType", "FrontView"), E_FAIL);
  QorCoreTestSwitches::GetStringAttribute.FailAlways();
  EXPECT_EQ(QorVynCorePLMAttributeServices::GetString(capture, "V_ViewType", value), E_FAIL);
  // The switch for reading is still on, yet null gives E_INVALIDARG: the argument is checked
  // before the switch is asked.
  EXPECT_EQ(QorVynCorePLMAttributeServices::GetString(nullptr, "V_ViewType", value), E_INVALIDARG);
}

TEST_F(CoreTest, AWholeDocumentDropsCleanlyWithItsSession) {
  // Declared outside the block so that they can still be asked after the session is gone; being
  // weak, they do not keep the objects alive themselves.
  QorBaseUnknown_WR weakView, weakFeature, weakContainer;
  {
    // Declared first in the block and so destroyed last: the handles and factories below go before
    // it, and the session then drops what it still holds.
    QorPLMSession session;
    QorVynCoreLayoutFactory layouts;
    QorVynCoreSheetFactory sheets;
    QorBaseUnknown_var layout = Build(layouts), sheet = Build(sheets), view = View("VYNCapture");
    QorVynCoreSheetInstFactory(sheet, layout).BuildComponent(nullptr, nullptr);
    Place(view, sheet);
    weakView = view;
    weakFeature = QorCoreTestHooks::CoreViewFeatureOf(view);
    weakContainer = QorCoreTestHooks::FeatContainerOf(view);
    QorIVynCapture_var(weakFeature.Get());  // extensions of features die with them too
    // The sheet holds an instance of this view and is now also named as the parent of its detail,
    // so the references lead round in a circle; the checks below require that this keeps nothing
    // alive.
    QorIVynCaptureDetailAccess_var(view)->SetParentCapture(sheet);
  }
  EXPECT_TRUE(weakView.IsNull());
  EXPECT_TRUE(weakFeature.IsNull());
  EXPECT_TRUE(weakContainer.IsNull());
}

}  // namespace
