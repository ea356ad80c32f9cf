// The fixture of the tests of a view root's activation: a root feature in a new view's feature
// container, whose neighbours, stood in, answer what each test puts in the world.
#pragma once

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecObject.h"
#include "QorIVynCoreStreams.h"
#include "QorIZebComponentActivation.h"
#include "QorIZebUpdateStatusGatherer.h"
#include "QorOMRecorder.h"

#include "VynActivationDoubles.h"
#include "VynCaptureDoubles.h"
#include "VynTestKit.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

inline std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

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
RootWorld& World();
inline QorBaseUnknown_var FeatureAt(const std::map<int, QorBaseUnknown_WR>& iFeatures, int iPosition) {
  auto it = iFeatures.find(iPosition);
  return it == iFeatures.end() ? QorBaseUnknown_var() : it->second.Get();
}

// The creators of the stood-in neighbours that the tests serve on late types of their own.
extern "C" {
QorBaseUnknown* CreateBOAQorIVynAnnotationSetFeatAccessRootTestAnnotationSetAccess(QorBaseUnknown*, QorBaseUnknown*);
QorBaseUnknown* CreateTIEQorIModelEventsRootTestChannel(QorBaseUnknown*, QorBaseUnknown*);
QorBaseUnknown* CreateBOAQorIVynCaptureAuxiliaryRootTestAuxiliary(QorBaseUnknown*, QorBaseUnknown*);
QorBaseUnknown* CreateBOAQorIVynAppliStarterAccessRootTestStarterAccess(QorBaseUnknown*, QorBaseUnknown*);
/// A gatherer of view streams that refuses its n-th addition (RootWorld::gathererFailsAt).
QorBaseUnknown* CreateBOAQorIZebUpdateStatusGathererRootTestGatherer(QorBaseUnknown*, QorBaseUnknown*);
/// The library's creator of the activation of view roots (to serve a root of another type).
QorBaseUnknown* CreateBOAQorIZebComponentActivationQorEVynViewRootComponentActivation(QorBaseUnknown*, QorBaseUnknown*);
}

/// While set, annotation sets know no objects on support planes, and planes have no positioning.
extern bool g_noObjectsOnPlane;
extern bool g_noPlanePositioning;

inline constexpr const char* kRoot = "VynViewRoot";
inline constexpr const char* kAtomFeature = "RootTestAtomFeature";
inline constexpr const char* kPlainFeature = "RootTestPlainFeature";
inline constexpr const char* kClipping = "RootTestClipping";
inline constexpr const char* kPlaneFather = "RootTestPlaneFather";
inline constexpr const char* kObserver = "RootTestObserver";
inline constexpr const char* kStarter = "VynViewAssocPlanStarter";  // the library's starter

class RootTest : public VynSessionTest {
 public:
  void SetUp() override;
  void TearDown() override;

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
    QorBaseUnknown_var captured = VynKit::NewView("VYNCapture");
    m_kept.push_back(captured);
    QorOMRecorder::SetLabel(captured, "ClippedCapture");
    World().clippingFeatures[13] = captured;
    return captured;
  }
  /// A root feature in a new view's feature container (its representation is the view's stream).
  QorBaseUnknown_var Root(QorBaseUnknown_var* oStream = nullptr, const char* iType = kRoot) {
    QorBaseUnknown_var view = VynKit::NewView();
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
