/*
 * Creates one instance of a given geometry under a given parent, wires it and announces the change
 * of the parent. The constructor binds both objects, and a missing one surfaces again as a null
 * result at build time. An instance that fails after its creation is removed before null is
 * returned.
 */
#include "factories/QorVynSupplementalGeometryInstanceFactory.h"

#include "QorZebModelerUndoRedoServices.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "factories/QorVynInstFactoryWiring.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSupplementalGeometryInstanceFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSupplementalGeometryInstanceFactory, TypeOfClass_Implementation,
                                 QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynSupplementalGeometryInstanceFactory, QorVynSupplementalGeometryInstanceFactory)

QorVynSupplementalGeometryInstanceFactory::QorVynSupplementalGeometryInstanceFactory(QorBaseUnknown* iReference,
                                                                                     QorBaseUnknown* iParent)
    : m_coreFactory(new QorVynCoreSupplementalGeometryInstanceFactory(iReference, iParent)) {
  if (!iReference) VYN_FAILED_BOOL("Illegal argument");
  if (!iParent) {
    VYN_FAILED_BOOL("Illegal argument");
  } else {
    // Stays null when no parent was given, which makes every later build end in the removal branch
    // or earlier.
    m_parent = iParent->GetImpl();
  }
}

QorVynSupplementalGeometryInstanceFactory::~QorVynSupplementalGeometryInstanceFactory() = default;

QorZebCoreFactory* QorVynSupplementalGeometryInstanceFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorBaseUnknown_var QorVynSupplementalGeometryInstanceFactory::BuildVynSupplementalGeometryInstance() {
  if (VYN_NULL(m_coreFactory, "NULL handler")) return nullptr;
  if (VYN_NULL(m_coreFactory->GetReference(), "NULL handler")) return nullptr;
  QorBaseUnknown_var instance = Build();
  if (VYN_NULL(instance, "NULL handler")) return nullptr;
  // Wiring is tried first, so a missing parent is noticed only once the instance exists. That is
  // why both failures share the removal.
  if (FAILED(QorVynInstFactoryWiring::WireToReferenceAndFather(instance)) || VYN_NULL(m_parent, "NULL handler")) {
    QorVynFactoriesCleanup::RemoveBuiltInstance(instance);
    return nullptr;
  }
  // Sent last, so the parent is not reported as modified for an instance that was removed.
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(m_parent);
  return instance;
}
