#include "VynPlacementDoubles.h"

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
    m_doubles.Add<QorIVynNodeCapture, QorVynTestGroupNode>(type);
    m_doubles.AddTie<QorIVynGroupCaptureAccessor, &CreateTIEQorIVynGroupCaptureAccessorQorVynTestGroupNode>(type);
    m_doubles.AddTie<QorIVynNodeCapturePositioning, &CreateTIEQorIVynNodeCapturePositioningQorVynTestGroupNode>(type);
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
  for (const char* type : kInstanceTypes) {
    m_doubles.Add<QorIVynViewInstance, QorVynTestViewInstance>(type);
    if (std::string(type) == "PCCMemVYNCaptureInstance")
      m_doubles.Add<QorIVynCaptureInstance, QorVynTestCaptureInstance>(type);
    else
      m_doubles.Refuse(type, IID_QorIVynCaptureInstance);
    m_doubles.AddTie<QorIModelEvents, &CreateTIEQorIModelEventsQorVynTestModelEvents>(type);
  }
  for (const char* type : kViewTypes) {
    m_doubles.Add<QorIVynView, QorVynTestView>(type);
    m_doubles.Add<QorIVynCoreViewFeatAccess, QorVynTestViewFeatAccess>(type);
    if (iViewScaleStatusAccess)
      m_doubles.Add<QorIVynScaleStatusAccess, QorVynTestViewScaleStatusAccess>(type);
    else
      m_doubles.Refuse(type, IID_QorIVynScaleStatusAccess);
  }
}

QorVynPlacementNeighbours::~QorVynPlacementNeighbours() { g_failViewScaleStatusAccess = false; }

void QorVynPlacementNeighbours::FailViewScaleStatusAccess(bool iFail) { g_failViewScaleStatusAccess = iFail; }

std::vector<std::string> QorVynPlacementMatrixDispatches() {
  std::vector<std::string> found;
  for (const std::string& text : QorOMRecorder::Texts("modelevent"))
    if (text.rfind("Dispatch(", 0) == 0 && text.find("QorZebModifyMatrix") != std::string::npos) found.push_back(text);
  return found;
}
