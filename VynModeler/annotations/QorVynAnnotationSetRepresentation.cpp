/*
 * Lists the representation instances under an annotation set and resolves a lone one to its
 * reference. List has to run first, since Single reads the entries it stored.
 */
#include "annotations/QorVynAnnotationSetRepresentation.h"

#include "QorIPLMNavReference.h"
#include "QorPLMTypes.h"
#include "frame/QorVynCheck.h"

QorVynAnnotationSetRepresentations::~QorVynAnnotationSetRepresentations() {
  for (QorIPLMNavEntity* entry : m_entries)
    if (entry) entry->Release();
  m_entries.RemoveAll();
}

HRESULT QorVynAnnotationSetRepresentations::List(QorBaseUnknown* annotationSet) {
  QorIPLMNavReference_var reference(annotationSet);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  const int kinds[] = {QorPLMCoreType::RepInstance};
  const int count = 1;
  if (VYN_FAILED_HR(reference->ListChildren(m_entries, count, kinds), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynAnnotationSetRepresentations::Single(QorIPLMNavRepInstance_var& oInstance,
                                                   QorIPLMNavRepReference_var& oReference) const {
  // The list counts from 1. With 0 or 2 entries the pointer stays null and the check on oInstance
  // refuses them.
  QorIPLMNavEntity* entry = m_entries.Size() == 1 ? m_entries[1] : nullptr;
  oInstance = entry;
  if (VYN_NULL(oInstance, "NULL handler")) return E_UNEXPECTED;
  QorIPLMNavRepReference* raw = nullptr;
  HRESULT hr = oInstance->GetRepReference(&raw);
  oReference = raw;
  // Released before hr is tested, so that a reference handed out along with a failure code does
  // not leak.
  if (raw) raw->Release();
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (VYN_NULL(oReference, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}
