#include "VynPlacementDoubles.h"

#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynScaleStatusAccess.h"
#include "QorIVynSheet.h"
#include "QorOMRecorder.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <map>

namespace {
VynKit::Doubles& FailingScaleStatusAccess() {
  static VynKit::Doubles doubles;
  return doubles;
}
const char* const kViewTypes[] = {"PCCMemVYNView", "PCCMemVYNCapture", "PCCMemMBDView", "PCCMemLocationPlanView"};
}  // namespace

// The scale-status access of views while it is made to fail.
class QorVynTestFailingScaleStatusAccess : public QorIVynScaleStatusAccess {
  QOR_DECLARE_CLASS(QorVynTestFailingScaleStatusAccess)
 public:
  HRESULT GetScaleStatus(bool&) override { return E_FAIL; }
  HRESULT SetScaleStatus(const bool&) override { return E_FAIL; }
};
QOR_IMPLEMENT_CLASS(QorVynTestFailingScaleStatusAccess, TypeOfClass_StatelessExtension, QorIVynScaleStatusAccess,
                    "QorVynTestNone")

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

QorVynPlacementNeighbours::QorVynPlacementNeighbours(bool iViewScaleStatusAccess) {
  if (!iViewScaleStatusAccess)
    for (const char* type : kViewTypes) m_doubles.Refuse(type, IID_QorIVynScaleStatusAccess);
}

QorVynPlacementNeighbours::~QorVynPlacementNeighbours() { FailViewScaleStatusAccess(false); }

void QorVynPlacementNeighbours::FailViewScaleStatusAccess(bool iFail) {
  FailingScaleStatusAccess().Clear();
  if (iFail)
    for (const char* type : kViewTypes)
      FailingScaleStatusAccess().Add<QorIVynScaleStatusAccess, QorVynTestFailingScaleStatusAccess>(type);
}

std::vector<std::string> QorVynPlacementMatrixDispatches() {
  std::vector<std::string> found;
  for (const std::string& text : QorOMRecorder::Texts("modelevent"))
    if (text.rfind("Dispatch(", 0) == 0 && text.find("QorZebModifyMatrix") != std::string::npos) found.push_back(text);
  return found;
}
