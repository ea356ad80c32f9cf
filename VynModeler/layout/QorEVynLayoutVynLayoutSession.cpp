/*
 * Holds the session state of a layout and tells the layout's viewers when the current sheet or
 * annotation set changes. Sheet instances and the annotation set are held by weak references, so
 * an object that is gone reads as null, or is skipped among the displayed sheets. The setters of
 * the current sheet and annotation set compare first, then store, and dispatch last, so a receiver
 * that asks the session already sees the new value. Displayed sheets, sheet state and display mode
 * change without a notification.
 */
#include "layout/QorEVynLayoutVynLayoutSession.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynEmbeddedLayoutLoader.h"

#include "QorIVynPresentedComponent.h"
#include "QorIVynSessionBagProvider.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "interfaces/QorIVynSheetsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutVynLayoutSession, TypeOfClass_DataExtension, QorIVynLayoutSession, "PCCMemVYNLayout")

// The creator configures the session's loader once the extension belongs to its layout.
extern "C" ExportedByVynModeler QorBaseUnknown* CreateBOAQorIVynLayoutSessionQorEVynLayoutVynLayoutSession(
    QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  QorBaseUnknown* extension = ToCreateBOA(iObject, iOuter, QorEVynLayoutVynLayoutSession::MetaObject(),
                                          IID_QorIVynLayoutSession, &QorEVynLayoutVynLayoutSession::CreateItself);
  if (extension) static_cast<QorEVynLayoutVynLayoutSession*>(extension)->ConfigureLoader();
  return extension;
}
VYN_REGISTER_EXTENSION_ENTRY(QorIVynLayoutSession, QorEVynLayoutVynLayoutSession,
                             CreateBOAQorIVynLayoutSessionQorEVynLayoutVynLayoutSession)

QorEVynLayoutVynLayoutSession::QorEVynLayoutVynLayoutSession() = default;
QorEVynLayoutVynLayoutSession::~QorEVynLayoutVynLayoutSession() = default;

void QorEVynLayoutVynLayoutSession::ConfigureLoader() {
  if (m_configured) return;
  m_configured = true;
  QorVynEmbeddedLayoutLoader::Configure(m_loader, GetImpl());
}

QorIVynSheetInstance_var QorEVynLayoutVynLayoutSession::GetCurrentSheet() {
  return QorIVynSheetInstance_var(m_currentSheet.Get());
}

void QorEVynLayoutVynLayoutSession::SetCurrentSheet(QorIVynSheetInstance_var iSheetInstance) {
  // Null equals an empty current sheet, so clearing twice sends nothing. A current sheet that has
  // been deleted reads as null too, and setting null after that neither resets the state nor
  // notifies.
  if (iSheetInstance == GetCurrentSheet()) return;
  m_currentSheet = iSheetInstance;
  m_sheetState = 0;

  // Only a bag given by the platform's session loads the sheet's content.
  QorIVynSessionBagProvider_var bagProvider(m_loader.GetImpl());
  // The call passes a bag but no sheet, and comes after the new sheet is stored. Its result is not
  // used, so the notification goes out whether or not the content could be loaded.
  if (bagProvider) m_loader.LoadVynSheet(bagProvider->GetSessionBag());

  QorBaseUnknown* layout = GetImpl();
  QorDbiModifyCurrentSheet modification(layout, iSheetInstance);
  QorZebVisuEventsToolbox::DispatchNotification(layout, modification);
}

void QorEVynLayoutVynLayoutSession::SetSheetState(int iState) { m_sheetState = iState; }

int QorEVynLayoutVynLayoutSession::GetSheetState() { return m_sheetState; }

QorIVynAnnotationSet_var QorEVynLayoutVynLayoutSession::GetCurrentAnnotationSet() {
  return QorIVynAnnotationSet_var(m_currentAnnotationSet.Get());
}

HRESULT QorEVynLayoutVynLayoutSession::SetCurrentAnnotationSet(QorIVynAnnotationSet_var iAnnotationSet) {
  if (iAnnotationSet == GetCurrentAnnotationSet()) return S_OK;
  QorBaseUnknown* layout = GetImpl();
  // Null is handled before the presentation test, which needs a set to ask.
  if (!iAnnotationSet) {
    m_currentAnnotationSet.Reset();
    QorDbiModifyCurrentAnnotationSet modification(layout);
    QorZebVisuEventsToolbox::DispatchNotification(layout, modification);
    return S_OK;
  }
  QorIVynPresentedComponent_var presented(iAnnotationSet);
  if (VYN_NULL(presented, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var presenting;
  QorOmbLifeCycleRootsBag bag;
  if (VYN_FAILED_HR(presented->GetPresentedComponents(presenting, bag), "")) return E_UNEXPECTED;
  if (presenting.Size() == 0) return E_FAIL;
  // Locate gives a position counted from 1, and 0 for an element not in the list. The member is
  // assigned only after this test, so a refused set leaves the current one in place.
  if (presenting.Locate(QorBaseUnknown_var(layout)) == 0) return E_FAIL;
  m_currentAnnotationSet = iAnnotationSet;
  QorDbiModifyCurrentAnnotationSet modification(layout);
  QorZebVisuEventsToolbox::DispatchNotification(layout, modification);
  return S_OK;
}

HRESULT QorEVynLayoutVynLayoutSession::GetDisplayedSheets(QorListValQorBaseUnknown_var& oSheetInstances) {
  oSheetInstances.RemoveAll();
  for (const QorBaseUnknown_WR& displayed : m_displayedSheets) {
    QorBaseUnknown_var sheetInstance = displayed.Get();
    // The dead entry stays in the member list and is passed over, with a check, at each call.
    if (VYN_NULL(sheetInstance, "NULL handler")) continue;
    oSheetInstances.Append(sheetInstance);
  }
  return S_OK;
}

HRESULT QorEVynLayoutVynLayoutSession::SetDisplayedSheets(const QorListValQorBaseUnknown_var& iSheetInstances) {
  // The old list goes before anything can fail: after E_UNEXPECTED nothing is displayed, and after
  // E_FAIL only the elements accepted before the stranger are.
  m_displayedSheets.RemoveAll();
  QorIVynSheetsContainer_var sheets(GetImpl());
  if (VYN_NULL(sheets, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var ofLayout = sheets->GetSheetInstances();
  for (const QorBaseUnknown_var& element : iSheetInstances) {
    if (VYN_NULL(element, "NULL handler")) continue;
    if (ofLayout.Locate(element) == 0) return E_FAIL;
    m_displayedSheets.Append(QorBaseUnknown_WR(element->GetImpl()));
  }
  return S_OK;
}

int QorEVynLayoutVynLayoutSession::GetDisplayMode() { return m_displayMode; }

HRESULT QorEVynLayoutVynLayoutSession::SetDisplayMode(const int& iMode) {
  // Any value is accepted as it stands.
  m_displayMode = iMode;
  return S_OK;
}
