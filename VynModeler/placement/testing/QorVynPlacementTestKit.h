// Test kit of the placement tests: a small document built with the core factories in a fresh PLM
// session, and stand-ins for the neighbour extensions that the placement calls (view of an
// instance, view marker, scale-status access and core-view-feature access of views, model events
// of instances).
//
// Include it in every test file; define QOR_VYN_PLACEMENT_TEST_KIT_IMPLEMENTATION in exactly one
// test file of each test program.
#pragma once

#include "QorOMClassKit.h"
#include "QorOMDictionary.h"

#include <memory>
#include <string>
#include <vector>

class QorPLMSession;

/// While it lives, the neighbours of the placement answer (a component that withholds one of these
/// interfaces, see QorWithholdingComponent, does not get it) on the late types of views, view
/// instances, captures and capture instances (they take precedence over any registered extension):
///   QorIVynViewInstance on instances: GetView is the instantiated reference as a view;
///   QorIVynView on views and captures;
///   QorIVynScaleStatusAccess on views: core scale status 1 -> true, 2 -> false, 0 -> the core view
///     feature's answer (like the view's own extension);
///   QorIVynCoreViewFeatAccess on views: the core view feature;
///   QorIModelEvents on instances: the platform's channel, which records its dispatches.
class QorVynPlacementNeighbours {
 public:
  /// Without scale-status access of views when iViewScaleStatusAccess is false.
  explicit QorVynPlacementNeighbours(bool iViewScaleStatusAccess = true);
  ~QorVynPlacementNeighbours();
  QorVynPlacementNeighbours(const QorVynPlacementNeighbours&) = delete;
  QorVynPlacementNeighbours& operator=(const QorVynPlacementNeighbours&) = delete;
  /// Makes the scale-status access of views fail (E_FAIL) from now on.
  static void FailViewScaleStatusAccess(bool iFail);

 private:
  std::vector<std::unique_ptr<QorOMScopedDouble>> m_doubles;
};

/// While it lives, capture instances (and components of the late type "QorVynTestGroupNode") answer
/// the group-capture interfaces that their positioning calls: QorIVynNodeCapture,
/// QorIVynGroupCaptureAccessor and QorIVynNodeCapturePositioning. A capture instance is its own
/// node, outside any group until `Attach` puts it under a father; positioning type 1 snaps a node
/// onto the horizontal line through its father's origin, any other type leaves the point.
class QorVynPlacementGroups {
 public:
  QorVynPlacementGroups();
  ~QorVynPlacementGroups();
  QorVynPlacementGroups(const QorVynPlacementGroups&) = delete;
  QorVynPlacementGroups& operator=(const QorVynPlacementGroups&) = delete;
  /// Puts the child node under the father node (both then in the group) with a positioning type.
  static void Attach(QorBaseUnknown* iFather, QorBaseUnknown* iChild, int iPositioningType = 0);
  /// Links a node to a capture instance (null: the node has none). A capture instance is linked to
  /// itself unless said otherwise.
  static void Link(QorBaseUnknown* iNode, QorBaseUnknown* iCaptureInstanceOrNull);

 private:
  std::vector<std::unique_ptr<QorOMScopedDouble>> m_doubles;
};

/// A small document in its own PLM session: a sheet with view instances and capture instances.
class QorVynPlacementDocument {
 public:
  QorVynPlacementDocument();
  ~QorVynPlacementDocument();
  QorVynPlacementDocument(const QorVynPlacementDocument&) = delete;
  QorVynPlacementDocument& operator=(const QorVynPlacementDocument&) = delete;

  QorBaseUnknown_var NewSheet();
  /// A view; a creation type name selects its kind ("VYNCapture", "MBDView", ...), empty for a view.
  QorBaseUnknown_var NewView(const char* iCreationTypeName = "");
  /// An instance of the reference under the parent, placed at (x, y) with the angle in radians.
  QorBaseUnknown_var NewInstance(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0, double iY = 0.0,
                                 double iRadians = 0.0, double iScale = 1.0);
  /// A component of a late type that answers none of the modeler's interfaces.
  QorBaseUnknown_var NewForeign(const char* iLateType);
  QorPLMSession& Session() { return *m_session; }
  /// Drops the session and every component it made.
  void Close();

 private:
  std::unique_ptr<QorPLMSession> m_session;
};

/// The matrix modifications dispatched since the recorder was cleared, as recorded:
/// "Dispatch(<label>, QorZebModifyMatrix)".
std::vector<std::string> QorVynPlacementMatrixDispatches();

#ifdef QOR_VYN_PLACEMENT_TEST_KIT_IMPLEMENTATION

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorIModelEvents.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorIVynSheet.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorWithholdingComponent.h"
#include "QorZebModelEventsAutoConnectAdapt.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <map>

namespace {
bool g_failViewScaleStatusAccess = false;
const char* const kInstanceTypes[] = {"PCCMemVYNViewInstance", "PCCMemVYNCaptureInstance", "PCCMemMBDViewInstance",
                                      "PCCMemLocationPlanViewInstance"};
const char* const kViewTypes[] = {"PCCMemVYNView", "PCCMemVYNCapture", "PCCMemMBDView", "PCCMemLocationPlanView"};
// Stands in for an interface that nobody answers, whatever the dictionary holds.
QorBaseUnknown* AnswerNothing(QorBaseUnknown*, QorBaseUnknown*) { return nullptr; }
// The kit's creators honour the interfaces a component withholds.
template <class I, class C>
QorBaseUnknown* KitBOA(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!QorWithholdingComponent::ObjectAnswers(iObject, I::ClassId())) return nullptr;
  return ToCreateBOA(iObject, iOuter, C::MetaObject(), I::ClassId(), &C::CreateItself);
}
template <class I, QorOMCreator Tie>
QorBaseUnknown* KitTie(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (!QorWithholdingComponent::ObjectAnswers(iObject, I::ClassId())) return nullptr;
  return Tie(iObject, iOuter);
}
}  // namespace

class QorVynTestViewInstance : public QorIVynViewInstance {
  QOR_DECLARE_CLASS(QorVynTestViewInstance)
 public:
  QorIVynView_var GetView() override {
    QorIVynPLMInstance_var instance(this);
    return instance ? QorIVynView_var(instance->GetReference()) : QorIVynView_var();
  }
  QorIVynSheet_var GetSheet() override {
    QorIVynPLMInstance_var instance(this);
    return instance ? QorIVynSheet_var(instance->GetFather()) : QorIVynSheet_var();
  }
};
QOR_IMPLEMENT_CLASS(QorVynTestViewInstance, TypeOfClass_StatelessExtension, QorIVynViewInstance, "QorVynTestNone")

class QorVynTestView : public QorIVynView {
  QOR_DECLARE_CLASS(QorVynTestView)
 public:
  int GetFrameVisibility() override {
    QorIVynCoreView_var core(this);
    return core ? core->GetFrameValue() : 0;
  }
};
QOR_IMPLEMENT_CLASS(QorVynTestView, TypeOfClass_StatelessExtension, QorIVynView, "QorVynTestNone")

class QorVynTestViewFeatAccess : public QorIVynCoreViewFeatAccess {
  QOR_DECLARE_CLASS(QorVynTestViewFeatAccess)
 public:
  QorBaseUnknown_var GetCoreViewFeature() override { return QorCoreTestHooks::CoreViewFeatureOf(this); }
};
QOR_IMPLEMENT_CLASS(QorVynTestViewFeatAccess, TypeOfClass_StatelessExtension, QorIVynCoreViewFeatAccess,
                    "QorVynTestNone")

class QorVynTestViewScaleStatusAccess : public QorIVynScaleStatusAccess {
  QOR_DECLARE_CLASS(QorVynTestViewScaleStatusAccess)
 public:
  HRESULT GetScaleStatus(bool& oOnView) override {
    if (g_failViewScaleStatusAccess) return E_FAIL;
    QorIVynCoreView_var core(this);
    if (!core) return E_UNEXPECTED;
    int status = 0;
    if (FAILED(core->GetScaleStatus(status))) return E_UNEXPECTED;
    if (status == 1 || status == 2) {
      oOnView = status == 1;
      return S_OK;
    }
    QorIVynScaleStatusAccess_var feature(QorCoreTestHooks::CoreViewFeatureOf(this));
    return feature ? feature->GetScaleStatus(oOnView) : E_UNEXPECTED;
  }
  HRESULT SetScaleStatus(const bool&) override { return E_NOTIMPL; }
};
QOR_IMPLEMENT_CLASS(QorVynTestViewScaleStatusAccess, TypeOfClass_StatelessExtension, QorIVynScaleStatusAccess,
                    "QorVynTestNone")

class QorVynTestCaptureInstance : public QorIVynCaptureInstance {
  QOR_DECLARE_CLASS(QorVynTestCaptureInstance)
 public:
  QorIVynCapture_var GetCapture() override {
    QorIVynPLMInstance_var instance(this);
    return instance ? QorIVynCapture_var(instance->GetReference()) : QorIVynCapture_var();
  }
};
QOR_IMPLEMENT_CLASS(QorVynTestCaptureInstance, TypeOfClass_StatelessExtension, QorIVynCaptureInstance, "QorVynTestNone")

namespace {
struct QorVynTestNodeData {
  bool inGroup = false;
  int positioningType = 0;
  QorBaseUnknown_WR father;
  bool linked = false;  // false: a capture instance is its own
  QorBaseUnknown_WR captureInstance;
  QorListValQorBaseUnknown_var children;
};
std::map<QorBaseUnknown*, QorVynTestNodeData>& QorVynTestNodes() {
  static std::map<QorBaseUnknown*, QorVynTestNodeData> nodes;
  return nodes;
}
QorVynTestNodeData& QorVynTestNodeOf(QorBaseUnknown* iObject) { return QorVynTestNodes()[iObject->GetImpl()]; }
}  // namespace

class QorVynTestGroupNode : public QorIVynNodeCapture {
  QOR_DECLARE_CLASS(QorVynTestGroupNode)
 public:
  unsigned char IsRootNode() override { return Data().father.IsNull(); }
  unsigned char IsInGroupCapture() override { return Data().inGroup; }
  HRESULT GetFatherCaptureInstance(QorIVynCaptureInstance_var& o) override {
    o = QorIVynCaptureInstance_var(Data().father.Get());
    return S_OK;
  }
  HRESULT GetChildNodeCaptures(int, QorListValQorBaseUnknown_var& o) override {
    o = Data().children;
    return S_OK;
  }
  HRESULT GetX(double&) override { return E_NOTIMPL; }
  HRESULT GetY(double&) override { return E_NOTIMPL; }
  HRESULT GetPositioningType(int& o) override {
    o = Data().positioningType;
    return S_OK;
  }
  HRESULT SetX(double) override { return E_NOTIMPL; }
  HRESULT SetY(double) override { return E_NOTIMPL; }
  HRESULT SetPositioningType(int) override { return E_NOTIMPL; }
  HRESULT GetGroupCapture(QorIVynGroupCapture_var&) override { return E_NOTIMPL; }
  HRESULT GetCaptureInstance(QorIVynCaptureInstance_var& o) override {
    QorBaseUnknown_var linked = Data().linked ? Data().captureInstance.Get() : QorBaseUnknown_var(GetImpl());
    o = QorIVynCaptureInstance_var(linked);
    return S_OK;
  }
  HRESULT SetCaptureInstance(const QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetFatherNode(QorBaseUnknown_var& o) override {
    o = Data().father.Get();
    return S_OK;
  }
  HRESULT SetFatherNode(const QorBaseUnknown_var&, bool) override { return E_NOTIMPL; }
  HRESULT ResetCache(int) override { return E_NOTIMPL; }
  HRESULT GetNodeCapture(QorBaseUnknown_var& o) override {
    o = GetImpl();
    return S_OK;
  }
  unsigned char IsOnSheet() override { return 1; }
  HRESULT GetSheet(QorIVynSheet_var&) override { return E_NOTIMPL; }
  HRESULT GetGroupCaptureManager(QorIVynGroupCaptureManager_var&) override { return E_NOTIMPL; }
  HRESULT PositionRelativeToFather(const QorMathPoint2D& iRequested, QorMathPoint2D& oResult) {
    oResult = iRequested;
    QorIVynCoreViewInstance_var father(Data().father.Get());
    if (Data().positioningType == VynPositioningAlongFatherX && father) oResult.SetY(father->GetY());
    return S_OK;
  }

 private:
  QorVynTestNodeData& Data() { return QorVynTestNodeOf(this); }
};
QOR_IMPLEMENT_CLASS(QorVynTestGroupNode, TypeOfClass_StatelessExtension, QorIVynNodeCapture, "QorVynTestNone")
QOR_OM_DEFINE_TIE(QorIVynGroupCaptureAccessor, QorVynTestGroupNode, TypeOfClass_LinkedTie)
QOR_OM_DEFINE_TIE(QorIVynNodeCapturePositioning, QorVynTestGroupNode, TypeOfClass_LinkedTie)

QorVynPlacementGroups::QorVynPlacementGroups() {
  for (const char* type : {"PCCMemVYNCaptureInstance", "QorVynTestGroupNode"}) {
    m_doubles.push_back(std::make_unique<QorOMScopedDouble>(type, IID_QorIVynNodeCapture,
                                                            &KitBOA<QorIVynNodeCapture, QorVynTestGroupNode>));
    m_doubles.push_back(std::make_unique<QorOMScopedDouble>(
        type, IID_QorIVynGroupCaptureAccessor,
        &KitTie<QorIVynGroupCaptureAccessor, &CreateTIEQorIVynGroupCaptureAccessorQorVynTestGroupNode>));
    m_doubles.push_back(std::make_unique<QorOMScopedDouble>(
        type, IID_QorIVynNodeCapturePositioning,
        &KitTie<QorIVynNodeCapturePositioning, &CreateTIEQorIVynNodeCapturePositioningQorVynTestGroupNode>));
  }
}

QorVynPlacementGroups::~QorVynPlacementGroups() { QorVynTestNodes().clear(); }

void QorVynPlacementGroups::Attach(QorBaseUnknown* iFather, QorBaseUnknown* iChild, int iPositioningType) {
  QorVynTestNodeOf(iFather).inGroup = true;
  QorVynTestNodeData& child = QorVynTestNodeOf(iChild);
  child.inGroup = true;
  child.father = iFather;
  child.positioningType = iPositioningType;
  QorVynTestNodeOf(iFather).children.Append(QorBaseUnknown_var(iChild));
}

void QorVynPlacementGroups::Link(QorBaseUnknown* iNode, QorBaseUnknown* iCaptureInstanceOrNull) {
  QorVynTestNodeData& node = QorVynTestNodeOf(iNode);
  node.linked = true;
  node.captureInstance = iCaptureInstanceOrNull;
}

// The platform's channel, made on demand for the instances.
class QorVynTestModelEvents : public QorExtIModelEvents {
  QOR_DECLARE_CLASS(QorVynTestModelEvents)
};
QOR_IMPLEMENT_CLASS(QorVynTestModelEvents, TypeOfClass_DataExtension, QorExtIModelEvents, "QorVynTestNone")
QOR_OM_DEFINE_TIE(QorIModelEvents, QorVynTestModelEvents, TypeOfClass_LinkedTie)

QorVynPlacementNeighbours::QorVynPlacementNeighbours(bool iViewScaleStatusAccess) {
  auto add = [this](const char* iLateType, const IID& iIID, QorOMCreator iCreator) {
    m_doubles.push_back(std::make_unique<QorOMScopedDouble>(iLateType, iIID, iCreator));
  };
  for (const char* type : kInstanceTypes) {
    add(type, IID_QorIVynViewInstance, &KitBOA<QorIVynViewInstance, QorVynTestViewInstance>);
    add(type, IID_QorIVynCaptureInstance,
        std::string(type) == "PCCMemVYNCaptureInstance" ? &KitBOA<QorIVynCaptureInstance, QorVynTestCaptureInstance>
                                                        : &AnswerNothing);
    add(type, IID_QorIModelEvents, &KitTie<QorIModelEvents, &CreateTIEQorIModelEventsQorVynTestModelEvents>);
  }
  for (const char* type : kViewTypes) {
    add(type, IID_QorIVynView, &KitBOA<QorIVynView, QorVynTestView>);
    add(type, IID_QorIVynCoreViewFeatAccess, &KitBOA<QorIVynCoreViewFeatAccess, QorVynTestViewFeatAccess>);
    add(type, IID_QorIVynScaleStatusAccess,
        iViewScaleStatusAccess ? &KitBOA<QorIVynScaleStatusAccess, QorVynTestViewScaleStatusAccess> : &AnswerNothing);
  }
}

QorVynPlacementNeighbours::~QorVynPlacementNeighbours() { g_failViewScaleStatusAccess = false; }

void QorVynPlacementNeighbours::FailViewScaleStatusAccess(bool iFail) { g_failViewScaleStatusAccess = iFail; }

QorVynPlacementDocument::QorVynPlacementDocument() : m_session(std::make_unique<QorPLMSession>()) {}

QorVynPlacementDocument::~QorVynPlacementDocument() { Close(); }

void QorVynPlacementDocument::Close() { m_session.reset(); }

QorBaseUnknown_var QorVynPlacementDocument::NewSheet() {
  QorVynCoreSheetFactory factory;
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var QorVynPlacementDocument::NewView(const char* iCreationTypeName) {
  QorVynCoreViewFactory factory;
  QorIType_var type;
  if (iCreationTypeName && *iCreationTypeName) type = QorKBEType::Make(iCreationTypeName);
  return factory.BuildComponent(type, nullptr);
}

QorBaseUnknown_var QorVynPlacementDocument::NewInstance(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX,
                                                        double iY, double iRadians, double iScale) {
  QorVynCoreViewInstFactory factory(iReference, iParent);
  factory.SetParamPosition(iX, iY);
  factory.SetParamAngle(iRadians);
  factory.SetParamScale(iScale);
  return factory.BuildComponent(nullptr, nullptr);
}

QorBaseUnknown_var QorVynPlacementDocument::NewForeign(const char* iLateType) {
  return m_session->CreateForeign(iLateType);
}

std::vector<std::string> QorVynPlacementMatrixDispatches() {
  std::vector<std::string> found;
  for (const std::string& text : QorOMRecorder::Texts("modelevent"))
    if (text.rfind("Dispatch(", 0) == 0 && text.find("QorZebModifyMatrix") != std::string::npos) found.push_back(text);
  return found;
}

#endif  // QOR_VYN_PLACEMENT_TEST_KIT_IMPLEMENTATION
