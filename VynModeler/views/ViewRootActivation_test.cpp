// The activation of a view's root feature: the clipping registration, the annotation set it shows,
// the status atoms of its representation, the scale format, the parts of a capture and the observers
// of its support planes; and the deactivation, which undoes the clipping registration only.
#include "QorHvlParameters.h"
#include "QorIModelEvents.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxViewPositioning.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynCaptureAuxiliary.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureClippingPriv.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreStreams.h"
#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZebComponentActivation.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorIZebUpdateStatusGatherer.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "interfaces/QorIVynAppliStarterAccess.h"

#include "QorCoreTestSwitches.h"
#include "QorFailureSwitch.h"
#include "QorFeatObject.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMTestSwitches.h"
#include "QorWxnFeatureClipping.h"

#include "VynActivationDoubles.h"
#include "VynCaptureDoubles.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace VynKit;

namespace {

std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

/// What the stood-in neighbours of a root answer, set by each test.
struct RootWorld {
  QorBaseUnknown_WR annotationSet;
  QorBaseUnknown_WR planeFatherSet;  // the annotation set of the father given to planes by some tests
  HRESULT annotationSetResult = S_OK;
  QorBaseUnknown_var scaleParameter;
  std::map<int, QorBaseUnknown_WR> captureFeatures;    // the root's capture content, by position
  QorBaseUnknown_WR clipping;                          // QorIVynCaptureClippingAccess, position 2
  std::map<int, QorBaseUnknown_WR> clippingFeatures;   // QorIVynCaptureClippingPriv, by position
  std::map<int, QorBaseUnknown_WR> sectionFeatures;    // QorIVynCaptureSectionPriv, by position
  std::map<int, QorBaseUnknown_WR> auxiliaryFeatures;  // QorIVynCaptureAuxiliary, by position
  QorBaseUnknown_WR starter;
  QorListValQorBaseUnknown_var objectsOnPlane;
  // Neighbours every root has, taken away by some tests.
  bool noChannel = false;
  bool noAuthoredView = false;
  bool noElementWithStandard = false;
  int gathererFailsAt = 0;  // the gatherer double refuses its n-th addition (0: never)
  int gathererCalls = 0;
};
RootWorld& World() {
  static RootWorld world;
  return world;
}
QorBaseUnknown_var FeatureAt(const std::map<int, QorBaseUnknown_WR>& iFeatures, int iPosition) {
  auto it = iFeatures.find(iPosition);
  return it == iFeatures.end() ? QorBaseUnknown_var() : it->second.Get();
}

// ---- the neighbours of a root, stood in ----------------------------------------------------------

class RootTestAnnotationSetAccess : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestAnnotationSetAccess)
 public:
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    if (FAILED(World().annotationSetResult)) return World().annotationSetResult;
    oAnnotationSet = QorIVynAnnotationSet_var(World().annotationSet.Get());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAnnotationSetAccess, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestAnnotationSetAccess)

/// The father of a plane given by a test, with an annotation set of its own.
class RootTestPlaneFatherAccess : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestPlaneFatherAccess)
 public:
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    oAnnotationSet = QorIVynAnnotationSet_var(World().planeFatherSet.Get());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestPlaneFatherAccess, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestPlaneFatherAccess)

/// The father of a plane that belongs to no annotation set.
class RootTestNoAnnotationSet : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(RootTestNoAnnotationSet)
 public:
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override {
    oAnnotationSet = nullptr;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestNoAnnotationSet, TypeOfClass_StatelessExtension, QorIVynAnnotationSetFeatAccess,
                    "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAnnotationSetFeatAccess, RootTestNoAnnotationSet)

class RootTestChannel : public QorExtIModelEvents {
  QOR_DECLARE_CLASS(RootTestChannel)
};
QOR_IMPLEMENT_CLASS(RootTestChannel, TypeOfClass_DataExtension, QorExtIModelEvents, "RootTestNone")
QOR_OM_DEFINE_TIE(QorIModelEvents, RootTestChannel, TypeOfClass_LinkedTie)

class RootTestAuthView : public QorIVynCoreAuthView {
  QOR_DECLARE_CLASS(RootTestAuthView)
 public:
  HRESULT GetScaleParameter(QorBaseUnknown_var& oParameter) override {
    oParameter = World().scaleParameter;
    return oParameter ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAuthView, TypeOfClass_StatelessExtension, QorIVynCoreAuthView, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCoreAuthView, RootTestAuthView)

class RootTestClippingPriv : public QorIVynCaptureClippingPriv {
  QOR_DECLARE_CLASS(RootTestClippingPriv)
 public:
  HRESULT GetClippingProfileFeature(QorBaseUnknown_var& o) override { return Give(11, o); }
  HRESULT GetClippingCalloutFeature(QorBaseUnknown_var& o) override { return Give(12, o); }
  HRESULT GetReferredCapture(QorBaseUnknown_var& o) override { return Give(13, o); }
  HRESULT GetClippingDressUpFeature(QorBaseUnknown_var& o) override { return Give(16, o); }

 private:
  static HRESULT Give(int iPosition, QorBaseUnknown_var& o) {
    o = FeatureAt(World().clippingFeatures, iPosition);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestClippingPriv, TypeOfClass_StatelessExtension, QorIVynCaptureClippingPriv, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCaptureClippingPriv, RootTestClippingPriv)

class RootTestAuxiliary : public QorIVynCaptureAuxiliary {
  QOR_DECLARE_CLASS(RootTestAuxiliary)
 public:
  HRESULT GetReferredCapture(QorBaseUnknown_var& o) override { return Give(11, o); }
  HRESULT GetAuxiliaryDirectionFeature(QorBaseUnknown_var& o) override { return Give(13, o); }
  HRESULT GetAuxiliaryCalloutFeature(QorBaseUnknown_var& o) override { return Give(14, o); }

 private:
  static HRESULT Give(int iPosition, QorBaseUnknown_var& o) {
    o = FeatureAt(World().auxiliaryFeatures, iPosition);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(RootTestAuxiliary, TypeOfClass_StatelessExtension, QorIVynCaptureAuxiliary, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynCaptureAuxiliary, RootTestAuxiliary)

class RootTestStarterAccess : public QorIVynAppliStarterAccess {
  QOR_DECLARE_CLASS(RootTestStarterAccess)
 public:
  HRESULT GetAppliStarter(QorIVynAppliStarter_var& oStarter) override {
    oStarter = QorIVynAppliStarter_var(World().starter.Get());
    return S_OK;
  }
  HRESULT UnsetAppliStarter() override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(RootTestStarterAccess, TypeOfClass_StatelessExtension, QorIVynAppliStarterAccess, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynAppliStarterAccess, RootTestStarterAccess)

class RootTestPlanePositioning : public QorIRyxViewPositioning {
  QOR_DECLARE_CLASS(RootTestPlanePositioning)
 public:
  QorMathPoint2D GetOrigin() override { return QorMathPoint2D(); }
  HRESULT SetOrigin(const QorMathPoint2D&) override { return E_NOTIMPL; }
  double GetAngle() override { return 0.0; }
  HRESULT SetAngle(double) override { return E_NOTIMPL; }
  double GetScale() override { return 1.0; }
  HRESULT SetScale(double) override { return E_NOTIMPL; }
  QorIHvlParm_var GetXAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetYAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetAngleAsLiteral() override { return nullptr; }
  QorIHvlParm_var GetScaleAsLiteral() override { return nullptr; }
  HRESULT AddViewPosObserver(QorIRyxViewPositioningObserver* iObserver) override {
    QorOMRecorder::Record("trace", "AddViewPosObserver(" + L(GetImpl()) + ", " + L(iObserver) + ")");
    return S_OK;
  }
  HRESULT RemoveViewPosObserver(QorIRyxViewPositioningObserver*) override { return E_NOTIMPL; }
  HRESULT GetAngle(double&) override { return E_NOTIMPL; }
  HRESULT GetScale(double&) override { return E_NOTIMPL; }
  HRESULT GetPosition(double&, double&) override { return E_NOTIMPL; }
  HRESULT SetPosition(double, double) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(RootTestPlanePositioning, TypeOfClass_StatelessExtension, QorIRyxViewPositioning, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIRyxViewPositioning, RootTestPlanePositioning)

/// A gatherer of view streams that refuses its n-th addition.
class RootTestGatherer : public QorIZebUpdateStatusGatherer {
  QOR_DECLARE_CLASS(RootTestGatherer)
 public:
  HRESULT AddStatusAtom(QorBaseUnknown* iAtom) override {
    if (++World().gathererCalls == World().gathererFailsAt) return E_FAIL;
    QorOMRecorder::Record("trace", "AddStatusAtom(" + L(iAtom) + ")");
    return S_OK;
  }
  HRESULT RemoveStatusAtom(QorBaseUnknown*) override { return S_OK; }
  HRESULT ApplyStatus(unsigned char) override { return S_OK; }
  bool GetStatus(unsigned char) override { return false; }
  HRESULT SetStatus() override { return S_OK; }
  HRESULT SetNotifManager(QorBaseUnknown*) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(RootTestGatherer, TypeOfClass_StatelessExtension, QorIZebUpdateStatusGatherer, "RootTestNone")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebUpdateStatusGatherer, RootTestGatherer)

/// A creator that answers nothing while a flag of the world is set.
template <QorOMCreator kCreator, bool RootWorld::*kOff>
QorBaseUnknown* Unless(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return World().*kOff ? nullptr : kCreator(iObject, iOuter);
}

bool g_noObjectsOnPlane = false;
bool g_noPlanePositioning = false;
QorBaseUnknown* ObjectsOnPlaneUnlessOff(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return g_noObjectsOnPlane ? nullptr
                            : CreateDouble<QorIZebObjectsOnSupportPlane, VynObjectsOnPlaneDouble>(iObject, iOuter);
}
QorBaseUnknown* PlanePositioningUnlessOff(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return g_noPlanePositioning ? nullptr : CreateBOAQorIRyxViewPositioningRootTestPlanePositioning(iObject, iOuter);
}

/// The library's creator of the activation of view roots (to serve a root of another type).
extern "C" QorBaseUnknown* CreateBOAQorIZebComponentActivationQorEVynViewRootComponentActivation(QorBaseUnknown*,
                                                                                                 QorBaseUnknown*);

constexpr const char* kRoot = "VynViewRoot";
constexpr const char* kAtomFeature = "RootTestAtomFeature";
constexpr const char* kPlainFeature = "RootTestPlainFeature";
constexpr const char* kClipping = "RootTestClipping";
constexpr const char* kPlaneFather = "RootTestPlaneFather";
constexpr const char* kObserver = "RootTestObserver";
constexpr const char* kStarter = "VynViewAssocPlanStarter";  // the library's starter

class RootTest : public VynSessionTest {
 public:
  void SetUp() override {
    VynSessionTest::SetUp();
    QorWxnFeatureClipping::ResetAll();
    World() = RootWorld();
    g_noObjectsOnPlane = g_noPlanePositioning = false;
    // The neighbours every root of these tests has.
    Double(kRoot, IID_QorIVynAnnotationSetFeatAccess,
           &CreateBOAQorIVynAnnotationSetFeatAccessRootTestAnnotationSetAccess);
    Double(kRoot, IID_QorIModelEvents, &Unless<&CreateTIEQorIModelEventsRootTestChannel, &RootWorld::noChannel>);
    Double(kAtomFeature, IID_QorIModelEvents, &CreateTIEQorIModelEventsRootTestChannel);
    Double(kRoot, IID_QorIVynCoreAuthView,
           &Unless<&CreateBOAQorIVynCoreAuthViewRootTestAuthView, &RootWorld::noAuthoredView>);
    Double(kRoot, IID_QorIRyxElementWithStandard,
           &Unless<&CreateDouble<QorIRyxElementWithStandard, VynElementWithStandardDouble>,
                   &RootWorld::noElementWithStandard>);
    // Atoms record that they were asked (so that GetStatus of a gatherer lists what it gathered, in
    // order) and need no update.
    m_atoms.emplace(std::initializer_list<const char*>{kAtomFeature, "PCCMemVYNAnnotationSet", "VynSupportPlane"});
    // The annotation set's activation is recorded; its answer is not looked at.
    m_activation.emplace(std::initializer_list<const char*>{"PCCMemVYNAnnotationSet"});
    m_activation->script.result = E_FAIL;
    m_objectsOnPlane.emplace();
    m_objectsOnPlane->script.objects = [](QorBaseUnknown*, const QorBaseUnknown_var&) {
      return World().objectsOnPlane;
    };
    Double("PCCMemVYNAnnotationSet", IID_QorIZebObjectsOnSupportPlane, &ObjectsOnPlaneUnlessOff);
    Double("VynSupportPlane", IID_QorIRyxViewPositioning, &PlanePositioningUnlessOff);
    Double(kObserver, IID_QorIRyxViewPositioningObserver,
           &CreateDouble<QorIRyxViewPositioningObserver, VynPositionObserverDouble>);
    Double(kPlaneFather, IID_QorIVynAnnotationSetFeatAccess,
           &CreateBOAQorIVynAnnotationSetFeatAccessRootTestNoAnnotationSet);
    Double(kClipping, IID_QorIVynCaptureClippingPriv, &CreateBOAQorIVynCaptureClippingPrivRootTestClippingPriv);
    Double("RootTestPlaneFatherWithSet", IID_QorIVynAnnotationSetFeatAccess,
           &CreateBOAQorIVynAnnotationSetFeatAccessRootTestPlaneFatherAccess);
  }
  void TearDown() override {
    m_kept.clear();
    World() = RootWorld();
    g_noObjectsOnPlane = g_noPlanePositioning = false;
    m_doubles.Clear();
    m_atoms.reset();
    m_activation.reset();
    m_objectsOnPlane.reset();
    m_clippingAccess.reset();
    m_sectionFeatures.reset();
    QorWxnFeatureClipping::ResetAll();
    VynSessionTest::TearDown();
  }

  void Double(const char* iLateType, const IID& iIID, QorOMCreator iCreator) {
    m_doubles.Add(iLateType, iIID, iCreator);
  }
  /// Roots' sections give the features the world holds at each position.
  void GiveTheWorldsSectionFeatures() {
    m_sectionFeatures.emplace(std::initializer_list<const char*>{kRoot});
    m_sectionFeatures->script.feature = [](int iPosition, QorBaseUnknown*, QorBaseUnknown_var& oFeature) {
      oFeature = FeatureAt(World().sectionFeatures, iPosition);
      return S_OK;
    };
  }
  /// Roots give the clipping of the world through their clipping access.
  void GiveTheWorldsClipping() {
    m_clippingAccess.emplace(std::initializer_list<const char*>{kRoot});
    m_clippingAccess->script.clipping = [](QorBaseUnknown*) { return QorBaseUnknown_var(World().clipping.Get()); };
  }
  /// Roots give a clipping ("Clipping") whose profile feature is "C11" and whose referred capture,
  /// answered, is "ClippedCapture".
  QorBaseUnknown_var GiveAClipping() {
    GiveTheWorldsClipping();
    QorBaseUnknown_var clipping = Feature(kClipping, "Clipping");
    World().clipping = clipping;
    World().clippingFeatures[11] = Feature(kAtomFeature, "C11");
    QorBaseUnknown_var captured = NewView("VYNCapture");
    m_kept.push_back(captured);
    QorOMRecorder::SetLabel(captured, "ClippedCapture");
    World().clippingFeatures[13] = captured;
    return captured;
  }
  /// A root feature in a new view's feature container (its representation is the view's stream).
  QorBaseUnknown_var Root(QorBaseUnknown_var* oStream = nullptr, const char* iType = kRoot) {
    QorBaseUnknown_var view = NewView();
    m_kept.push_back(view);
    QorBaseUnknown_var root = QorFeatObject::CreateFeature(iType, "Root", "Root.1");
    QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(view))->AddMember(root);
    if (oStream) *oStream = QorIVynCoreRefWithStream_var(view)->GetStreamRep();
    return root;
  }
  /// A feature of a type, labelled, kept by the test.
  QorBaseUnknown_var Feature(const char* iType, const std::string& iLabel) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iType, "", iLabel.c_str());
    m_kept.push_back(feature);
    return feature;
  }
  /// Activates a root; the core's own capture feature access of the root gives the features the
  /// test put in the world.
  static HRESULT Activate(QorBaseUnknown* iRoot) {
    for (const auto& [position, feature] : World().captureFeatures)
      EXPECT_EQ(QorCoreTestHooks::SetCaptureContentFeature(iRoot, position, feature.Get()), S_OK);
    QorOMRecorder::Clear();
    return QorIZebComponentActivation_var(iRoot)->ActivateComponent();
  }
  /// The atoms a stream's gatherer holds, by their labels, in order.
  static std::vector<std::string> Gathered(QorBaseUnknown* iStream) {
    QorOMRecorder::Clear();
    QorIZebUpdateStatusGatherer_var(iStream)->GetStatus(0);
    const std::string prefix = "NeedsUpdate(", suffix = ", 0)";
    std::vector<std::string> labels;
    for (const std::string& text : QorOMRecorder::Texts("trace"))
      labels.push_back(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
    return labels;
  }
  static std::vector<std::string> Traces() { return QorOMRecorder::Texts("trace"); }
  static std::vector<std::string> Connections() { return QorOMRecorder::Texts("modelevent"); }
  static std::string Connect(QorBaseUnknown* iA, QorBaseUnknown* iB) {
    return "ConnectTo(" + L(iA) + ", " + L(iB) + ")";
  }
  static void SetBOMList(QorBaseUnknown* iRoot, const std::vector<QorBaseUnknown*>& iObjects) {
    QorISpecAttrAccess_var attributes(iRoot);
    QorISpecAttrKey_var key = attributes->GetAttrKey("BOMList");
    for (QorBaseUnknown* object : iObjects)
      EXPECT_EQ(attributes->SetSpecObject(key, QorISpecObject_var(object), 0, 0), S_OK);
  }

 private:
  VynKit::Doubles m_doubles;
  std::optional<VynScriptedStatusAtom> m_atoms;
  std::optional<VynScriptedComponentActivation> m_activation;
  std::optional<VynScriptedObjectsOnPlane> m_objectsOnPlane;
  std::optional<VynScriptedClippingAccess> m_clippingAccess;
  std::optional<VynScriptedCaptureSectionPriv> m_sectionFeatures;
  std::vector<QorBaseUnknown_var> m_kept;
};

}  // namespace

TEST_F(RootTest, ARootWithoutPLMComponentRegistersNothing) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var root = Feature(kRoot, "Root.1");  // in no container
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  EXPECT_TRUE(Connections().empty());
  EXPECT_TRUE(Traces().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, TheRootObservesItsClippingUntilItIsDeactivated) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(ImplsOf(QorWxnFeatureClipping::ObserversOf(root)), (std::vector<QorBaseUnknown*>{root.Get()}));
  QorIZebComponentActivation_var activation(root);
  EXPECT_EQ(activation->DeactivateComponent(), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Failing registrations are checks.
  QorWxnFeatureClipping::SetFailAddClippingObserver(true);
  EXPECT_EQ(activation->ActivateComponent(), E_UNEXPECTED);
  QorWxnFeatureClipping::SetFailAddClippingObserver(false);
  EXPECT_EQ(activation->ActivateComponent(), S_OK);
  QorWxnFeatureClipping::SetFailRemoveClippingObserver(true);
  EXPECT_EQ(activation->DeactivateComponent(), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kBoolFalse), 2);
}

TEST_F(RootTest, ARootThatObservesNoClippingSkipsIt) {
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 0);
  QorWxnFeatureClipping::SetFailRemoveClippingObserver(true);
  EXPECT_EQ(QorIZebComponentActivation_var(root)->DeactivateComponent(), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, AnObserverWithoutClippingIsACheck) {
  Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
  Double(kRoot, IID_QorIWxnClipping, &VynKit::AnswerNothing);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), E_UNEXPECTED);
  EXPECT_EQ(QorIZebComponentActivation_var(root)->DeactivateComponent(), E_UNEXPECTED);
  EXPECT_EQ(CheckLines(kNullHandler), 2);
}

TEST_F(RootTest, TheAnnotationSetIsActivatedGatheredAndConnectedWithTheAtomsOfTheBOMList) {
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var a1 = Feature(kAtomFeature, "BOM.1"), plain = Feature(kPlainFeature, "BOM.2"),
                     a3 = Feature(kAtomFeature, "BOM.3");
  SetBOMList(root, {a1, plain, a3});
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(Traces(), (std::vector<std::string>{"ActivateComponent(" + L(set) + ")"}));
  // The annotation set and the atoms listen to the root's channel.
  EXPECT_EQ(Connections(), (std::vector<std::string>{Connect(set, root), Connect(a1, root), Connect(a3, root)}));
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), "BOM.1", "BOM.3"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // A second activation gathers each atom once.
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), "BOM.1", "BOM.3"}));
}

TEST_F(RootTest, WithoutAnnotationSetOrRepresentationTheAnnotationStepDoesNothing) {
  // No annotation set.
  {
    QorBaseUnknown_var stream;
    QorBaseUnknown_var root = Root(&stream);
    EXPECT_EQ(Activate(root), S_OK);
    EXPECT_TRUE(Connections().empty());
    EXPECT_TRUE(Gathered(stream).empty());
  }
  // A representation that is no alternative stream: present for the clipping, absent for the rest.
  {
    Double("PCCMemVYNViewStream", IID_QorIVynAlternativeStream, &VynKit::AnswerNothing);
    Double(kRoot, IID_QorIWxnClippingObserver, &CreateDouble<QorIWxnClippingObserver, VynClippingObserverDouble>);
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    QorBaseUnknown_var root = Root();
    EXPECT_EQ(Activate(root), S_OK);
    EXPECT_EQ(QorWxnFeatureClipping::ObserversOf(root).Size(), 1);
    EXPECT_TRUE(Connections().empty());
    EXPECT_TRUE(Traces().empty());
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, FailuresOfTheAnnotationStepAreChecks) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t);
    const char* fragment;
    bool withBOMList;  // the list is set before the failure is prepared
  } const cases[] = {
      {"the annotation set cannot be read", [](RootTest&) { World().annotationSetResult = E_FAIL; }, kBoolFalse, true},
      {"no gatherer",
       [](RootTest& t) { t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &VynKit::AnswerNothing); },
       kNullHandler, true},
      {"the gatherer refuses the annotation set",
       [](RootTest& t) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         World().gathererFailsAt = 1;
       },
       kBoolFalse, true},
      {"no channel", [](RootTest&) { World().noChannel = true; }, kNullHandler, true},
      {"no attribute access", [](RootTest& t) { t.Double(kRoot, IID_QorISpecAttrAccess, &VynKit::AnswerNothing); },
       kNullHandler, false},
      {"the gatherer refuses a BOM atom",
       [](RootTest& t) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         World().gathererFailsAt = 2;
       },
       kBoolFalse, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The scale step would run next: it must not.
    World().scaleParameter = QorBaseUnknown_var(QorHvlLiteralParameter::Make("Scale", 1.0));
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    if (!c.withBOMList) c.prepare(*this);
    QorBaseUnknown_var root = Root();
    if (c.withBOMList) {
      SetBOMList(root, {Feature(kAtomFeature, "BOM.1")});
      c.prepare(*this);
    }
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(c.fragment), 1) << c.name;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
    EXPECT_FALSE(QorIHvlParmFormatAccess_var(World().scaleParameter)->GetFormat()) << c.name;
  }
}

TEST_F(RootTest, ABOMListWithoutKeyIsAPointerCheckWithoutText) {
  // A root of a type that declares no "BOMList".
  const char* type = "RootTestRootWithoutBOM";
  Double(type, IID_QorIZebComponentActivation, &CreateBOAQorIZebComponentActivationQorEVynViewRootComponentActivation);
  Double(type, IID_QorIVynAnnotationSetFeatAccess, &CreateBOAQorIVynAnnotationSetFeatAccessRootTestAnnotationSetAccess);
  Double(type, IID_QorIModelEvents, &CreateTIEQorIModelEventsRootTestChannel);
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var root = Root(nullptr, type);
  EXPECT_EQ(Activate(root), E_UNEXPECTED);
  EXPECT_EQ(CheckLines("ON POINTER :  ["), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
}

TEST_F(RootTest, TheScaleParameterGetsAScaleFormatMadeOnTheRoot) {
  QorIHvlParmFormatAccess_var parameter = QorHvlLiteralParameter::Make("Scale", 2.0);
  World().scaleParameter = QorBaseUnknown_var(parameter);
  QorBaseUnknown_var root = Root();
  EXPECT_EQ(Activate(root), S_OK);
  QorIParmFormat_var format = parameter->GetFormat();
  ASSERT_TRUE(format);
  EXPECT_EQ(format->GetFormatName(), "Scale");
  ASSERT_TRUE(format->GetFormatContext());
  EXPECT_EQ(format->GetFormatContext()->GetImpl(), root.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
  // Without a scale parameter nothing is formatted, and nothing else is asked of the root for it.
  World().scaleParameter = nullptr;
  World().noElementWithStandard = true;
  EXPECT_EQ(Activate(Root()), S_OK);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, AMissingPieceOfTheScaleStepStopsTheActivationBeforeTheCaptureAndPlaneSteps) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t);
  } const cases[] = {
      {"no authored view", [](RootTest&) { World().noAuthoredView = true; }},
      {"no element with standard",
       [](RootTest&) {
         World().scaleParameter = QorBaseUnknown_var(QorHvlLiteralParameter::Make("Scale", 1.0));
         World().noElementWithStandard = true;
       }},
      {"a parameter that takes no format",
       [](RootTest& t) { World().scaleParameter = t.Feature(kPlainFeature, "NotAParameter"); }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.prepare(*this);
    QorBaseUnknown_var stream;
    QorBaseUnknown_var root = Root(&stream);
    QorBaseUnknown_var set = NewAnnotationSet();
    World().annotationSet = set;
    QorBaseUnknown_var feature = Feature(kAtomFeature, "F1");
    World().captureFeatures[1] = feature;
    QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(CheckLines(kNullHandler), 1) << c.name;
    // The annotation set was registered; the capture features and the planes were not.
    EXPECT_EQ(Connections(), (std::vector<std::string>{Connect(set, root)})) << c.name;
    EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set)})) << c.name;
  }
}

TEST_F(RootTest, TheCaptureStepGathersThePartsOfACaptureInItsOrder) {
  for (const char* type : {kClipping, kStarter, "PCCMemVYNCapture", kRoot})
    Double(type, IID_QorIZebUpdateStatusAtom, &CreateDouble<QorIZebUpdateStatusAtom, VynStatusAtomDouble>);
  Double(kRoot, IID_QorIVynAppliStarterAccess, &CreateBOAQorIVynAppliStarterAccessRootTestStarterAccess);
  GiveAClipping();
  GiveTheWorldsSectionFeatures();
  RootWorld& w = World();
  for (int position : {1, 2, 3, 4, 5, 10, 11})
    w.captureFeatures[position] = Feature(kAtomFeature, "F" + std::to_string(position));
  QorBaseUnknown_var starter = Feature(kStarter, "Starter");
  w.starter = starter;
  for (int position : {12, 16}) w.clippingFeatures[position] = Feature(kAtomFeature, "C" + std::to_string(position));
  for (int position : {19, 20, 24}) w.sectionFeatures[position] = Feature(kAtomFeature, "S" + std::to_string(position));
  QorBaseUnknown_var sectionedCapture = NewView("VYNCapture");
  QorOMRecorder::SetLabel(sectionedCapture, "SectionedCapture");
  w.sectionFeatures[21] = sectionedCapture;
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  EXPECT_EQ(Activate(root), S_OK);
  // The section's capture replaced the clipping's: the section's last feature listens to it.
  EXPECT_EQ(Connections(), (std::vector<std::string>{"ConnectTo(S19, SectionedCapture)"}));
  EXPECT_EQ(Gathered(stream),
            (std::vector<std::string>{"F3", "F10", "F11", "F4", "F5", "F2", "F1", "Starter", "Clipping", "C12", "C16",
                                      "C11", "ClippedCapture", "S20", "S24", "S19", "SectionedCapture", "Root.1"}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, AClippingAloneConnectsItsCaptureToItsLastFeature) {
  GiveAClipping();
  QorBaseUnknown_var stream;
  EXPECT_EQ(Activate(Root(&stream)), S_OK);
  EXPECT_EQ(Connections(), (std::vector<std::string>{"ConnectTo(C11, ClippedCapture)"}));
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{"C11"}));
  // Without its last feature, nothing is connected.
  World().clippingFeatures.erase(11);
  EXPECT_EQ(Activate(Root()), S_OK);
  EXPECT_TRUE(Connections().empty());
}

TEST_F(RootTest, AnAuxiliaryCaptureIsNeverConnected) {
  QorBaseUnknown_var referred = GiveAClipping();
  Double(kRoot, IID_QorIVynCaptureAuxiliary, &CreateBOAQorIVynCaptureAuxiliaryRootTestAuxiliary);
  World().auxiliaryFeatures[11] = referred;
  World().auxiliaryFeatures[13] = Feature(kAtomFeature, "A13");
  World().auxiliaryFeatures[14] = Feature(kAtomFeature, "A14");
  QorBaseUnknown_var stream;
  EXPECT_EQ(Activate(Root(&stream)), S_OK);
  EXPECT_TRUE(Connections().empty());
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{"C11", "A14", "A13"}));
}

TEST_F(RootTest, ARefusedAdditionEndsTheCaptureStepButNotTheActivation) {
  Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
  Double(kRoot, IID_QorIZebUpdateStatusAtom, &CreateDouble<QorIZebUpdateStatusAtom, VynStatusAtomDouble>);
  for (int position : {1, 2, 3, 4, 5, 10, 11})
    World().captureFeatures[position] = Feature(kAtomFeature, "F" + std::to_string(position));
  World().gathererFailsAt = 3;  // F11
  QorBaseUnknown_var root = Root();
  QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
  EXPECT_EQ(Activate(root), S_OK);
  // Neither the other features nor the root: the plane step comes next.
  EXPECT_EQ(Traces(),
            (std::vector<std::string>{"AddStatusAtom(F3)", "AddStatusAtom(F10)", "AddStatusAtom(" + L(plane) + ")"}));
  EXPECT_EQ(CheckLines(kBoolFalse), 1);
}

TEST_F(RootTest, TheObjectsOnEachPlaneObserveItsPositioningUntilAPlaneHasNoAnnotationSet) {
  QorBaseUnknown_var set = NewAnnotationSet();
  World().annotationSet = set;
  QorBaseUnknown_var observer = Feature(kObserver, "Observer"), plain = Feature(kPlainFeature, "Plain");
  World().objectsOnPlane.Append(observer);
  World().objectsOnPlane.Append(plain);
  QorBaseUnknown_var stream;
  QorBaseUnknown_var root = Root(&stream);
  QorIZebSupportPlaneManager_var manager(root);
  QorIZebSupportPlane_var p1 = manager->AddSupportPlane(nullptr), p2 = manager->AddSupportPlane(nullptr),
                          p3 = manager->AddSupportPlane(nullptr);
  QorBaseUnknown_var father = Feature(kPlaneFather, "PlaneFather");
  QorFeatObject::Of(p2)->SetFather(father);
  EXPECT_EQ(Activate(root), S_OK);
  EXPECT_EQ(Traces(), (std::vector<std::string>{"ActivateComponent(" + L(set) + ")",
                                                "AddViewPosObserver(" + L(p1) + ", Observer)"}));
  // The second plane is gathered; the third is never visited.
  EXPECT_EQ(Gathered(stream), (std::vector<std::string>{L(set), L(p1), L(p2)}));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(RootTest, PlanesThatCannotBeRegisteredAreChecks) {
  struct Case {
    const char* name;
    void (*prepare)(RootTest& t, QorBaseUnknown* iPlane);
  } const cases[] = {
      {"no gatherer",
       [](RootTest& t, QorBaseUnknown*) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer, &VynKit::AnswerNothing);
       }},
      {"the gatherer refuses the plane",
       [](RootTest& t, QorBaseUnknown*) {
         t.Double("PCCMemVYNViewStream", IID_QorIZebUpdateStatusGatherer,
                  &CreateBOAQorIZebUpdateStatusGathererRootTestGatherer);
         World().gathererFailsAt = 1;
       }},
      {"a father that knows no annotation set",
       [](RootTest& t, QorBaseUnknown* iPlane) {
         QorFeatObject::Of(iPlane)->SetFather(t.Feature(kPlainFeature, "F"));
       }},
      {"an annotation set that knows no objects on planes",
       [](RootTest&, QorBaseUnknown*) { g_noObjectsOnPlane = true; }},
      {"a plane without positioning", [](RootTest&, QorBaseUnknown*) { g_noPlanePositioning = true; }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    QorBaseUnknown_var root = Root();
    QorIZebSupportPlane_var plane = QorIZebSupportPlaneManager_var(root)->AddSupportPlane(nullptr);
    c.prepare(*this, plane);
    // The annotation set is the planes' only: the root itself shows none.
    QorBaseUnknown_var set = NewAnnotationSet();
    World().planeFatherSet = set;
    if (std::string(c.name) != "a father that knows no annotation set")
      QorFeatObject::Of(plane)->SetFather(Feature("RootTestPlaneFatherWithSet", "PlaneFather"));
    EXPECT_EQ(Activate(root), E_UNEXPECTED) << c.name;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << c.name;
  }
}
