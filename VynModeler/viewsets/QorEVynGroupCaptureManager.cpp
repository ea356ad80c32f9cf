#include "viewsets/QorEVynGroupCaptureManager.h"

#include "factories/QorVynFactories.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "interfaces/QorIVynGroupCaptureFactory.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynViewSetAccessor.h"

QOR_IMPLEMENT_CLASS(QorEVynGroupCaptureManager, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter,
                    "VynGroupManagerViewSet")
VYN_REGISTER_TIE(QorIVynGroupCaptureManager, QorEVynGroupCaptureManager)

namespace {
bool SameComponent(QorBaseUnknown* iA, QorBaseUnknown* iB) { return iA && iB && iA->IsEqual(iB); }

/// The PLM father of an instance through its navigation; null (logged) when it cannot be read.
QorBaseUnknown_var NavigationFatherOf(QorBaseUnknown* iInstance) {
  QorIPLMNavInstance_var navigation(iInstance);
  if (VYN_NULL(navigation, "NULL handler")) return QorBaseUnknown_var();
  QorIPLMNavReference* father = nullptr;
  HRESULT read = navigation->GetAggregatingReference(&father);
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(father));
  if (father) father->Release();
  if (VYN_FAILED_HR(read, "")) return QorBaseUnknown_var();
  if (VYN_NULL(handle, "NULL handler")) return QorBaseUnknown_var();
  return handle;
}

/// The capture an instance instantiates; null (logged) when it is no PLM instance or has no capture.
QorIVynCapture_var CaptureOfInstance(QorBaseUnknown* iInstance) {
  QorIVynPLMInstance_var instance(iInstance);
  if (VYN_NULL(instance, "NULL handler")) return QorIVynCapture_var();
  QorIVynCapture_var capture(instance->GetReference());
  if (VYN_NULL(capture, "NULL handler")) return QorIVynCapture_var();
  return capture;
}
/// The nodes of a new group: every instance first under the root (the first), then each under the
/// father its layout gives. E_UNEXPECTED after a check.
HRESULT BuildNodes(const QorIVynGroupCaptureFactory_var& iFactory, const QorIVynGroupCapture_var& iGroup,
                   const QorListValQorBaseUnknown_var& iInstances, const QorEVynGroupCaptureManager::Layout& iLayout) {
  const int n = iInstances.Size();
  if (n >= 1) {
    // Every node starts under the root.
    QorIVynNodeCapture_var root;
    if (VYN_FAILED_HR(iFactory->CreateNodeCapture(iGroup, QorIVynNodeCapture_var(),
                                                  QorIVynCaptureInstance_var(iInstances[1]), root),
                      ""))
      return E_UNEXPECTED;
    if (VYN_NULL(root, "NULL handler")) return E_UNEXPECTED;
    for (int i = 2; i <= n; ++i) {
      QorIVynNodeCapture_var node;
      if (VYN_FAILED_HR(iFactory->CreateNodeCapture(iGroup, root, QorIVynCaptureInstance_var(iInstances[i]), node), ""))
        return E_UNEXPECTED;
    }
  }

  // Then each instance hangs from the father its view type gives.
  for (int i = 2; i <= n; ++i) {
    QorIVynNodeCapture_var node(iInstances[i]);
    if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;
    const int father = iLayout.father[i];
    if (father < 2 || father > n) continue;  // the root is the father already
    if (VYN_FAILED_HR(node->SetFatherNode(iInstances[father], true), "")) return E_UNEXPECTED;
  }
  return S_OK;
}

/// Each instance but the root placed from its father's origin at that moment; its own placement
/// snaps the point onto its alignment and drags its children. oPlaced false when one could not be
/// placed (the others still are); E_UNEXPECTED after a check on a missing positioning.
HRESULT PlaceFromFathers(const QorListValQorBaseUnknown_var& iInstances,
                         const QorEVynGroupCaptureManager::Layout& iLayout, double iSpacing, bool& oPlaced) {
  for (int i = 2; i <= iInstances.Size(); ++i) {
    QorIRyxViewPositioning_var fatherPositioning(iInstances[iLayout.father[i]]);
    if (VYN_NULL(fatherPositioning, "NULL handler")) return E_UNEXPECTED;
    QorIRyxViewPositioning_var positioning(iInstances[i]);
    if (VYN_NULL(positioning, "NULL handler")) return E_UNEXPECTED;
    const QorMathPoint2D origin = fatherPositioning->GetOrigin();
    const double d = iLayout.factor[i] * iSpacing;
    if (FAILED(positioning->SetOrigin(QorMathPoint2D(origin.GetX() + d, origin.GetY() + d)))) {
      VYN_FAILED_BOOL("");
      oPlaced = false;  // the others are still placed; the grouping reports the failure
    }
  }
  return S_OK;
}
}  // namespace

QorEVynGroupCaptureManager::QorEVynGroupCaptureManager() = default;
QorEVynGroupCaptureManager::~QorEVynGroupCaptureManager() = default;

QorBaseUnknown_var QorEVynGroupCaptureManager::Self() const { return QorBaseUnknown_var(GetImpl()); }

const QorListValQorBaseUnknown_var* QorEVynGroupCaptureManager::Groups() {
  if (!m_groups) {
    std::optional<QorListValQorBaseUnknown_var> groups = GetGroupsViewSetList(Self());
    if (groups) m_groups = std::make_unique<QorListValQorBaseUnknown_var>(std::move(*groups));
  }
  return m_groups.get();
}

HRESULT QorEVynGroupCaptureManager::ReleaseCache(QorBaseUnknown_var) {
  DropGroupCache();
  return S_OK;
}

HRESULT QorEVynGroupCaptureManager::ResetCache() {
  DropGroupCache();
  return S_OK;
}

// ---- lookups ------------------------------------------------------------------------------------------

HRESULT QorEVynGroupCaptureManager::GetGroupCaptures(QorListValQorBaseUnknown_var& oGroups) {
  oGroups.RemoveAll();
  const QorListValQorBaseUnknown_var* groups = Groups();
  if (!groups) return S_OK;
  for (const QorBaseUnknown_var& entry : *groups) {
    QorIVynGroupCapture_var group(entry);
    if (VYN_NULL(group, "NULL handler")) return E_UNEXPECTED;
    oGroups.Append(entry);
  }
  return S_OK;
}

HRESULT QorEVynGroupCaptureManager::FindGroupCapture(const QorBaseUnknown_var& iObject,
                                                     QorListValQorBaseUnknown_var& ioGroups) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  const QorListValQorBaseUnknown_var* groups = Groups();
  if (!groups || groups->Size() == 0) return S_OK;

  // An instance on a sheet is looked for itself (it is in one group at most); a capture, or an
  // instance elsewhere, by the capture it instantiates, in every group.
  QorIVynCapture_var capture;
  bool byInstance = false;
  if (QorIVynCaptureInstance_var{iObject}) {
    capture = CaptureOfInstance(iObject);
    if (!capture) return E_UNEXPECTED;
    QorBaseUnknown_var father = NavigationFatherOf(iObject);
    if (!father) return E_UNEXPECTED;
    byInstance = QorIVynSheet_var(father) ? true : false;
  } else {
    capture = QorIVynCapture_var(iObject);
  }
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;

  // The cache may be dropped by what the groups do while they are asked: walk a copy.
  QorListValQorBaseUnknown_var walked;
  walked.Append(*groups);
  for (const QorBaseUnknown_var& entry : walked) {
    QorIVynGroupCapture_var group(entry);
    if (VYN_NULL(group, "NULL handler")) return E_UNEXPECTED;
    QorListValQorBaseUnknown_var instances;
    if (VYN_FAILED_HR(group->GetCaptureInstances(instances), "")) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& listed : instances) {
      QorIVynCaptureInstance_var instance(listed);
      if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
      if (byInstance) {
        if (!SameComponent(instance, iObject)) continue;
        ioGroups.Append(entry);
        return S_OK;
      }
      QorIVynPLMInstance_var plmInstance(instance);
      if (VYN_NULL(plmInstance, "NULL handler")) return E_UNEXPECTED;
      if (!SameComponent(plmInstance->GetReference(), capture)) continue;
      ioGroups.Append(entry);
      break;  // this group holds the capture; the next group is asked
    }
  }
  return S_OK;
}

// ---- grouping -------------------------------------------------------------------------------------------

QorEVynGroupCaptureManager::Layout QorEVynGroupCaptureManager::ComputeLayout(const std::vector<int>& iViewTypes) {
  const int n = static_cast<int>(iViewTypes.size());
  Layout layout;
  layout.father.assign(n + 1, 1);
  layout.factor.assign(n + 1, 1);
  if (n == 0) return layout;
  auto typeAt = [&iViewTypes](int iPosition) { return iViewTypes[iPosition - 1]; };

  // P(c): the position of the first instance of each principal view type, 0 when none.
  int p[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= n; ++i) {
    int type = typeAt(i);
    if (type >= VynFrontView && type <= VynRearView && p[type] == 0) p[type] = i;
  }
  auto place = [&layout](int iPosition, int iFather, int iFactor) {
    if (iPosition == 0) return;
    layout.father[iPosition] = iFather;
    layout.factor[iPosition] = iFactor;
  };

  // Around a front view, each first view of another principal type.
  if (p[VynFrontView]) {
    const int front = p[VynFrontView];
    place(p[VynLeftView], front, +1);
    place(p[VynRightView], front, -1);
    place(p[VynTopView], front, -1);
    place(p[VynBottomView], front, +1);
    place(p[VynRearView], p[VynLeftView] ? p[VynLeftView] : front, +1);
  }

  // The first instance is the root; the view it was placed from now hangs from it.
  layout.father[1] = 0;
  layout.factor[1] = 0;
  const int front = p[VynFrontView];
  switch (typeAt(1)) {
    case VynLeftView:
      if (front) place(front, p[VynLeftView], -1);
      break;
    case VynRightView:
      if (front) place(front, p[VynRightView], +1);
      break;
    case VynTopView:
      if (front) place(front, p[VynTopView], +1);
      break;
    case VynBottomView:
      if (front) place(front, p[VynBottomView], -1);
      break;
    case VynRearView:
      if (p[VynLeftView])
        place(p[VynLeftView], p[VynRearView], +1);
      else if (front)
        place(front, p[VynRearView], +1);
      break;
    default:
      break;
  }
  return layout;
}

HRESULT QorEVynGroupCaptureManager::PrepareInstances(const QorListValQorBaseUnknown_var& iObjects,
                                                     QorListValQorBaseUnknown_var& oInstances) {
  oInstances.RemoveAll();
  if (iObjects.Size() == 0) return S_OK;
  QorIVynSheet_var sheet;
  GetSheet(sheet, Self());
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;

  // Every object is judged before anything is made, so that a refusal leaves the sheet as it was.
  struct Prepared {
    QorBaseUnknown_var instance;  // the object's own instance when it lies on a sheet
    QorIVynCapture_var capture;
  };
  std::vector<Prepared> prepared;
  for (int position = 1; position <= iObjects.Size(); ++position) {
    const QorBaseUnknown_var& object = iObjects[position];
    if (!object) continue;
    QorIVynNodeCapture_var facade(object);
    const bool onSheet = facade && facade->IsOnSheet();
    Prepared entry;
    if (QorIVynPLMInstance_var plmInstance{object}) {
      entry.capture = QorIVynCapture_var(plmInstance->GetReference());
    } else {
      entry.capture = QorIVynCapture_var(object);
    }
    if (VYN_NULL(entry.capture, "NULL handler")) return E_UNEXPECTED;
    if (VYN_NULL(QorIVynViewSetAccessor_var(entry.capture), "NULL handler")) return E_UNEXPECTED;
    if (position == 1 && !IsGroupableViewType(entry.capture->GetViewType())) return kViewTypeNotAllowed;
    if (onSheet) {
      // An instance belongs to one group at most, and a group to one sheet.
      if (facade->IsInGroupCapture()) return kAlreadyGrouped;
      for (const Prepared& earlier : prepared)
        if (SameComponent(earlier.instance, object)) return kAlreadyGrouped;
      QorIVynSheet_var instanceSheet;
      if (FAILED(facade->GetSheet(instanceSheet)) || !SameComponent(instanceSheet, sheet)) return E_INVALIDARG;
      entry.instance = object;
    }
    prepared.push_back(entry);
  }

  for (Prepared& entry : prepared) {
    if (!entry.instance) {
      // An object not on a sheet (a capture, or an instance elsewhere) gets an instance on this sheet.
      QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(entry.capture, sheet);
      if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;
      QorIPLMNavInstance_var built(factory->BuildVynViewInstance());
      if (VYN_NULL(built, "NULL handler")) return E_UNEXPECTED;
      entry.instance = QorBaseUnknown_var(built);
    }
    oInstances.Append(entry.instance);
  }
  return S_OK;
}

HRESULT QorEVynGroupCaptureManager::LayOut(const QorListValQorBaseUnknown_var& iInstances, Layout& oLayout) {
  std::vector<int> viewTypes;
  for (const QorBaseUnknown_var& instance : iInstances) {
    QorIVynCapture_var capture = CaptureOfInstance(instance);
    if (!capture) return E_UNEXPECTED;
    viewTypes.push_back(capture->GetViewType());
  }
  QorIVynSheet_var sheet;
  GetSheet(sheet, Self());
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  oLayout = ComputeLayout(viewTypes);
  return S_OK;
}

HRESULT QorEVynGroupCaptureManager::GroupCaptureInstance(const QorBaseUnknown_var& iObject, double iSpacing,
                                                         QorIVynGroupCapture_var& oGroup) {
  QorListValQorBaseUnknown_var objects;
  objects.Append(iObject);
  return GroupCaptureInstances(objects, iSpacing, oGroup);
}

HRESULT QorEVynGroupCaptureManager::GroupCaptureInstances(QorListValQorBaseUnknown_var iObjects, double iSpacing,
                                                          QorIVynGroupCapture_var& oGroup) {
  oGroup = nullptr;
  QorIVynGroupCaptureFactory_var factory(Self());
  if (VYN_NULL(factory, "NULL handler")) return E_UNEXPECTED;

  QorListValQorBaseUnknown_var instances;
  Layout layout;
  HRESULT result = S_OK;
  if (iObjects.Size() > 0) {
    HRESULT prepared = PrepareInstances(iObjects, instances);
    if (FAILED(prepared)) return prepared;
    HRESULT laidOut = LayOut(instances, layout);
    if (FAILED(laidOut)) return laidOut;
    result = laidOut;
  }

  QorIVynGroupCapture_var group;
  if (VYN_FAILED_HR(factory->CreateGroupCapture(group), "")) return E_UNEXPECTED;
  if (VYN_NULL(group, "NULL handler")) return E_UNEXPECTED;
  oGroup = group;

  if (const HRESULT built = BuildNodes(factory, group, instances, layout); built != S_OK) return built;
  bool placed = true;
  if (const HRESULT moved = PlaceFromFathers(instances, layout, iSpacing, placed); moved != S_OK) return moved;
  DropGroupCache();
  return placed ? result : E_UNEXPECTED;
}
