#include "layout/QorEVynSheetVynSheetSession.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentedComponent.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetVynSheetSession, TypeOfClass_DataExtension, QorIVynSheetSession, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynSheetSession, QorEVynSheetVynSheetSession)

QorEVynSheetVynSheetSession::QorEVynSheetVynSheetSession() = default;
QorEVynSheetVynSheetSession::~QorEVynSheetVynSheetSession() = default;

HRESULT QorEVynSheetVynSheetSession::SetBackgroundActive(unsigned char iActive) {
  m_backgroundActive = iActive;
  return S_OK;
}

unsigned char QorEVynSheetVynSheetSession::IsBackgroundActive() { return m_backgroundActive; }

QorIVynAnnotationSet_var QorEVynSheetVynSheetSession::GetCurrentAnnotationSet() {
  return QorIVynAnnotationSet_var(m_currentAnnotationSet.Get());
}

namespace {
bool Holds(const QorListValQorBaseUnknown_var& iComponents, QorBaseUnknown* iComponent) {
  for (const QorBaseUnknown_var& held : iComponents)
    if (held.Get() == iComponent->GetImpl()) return true;
  return false;
}
}  // namespace

HRESULT QorEVynSheetVynSheetSession::SetCurrentAnnotationSet(QorIVynAnnotationSet_var iAnnotationSet) {
  if (iAnnotationSet == GetCurrentAnnotationSet()) return S_OK;
  if (!iAnnotationSet) {
    m_currentAnnotationSet.Reset();
    return S_OK;
  }

  // The layouts that hold this sheet: the fathers of its instances, each once.
  QorIVynPLMReference_var sheet(GetImpl());
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(sheet->ListInstances(instances), "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var fathers;
  for (const QorBaseUnknown_var& element : instances) {
    QorIVynPLMInstance_var instance(element);
    if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
    QorIVynPLMReference_var father(instance->GetFather());
    if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;
    if (!Holds(fathers, father)) fathers.Append(QorBaseUnknown_var(father->GetImpl()));
  }

  // The layouts that present the set, in its order; the first that holds the sheet is taken.
  QorIVynPresentedComponent_var presented(iAnnotationSet);
  if (VYN_NULL(presented, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var presenting;
  QorOmbLifeCycleRootsBag bag;
  if (VYN_FAILED_HR(presented->GetPresentedComponents(presenting, bag), "")) return E_UNEXPECTED;
  if (presenting.Size() == 0) return E_FAIL;
  QorBaseUnknown_var layout;
  for (const QorBaseUnknown_var& element : presenting) {
    QorIVynPLMReference_var reference(element);
    if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
    if (Holds(fathers, reference)) {
      layout = element;
      break;
    }
  }
  QorIVynLayoutSession_var layoutSession(layout);
  if (!layoutSession) return E_FAIL;

  if (VYN_FAILED_HR(layoutSession->SetCurrentAnnotationSet(iAnnotationSet), "")) return E_UNEXPECTED;
  QorIVynAnnotationSetSession_var setSession(iAnnotationSet);
  if (VYN_NULL(setSession, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(setSession->SetCurrentLayout(QorIVynLayout_var(layout)), "")) return E_UNEXPECTED;
  m_currentAnnotationSet = iAnnotationSet;
  return S_OK;
}
