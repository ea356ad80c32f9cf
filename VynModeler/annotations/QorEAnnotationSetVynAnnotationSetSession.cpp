/*
 * Keeps which capture, MBD views and layout of an annotation set are current, together with two
 * display modes. A setter for an object compares it with the current one, checks that it belongs
 * to the set, and only then stores a weak reference to its implementation, so a refused call
 * leaves the old state in place. Layout and mode changes are then dispatched to the set as
 * modifications; a capture change is dispatched only when the view connect setting is on, and MBD
 * views change silently.
 */
#include "annotations/QorEAnnotationSetVynAnnotationSetSession.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynViewConnectSetting.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIVynAnnotationSet.h"
#include "QorIVynPresentedComponent.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEAnnotationSetVynAnnotationSetSession, TypeOfClass_DataExtension, QorIVynAnnotationSetSession,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynAnnotationSetSession, QorEAnnotationSetVynAnnotationSetSession)

namespace {
// Reduces a handle to its implementation, the common ground on which objects are compared and
// stored; null stays null.
QorBaseUnknown* ImplOf(QorBaseUnknown* iObject) { return iObject ? iObject->GetImpl() : nullptr; }

/// One object for both (two nulls are the same): handles of one component may be different
/// interface pointers (a capture answers through a tie).
bool Same(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) { return ImplOf(iFirst) == ImplOf(iSecond); }

// Null elements are skipped, so a null object is never found, not even in a list that contains
// nulls.
bool Holds(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  for (const QorBaseUnknown_var& element : iList)
    if (element && Same(element, iObject)) return true;
  return false;
}

void TellAnnotationSet(QorBaseUnknown* iCapture, const QorBaseUnknown_var& iAnnotationSet) {
  // A null capture, or one without this interface, gives an empty handle and is passed over, so
  // callers need not check first.
  VYNIVisuAccess_var visu(iCapture);
  if (visu) visu->SetAnnotationSet(iAnnotationSet);  // its result is not the session's business
}
}  // namespace

QorEAnnotationSetVynAnnotationSetSession::QorEAnnotationSetVynAnnotationSetSession() = default;
QorEAnnotationSetVynAnnotationSetSession::~QorEAnnotationSetVynAnnotationSetSession() = default;

QorIVynCapture_var QorEAnnotationSetVynAnnotationSetSession::GetCurrentCapture() {
  // Only the implementation is stored, so each call asks it for the capture interface again.
  return QorIVynCapture_var(m_currentCapture.Get());
}

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetCurrentCapture(QorIVynCapture_var iCapture) {
  if (Same(iCapture, GetCurrentCapture())) return S_OK;
  QorBaseUnknown* annotationSet = GetImpl();
  QorIVynAnnotationSet_var set(annotationSet);
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  // Read once before the change: the same list serves for the membership check and for telling the
  // captures afterwards.
  QorListValQorBaseUnknown_var captures = set->GetCaptures();
  if (iCapture && !Holds(captures, iCapture)) return E_FAIL;

  if (iCapture)
    m_currentCapture = QorBaseUnknown_WR(ImplOf(iCapture));
  else
    m_currentCapture.Reset();

  const QorBaseUnknown_var setHandle(annotationSet);
  // When the current capture is being cleared this call does nothing, but the loop below still
  // tells the captures of the set. A new capture is told here first and again in the loop, as it
  // is one of them.
  TellAnnotationSet(iCapture, setHandle);
  for (const QorBaseUnknown_var& capture : captures) TellAnnotationSet(capture, setHandle);

  if (GetViewConnectSetting() != 0) {
    // Built after the new capture is stored, so whoever receives it and asks for the current
    // capture gets the new one.
    QorDbiModifyCurrentCapture modification(annotationSet, iCapture);
    QorZebVisuEventsToolbox::DispatchNotification(annotationSet, modification);
  }
  return S_OK;
}

QorIMBDView_var QorEAnnotationSetVynAnnotationSetSession::GetCurrentMBDView() {
  return QorIMBDView_var(m_currentMBDView.Get());
}

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetCurrentMBDView(QorIMBDView_var iView) {
  return SetMBDView(m_currentMBDView, iView);
}

QorIMBDView_var QorEAnnotationSetVynAnnotationSetSession::GetSecondCurrentMBDView() {
  return QorIMBDView_var(m_secondCurrentMBDView.Get());
}

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetSecondCurrentMBDView(QorIMBDView_var iView) {
  return SetMBDView(m_secondCurrentMBDView, iView);
}

// Shared by both current views; the caller passes the member to change, so the two are checked and
// stored independently.
HRESULT QorEAnnotationSetVynAnnotationSetSession::SetMBDView(QorBaseUnknown_WR& ioStored,
                                                             const QorIMBDView_var& iView) {
  QorBaseUnknown_var stored = ioStored.Get();
  // Null while nothing is stored counts as the same and gives S_OK; null while a view is stored
  // goes on and is refused below.
  if (Same(iView, QorIMBDView_var(stored))) return S_OK;
  QorIVynAnnotationSet_var set(GetImpl());
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  // A current MBD view cannot be cleared here: null is refused like a view of another set.
  if (!iView || !Holds(set->GetMBDViews(), iView)) return E_FAIL;
  ioStored = QorBaseUnknown_WR(ImplOf(iView));
  return S_OK;
}

QorIVynLayout_var QorEAnnotationSetVynAnnotationSetSession::GetCurrentLayout() {
  return QorIVynLayout_var(m_currentLayout.Get());
}

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetCurrentLayout(QorIVynLayout_var iLayout) {
  // Null asks for the first presenting layout, so it is never "the layout already current": with
  // none current, answering S_OK at once would leave the set without a current layout.
  if (iLayout && Same(iLayout, GetCurrentLayout())) return S_OK;
  QorBaseUnknown* annotationSet = GetImpl();
  QorIVynPresentedComponent_var presented(annotationSet);
  if (VYN_NULL(presented, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var presenting;
  {
    // The block ends the bag's life as soon as the layouts are listed; only the list is needed
    // afterwards.
    QorOmbLifeCycleRootsBag bag;
    if (VYN_FAILED_HR(presented->GetPresentedComponents(presenting, bag), "")) return E_UNEXPECTED;
  }
  // This check also protects the access to the first element below when null was passed.
  if (presenting.Size() == 0) return E_FAIL;
  if (iLayout && !Holds(presenting, iLayout)) return E_FAIL;

  // Lists are numbered from 1, so presenting[1] is the first layout. With layouts A and B
  // presenting the set, null selects A even if B is current.
  QorBaseUnknown* current = iLayout ? ImplOf(iLayout) : ImplOf(presenting[1]);
  m_currentLayout = QorBaseUnknown_WR(current);
  QorDbiModifyCurrentLayout modification(annotationSet, current);
  QorZebVisuEventsToolbox::DispatchNotification(annotationSet, modification);
  return S_OK;
}

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetVisuMode(const int& iMode) {
  // Stored before the dispatch, so a receiver that calls GetVisuMode() reads the new mode. The
  // value is taken as it comes, without a range check.
  m_visuMode = iMode;
  QorBaseUnknown* annotationSet = GetImpl();
  QorDbiModifyVisuMode modification(annotationSet, iMode);
  QorZebVisuEventsToolbox::DispatchNotification(annotationSet, modification);
  return S_OK;
}

int QorEAnnotationSetVynAnnotationSetSession::GetVisuMode() { return m_visuMode; }

HRESULT QorEAnnotationSetVynAnnotationSetSession::SetGhostMode(const int& iMode) {
  m_ghostMode = iMode;
  QorBaseUnknown* annotationSet = GetImpl();
  // Unlike a capture change, this is sent whatever the view connect setting says.
  QorDbiModifyGhostMode modification(annotationSet, iMode);
  QorZebVisuEventsToolbox::DispatchNotification(annotationSet, modification);
  return S_OK;
}

int QorEAnnotationSetVynAnnotationSetSession::GetGhostMode() { return m_ghostMode; }
