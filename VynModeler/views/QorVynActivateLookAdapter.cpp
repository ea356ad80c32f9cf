/*
 * Redirects the activate look of an instance to its reference, while other objects use the flag
 * held in the extension; ReferenceLook makes that choice for both the setter and the getter.
 */
#include "views/QorVynActivateLookAdapter.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynActivateLookAdapter, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorVynActivateLookAdapter::QorVynActivateLookAdapter() = default;
QorVynActivateLookAdapter::~QorVynActivateLookAdapter() = default;

QorIVynActivateLook_var QorVynActivateLookAdapter::ReferenceLook(bool& oIsInstance) {
  QorIVynPLMInstance_var instance(GetImpl());
  // Told apart from the returned handle, because a null handle alone could mean a non-instance or
  // a reference that does not answer.
  oIsInstance = !!instance;
  if (!instance) return QorIVynActivateLook_var();
  return QorIVynActivateLook_var(instance->GetReference());
}

void QorVynActivateLookAdapter::SetActivateLook(unsigned char iFlag) {
  bool isInstance = false;
  QorIVynActivateLook_var reference = ReferenceLook(isInstance);
  if (!isInstance) {
    m_flag = iFlag;
    return;
  }
  if (reference) reference->SetActivateLook(iFlag);
}

unsigned char QorVynActivateLookAdapter::GetActivateLook() {
  bool isInstance = false;
  QorIVynActivateLook_var reference = ReferenceLook(isInstance);
  // For an instance whose reference does not answer this reads 0, since SetActivateLook does not
  // write m_flag on an instance.
  return reference ? reference->GetActivateLook() : m_flag;
}
