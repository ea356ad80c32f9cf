// The picking side of the associative-plane background: the rep paths through its bags and the
// decoding of a pick, which for a capture instance rebuilds the path from the layout down.
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "visu2d/QorEZebLayoutViewBackground.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIWxnBckgndVisuGet.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorRepIdentificators.h"
#include "QorRepPath.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebPLMComponentsToolbox.h"

#include <memory>

#include <memory>

// ---- picking --------------------------------------------------------------------------------------

HRESULT QorVynAssocPlaneBackground::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildBackgroundRepPath(1, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildBackgroundRepPath(0, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::BuildBackgroundRepPath(int iMode, const QorPathElement& iPath,
                                                           QorRepPath& oRepPath) {
  QorRep* root = GetRep();
  if (VYN_NULL(root, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(root);
  if (VYN_NULL(m_placementBag, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(m_placementBag);
  if (VYN_NULL(m_contentBag, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(m_contentBag);
  if (!m_cell) return E_FAIL;
  return m_cell->ConstructRepPath(iMode, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  QorIWxnBckgndVisuGet_var settings(m_context);
  if (VYN_NULL(settings, "NULL handler")) return E_UNEXPECTED;
  int displayMode = 2;
  if (VYN_FAILED_HR(settings->GetBackgroundDisplayMode(displayMode), "")) return E_UNEXPECTED;
  if (displayMode == 0 || displayMode == 2 || displayMode == 4) return E_FAIL;
  if (VYN_NULL(m_cell, "NULL handler")) return E_UNEXPECTED;
  if (QorIVynCaptureInstance_var(m_context)) return DecodeCaptureInstanceGraphic(iPick, oPath);
  return m_cell->DecodeGraphic(iPick, oPath);
}

namespace {
/// The objects a pick of a capture instance's background went through, each by its role.
struct PickRoles {
  QorBaseUnknown_var layout, sheetInstance, sheet, captureInstance, capture, mbdViewInstance, mbdView, supportPlane,
      geometry, geometryInstance;
  int supportPlaneIndex = -1, supplementalIndex = -1, rootIndex = -1;
};

/// The object as a QorBaseUnknown handle of its component.
QorBaseUnknown_var ComponentOf(QorBaseUnknown* iObject) {
  return iObject ? QorBaseUnknown_var(iObject->GetImpl()) : QorBaseUnknown_var();
}

/// The reference an instance's navigation names through the operation, as a handle.
template <class Operation>
QorBaseUnknown_var NavReference(QorIPLMNavInstance* iInstance, Operation iOperation, HRESULT& oResult) {
  QorIPLMNavReference* reference = nullptr;
  oResult = (iInstance->*iOperation)(&reference);
  QorBaseUnknown_var held(reference);
  if (reference) reference->Release();
  return held;
}

/// Gives the object the roles it answers; the index of the rep is kept for a support plane, a
/// supplemental geometry and the root occurrence.
void TakeRoles(const QorBaseUnknown_var& iObject, int iIndex, const QorBaseUnknown* iRootImpl, PickRoles& ioRoles) {
  struct Role {
    const IID& iid;
    QorBaseUnknown_var& field;
    int* index;
  };
  const Role table[] = {{IID_QorIVynLayout, ioRoles.layout, nullptr},
                        {IID_QorIVynSheetInstance, ioRoles.sheetInstance, nullptr},
                        {IID_QorIVynSheet, ioRoles.sheet, nullptr},
                        {IID_QorIVynCaptureInstance, ioRoles.captureInstance, nullptr},
                        {IID_QorIVynCapture, ioRoles.capture, nullptr},
                        {IID_QorIMBDViewInstance, ioRoles.mbdViewInstance, nullptr},
                        {IID_QorIMBDView, ioRoles.mbdView, nullptr},
                        {IID_QorIZebSupportPlane, ioRoles.supportPlane, &ioRoles.supportPlaneIndex},
                        {IID_QorIVynSupplementalGeometry, ioRoles.geometry, &ioRoles.supplementalIndex},
                        {IID_QorIVynSupplementalGeometryInstance, ioRoles.geometryInstance, nullptr}};
  for (const Role& role : table) {
    void* answer = nullptr;
    if (FAILED(iObject->QueryInterface(role.iid, &answer)) || !answer) continue;
    static_cast<QorBaseUnknown*>(answer)->Release();
    role.field = ComponentOf(iObject);
    if (role.index) *role.index = iIndex;
  }
  if (iObject->GetImpl() == iRootImpl) ioRoles.rootIndex = iIndex;
}

/// Reads the roles of every rep of the pick, the last match winning; false for a rep without
/// model object.
bool ScanPick(const QorPickPath& iPick, const QorBaseUnknown* iRootImpl, PickRoles& ioRoles) {
  const QorPickPath scanned(iPick);
  for (int i = 0; i < scanned.GetSize(); ++i) {
    QorRep* rep = scanned.GetRep(i + 1);
    if (!rep) continue;
    QorBaseUnknown_var object = QorRepIdentificators::Get(rep);
    if (VYN_NULL(object, "NULL handler")) return false;
    TakeRoles(object, i, iRootImpl, ioRoles);
  }
  return true;
}

/// The pick without its reps above the cut, from its new top.
QorPickPath TrimmedPick(const QorPickPath& iPick, int iCut) {
  QorPickPath trimmed(iPick);
  for (int i = iCut - 1; i >= 0; --i) trimmed.RemoveRep(i + 1);
  trimmed.InitToTopRep();
  return trimmed;
}

/// The layout of the sheet instance when none was picked; then the sheet levels leave the out path.
void RemoveSheetLevels(PickRoles& ioRoles, QorPathElement& ioPath) {
  if (!ioRoles.layout && ioRoles.sheetInstance)
    if (QorIVynSheetInstance_var sheetInstance{ioRoles.sheetInstance})
      ioRoles.layout = ComponentOf(sheetInstance->GetLayout());
  for (const QorBaseUnknown_var* found : {&ioRoles.layout, &ioRoles.sheetInstance, &ioRoles.sheet})
    if (*found) ioPath.RemoveElement(*found);
}

/// The capture the capture instance instantiates, when the pick named none.
bool FindCapture(PickRoles& ioRoles) {
  if (ioRoles.capture) return true;
  QorIPLMNavInstance_var nav(ioRoles.captureInstance);
  if (VYN_NULL(nav, "NULL handler")) return false;
  HRESULT hr = S_OK;
  ioRoles.capture =
      ComponentOf(QorIVynCapture_var(NavReference(nav, &QorIPLMNavInstance::GetInstantiatedReference, hr)));
  return !VYN_NULL(ioRoles.capture, "NULL handler");
}

/// The MBD view a picked support plane lies in: the father of the one instance of its representation.
bool FindMBDViewOfSupportPlane(PickRoles& ioRoles) {
  if (!ioRoles.supportPlane || ioRoles.mbdViewInstance || ioRoles.mbdView) return true;
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(ioRoles.supportPlane));
  if (VYN_NULL(representation, "NULL handler")) return false;
  QorListPtrQorIPLMNavRepInstance repInstances;
  const HRESULT listed = representation->ListRepInstances(repInstances);
  QorBaseUnknown_var single;
  if (repInstances.Size() == 1) single = QorBaseUnknown_var(repInstances[1]);
  for (QorIPLMNavRepInstance* repInstance : repInstances)
    if (repInstance) repInstance->Release();
  if (VYN_FAILED_HR(listed, "")) return false;
  if (VYN_NULL(single, "NULL handler")) return false;
  QorIPLMNavRepInstance_var repInstance(single);
  if (VYN_NULL(repInstance, "NULL handler")) return false;
  QorIPLMNavReference* father = nullptr;
  const HRESULT hr = repInstance->GetAggregatingReference(&father);
  QorBaseUnknown_var fatherHeld(father);
  if (father) father->Release();
  if (VYN_FAILED_HR(hr, "")) return false;
  ioRoles.mbdView = ComponentOf(QorIMBDView_var(fatherHeld));
  return !VYN_NULL(ioRoles.mbdView, "NULL handler");
}

/// The MBD view that aggregates a picked supplemental geometry instance.
bool FindMBDViewOfGeometry(PickRoles& ioRoles) {
  if (!ioRoles.geometryInstance || ioRoles.mbdViewInstance) return true;
  QorIPLMNavInstance_var nav(ioRoles.geometryInstance);
  if (VYN_NULL(nav, "NULL handler")) return false;
  HRESULT hr = S_OK;
  QorBaseUnknown_var father = NavReference(nav, &QorIPLMNavInstance::GetAggregatingReference, hr);
  if (VYN_FAILED_HR(hr, "")) return false;
  if (VYN_NULL(QorIPLMNavReference_var(father), "NULL handler")) return false;
  // Geometry placed directly in the capture has no MBD view.
  if (!father->IsEqual(ioRoles.capture)) ioRoles.mbdView = ComponentOf(QorIMBDView_var(father));
  return true;
}

/// The first view instance of the capture that instantiates the MBD view.
bool FindMBDViewInstance(PickRoles& ioRoles) {
  if (!ioRoles.mbdView || ioRoles.mbdViewInstance) return true;
  QorIVynViewsContainer_var views(ioRoles.capture);
  if (VYN_NULL(views, "NULL handler")) return false;
  for (const QorBaseUnknown_var& instance : views->GetViewInstances()) {
    QorIPLMNavInstance_var nav(instance);
    if (VYN_NULL(nav, "NULL handler")) continue;
    HRESULT hr = S_OK;
    QorBaseUnknown_var instanced = NavReference(nav, &QorIPLMNavInstance::GetInstantiatedReference, hr);
    if (instanced && instanced->GetImpl() == ioRoles.mbdView->GetImpl()) {
      ioRoles.mbdViewInstance = ComponentOf(QorIMBDViewInstance_var(instance));
      break;
    }
  }
  return !VYN_NULL(ioRoles.mbdViewInstance, "NULL handler");
}

/// Appends the levels above the decoded object (the sheet levels only for a pick outside the
/// product), then the decoded elements but the background itself.
void AssemblePath(const PickRoles& iRoles, const QorPathElement& iDecoded, QorPathElement& ioPath) {
  if (iRoles.rootIndex < 0) {
    if (iRoles.layout) ioPath.AddChildElement(iRoles.layout);
    if (iRoles.sheetInstance) ioPath.AddChildElement(iRoles.sheetInstance);
    ioPath.AddChildElement(iRoles.captureInstance);
  }
  if (iRoles.mbdViewInstance) ioPath.AddChildElement(iRoles.mbdViewInstance);
  if (iRoles.geometryInstance) ioPath.AddChildElement(iRoles.geometryInstance);
  for (const QorBaseUnknown_var& element : iDecoded.GetElements())
    if (element && !element->IsAKindOf("QorVynAssocPlaneBackground")) ioPath.AddChildElement(element);
}

/// Beside the product path: the object from which the platform reads the path of the view the
/// product was shown in.
void AddViewBackground(const PickRoles& iRoles, QorPathElement& ioPath) {
  QorBaseUnknown* first = ioPath.GetElement(1);
  auto viewPath = std::make_unique<QorPathElement>();
  if (iRoles.layout) viewPath->AddChildElement(iRoles.layout, first);
  if (iRoles.sheetInstance) viewPath->AddChildElement(iRoles.sheetInstance);
  viewPath->AddChildElement(iRoles.captureInstance);
  auto* background = new QorEZebLayoutViewBackground(viewPath.get());
  ioPath.AddBrotherElement(background);
  background->Release();  // the out path holds it; it keeps its own clone of the path
}
}  // namespace

HRESULT QorVynAssocPlaneBackground::DecodeCaptureInstanceGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  if (VYN_NULL(m_cell, "NULL handler")) return E_UNEXPECTED;
  QorIVynCaptureInstance_var captureInstance(m_context);
  if (VYN_NULL(captureInstance, "NULL handler")) return E_UNEXPECTED;

  PickRoles roles;
  roles.captureInstance = QorBaseUnknown_var(captureInstance);
  if (!ScanPick(iPick, m_rootOccurrence ? m_rootOccurrence->GetImpl() : nullptr, roles)) return E_UNEXPECTED;

  // The decoding starts at the product, else below the supplemental geometry, else at the support plane.
  const int cut = roles.rootIndex >= 0           ? roles.rootIndex
                  : roles.supplementalIndex >= 0 ? roles.supplementalIndex + 1
                                                 : roles.supportPlaneIndex;
  const QorPickPath trimmed = TrimmedPick(iPick, cut);
  QorPathElement decoded;
  HRESULT result = S_OK;
  if (roles.rootIndex >= 0)
    result = m_cell->DecodeGraphic(trimmed, decoded);
  else if (cut >= 0)
    result = QorExtIVisu::DecodeGraphic(trimmed, decoded);

  RemoveSheetLevels(roles, oPath);
  if (!FindCapture(roles) || !FindMBDViewOfSupportPlane(roles) || !FindMBDViewOfGeometry(roles) ||
      !FindMBDViewInstance(roles))
    return E_UNEXPECTED;
  AssemblePath(roles, decoded, oPath);
  if (roles.rootIndex >= 0) AddViewBackground(roles, oPath);
  return result;
}
