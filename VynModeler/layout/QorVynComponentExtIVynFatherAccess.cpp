/*
 * Gives the view an instance refers to and the object above it, both read through the instance's
 * PLM interface at each call. Nothing is stored between calls, and each answer is null when a step
 * is missing.
 */
#include "layout/QorVynComponentExtIVynFatherAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynComponentExtIVynFatherAccess, TypeOfClass_StatelessExtension, QorIVynFatherAccess,
                    "PCCMemVYNCaptureInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIVynFatherAccess, QorVynComponentExtIVynFatherAccess)

QorVynComponentExtIVynFatherAccess::QorVynComponentExtIVynFatherAccess() = default;
QorVynComponentExtIVynFatherAccess::~QorVynComponentExtIVynFatherAccess() = default;

QorIVynView_var QorVynComponentExtIVynFatherAccess::GetReferenceView() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVynView_var();
  // The conversion is left unchecked because the class also serves MBD view instances, whose
  // reference need not answer QorIVynView; callers have to test the handle.
  return QorIVynView_var(instance->GetReference());
}

QorBaseUnknown_var QorVynComponentExtIVynFatherAccess::GetFather() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var father = instance->GetFather();
  if (VYN_NULL(father, "NULL handler")) return QorBaseUnknown_var();
  return father;
}
