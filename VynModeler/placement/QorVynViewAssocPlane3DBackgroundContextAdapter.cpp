/*
 * Serves the cut, selection and hide/show modes through one pair of methods, GetMode and SetMode,
 * which pick the cache, the store hook and the listener call from the Mode value. The hooks of the
 * deriving class are reached on the first read of a mode and on each real change. The context path
 * is kept apart from the modes, in memory only, and shares with them just the listener list.
 */
#include "placement/QorVynViewAssocPlane3DBackgroundContextAdapter.h"

#include "frame/QorVynCheck.h"
#include "placement/QorVynAssocPlaneModeOperations.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynViewAssocPlane3DBackgroundContextAdapter, TypeOfClass_Implementation,
                                 QorBaseUnknown, "QorNull")

QorVynViewAssocPlane3DBackgroundContextAdapter::QorVynViewAssocPlane3DBackgroundContextAdapter() = default;
QorVynViewAssocPlane3DBackgroundContextAdapter::~QorVynViewAssocPlane3DBackgroundContextAdapter() = default;

// Returns a reference, so callers update the member itself. The caches hold -1 for not read yet, 0
// for off and 1 for on. HideShow leaves the switch to reach the final return, which gives every
// path a result.
int& QorVynViewAssocPlane3DBackgroundContextAdapter::Cache(Mode iMode) {
  switch (iMode) {
    case Mode::Cut:
      return m_cutCache;
    case Mode::Selection:
      return m_selectionCache;
    case Mode::HideShow:
      break;
  }
  return m_hideShowCache;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::GetMode(Mode iMode, unsigned char& oValue) {
  int& cache = Cache(iMode);
  if (cache == -1) {
    HRESULT hr = E_UNEXPECTED;
    switch (iMode) {
      case Mode::Cut:
        hr = ReadCutMode(oValue);
        break;
      case Mode::Selection:
        hr = ReadSelectionMode(oValue);
        break;
      case Mode::HideShow:
        hr = ReadHideShowMode(oValue);
        break;
    }
    // After a failed read the cache stays at -1, so the next call asks the store again.
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    cache = oValue != 0 ? 1 : 0;
    return S_OK;
  }
  oValue = cache == 1 ? 1 : 0;
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::SetMode(Mode iMode, unsigned char iValue) {
  unsigned char current = 1;
  // The current value is needed for the comparison, so a mode that cannot be read cannot be set
  // either. With a cached 1, SetCutMode(0) reads 1, sees a difference, stores 0, sets the cache to
  // 0 and sends OnCutModeChanged with 0.
  if (VYN_FAILED_HR(GetMode(iMode, current), "")) return E_UNEXPECTED;
  if (iValue == current) return S_OK;
  HRESULT hr = E_UNEXPECTED;
  switch (iMode) {
    case Mode::Cut:
      hr = StoreCutMode(iValue);
      break;
    case Mode::Selection:
      hr = StoreSelectionMode(iValue);
      break;
    case Mode::HideShow:
      hr = StoreHideShowMode(iValue);
      break;
  }
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  // Updated after the store has succeeded and before the listeners are told, so a listener that
  // asks for the mode gets the new value.
  Cache(iMode) = iValue != 0 ? 1 : 0;
  QorVynModeChangedOperation::Call call = &QorIVynViewAssocPlaneListener::OnHideShowModeChanged;
  if (iMode == Mode::Cut)
    call = &QorIVynViewAssocPlaneListener::OnCutModeChanged;
  else if (iMode == Mode::Selection)
    call = &QorIVynViewAssocPlaneListener::OnSelectionModeChanged;
  QorVynModeChangedOperation operation(call, iValue);
  m_listeners.Notify(operation, 0);
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::SetContextPath(const QorPathElement& iPath) {
  m_contextPath.clear();
  // Path elements are numbered from 1 to GetSize() inclusive.
  for (int i = 1; i <= iPath.GetSize(); ++i) m_contextPath.emplace_back(iPath.GetElement(i));
  // Set even for an empty path, so GetContextPath can tell an empty path (S_OK) from one never
  // given (S_FALSE).
  m_hasContextPath = true;
  QorVynContextPathChangedOperation operation(iPath.Clone());
  m_listeners.Notify(operation, 0);
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::GetContextPath(QorPathElement& oPath) {
  if (!m_hasContextPath) return S_FALSE;
  oPath.RemoveAll();
  // Elements that have died are skipped and the rest keep their order: a path of three whose
  // middle element is gone comes back with two.
  for (const QorBaseUnknown_WR& element : m_contextPath)
    if (QorBaseUnknown_var living = element.Get()) oPath.AddChildElement(living);
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::SetCutMode(unsigned char iMode) {
  return SetMode(Mode::Cut, iMode);
}
HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::GetCutMode(unsigned char& oMode) {
  return GetMode(Mode::Cut, oMode);
}
HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::SetSelectionMode(unsigned char iMode) {
  return SetMode(Mode::Selection, iMode);
}
HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::GetSelectionMode(unsigned char& oMode) {
  return GetMode(Mode::Selection, oMode);
}
HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::SetHideShowMode(unsigned char iMode) {
  return SetMode(Mode::HideShow, iMode);
}
HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::GetHideShowMode(unsigned char& oMode) {
  return GetMode(Mode::HideShow, oMode);
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::AddListener(
    const QorIVynViewAssocPlaneListener_var& iListener) {
  if (VYN_FAILED_HR(m_listeners.AddObserver(iListener.Get()), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewAssocPlane3DBackgroundContextAdapter::RemoveListener(
    const QorIVynViewAssocPlaneListener_var& iListener) {
  if (VYN_FAILED_HR(m_listeners.RemoveObserver(iListener.Get()), "")) return E_UNEXPECTED;
  return S_OK;
}
