/*
 * Records what an authoring call makes and, on destruction, removes whatever is still recorded,
 * each object by the routine for its kind.
 */
#include "integration/QorVynAuthoringUndo.h"

#include "factories/QorVynFactoriesCleanup.h"

#include "QorZebProtectedServices.h"

QorVynAuthoringUndo::~QorVynAuthoringUndo() {
  // Latest first: instances the call made go before the references they instantiate.
  for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
    // References and instances go through the factories' cleanup, features through DeleteSpec.
    switch (it->first) {
      case kReference:
        QorVynFactoriesCleanup::RemoveBuiltReference(it->second);
        break;
      case kInstance:
        QorVynFactoriesCleanup::RemoveBuiltInstance(it->second);
        break;
      case kFeature:
        QorZebProtectedServices::DeleteSpec(it->second);
        break;
    }
  }
}

// Null is ignored here and in the two methods below, so the destructor only meets real objects.
void QorVynAuthoringUndo::Reference(QorBaseUnknown* iReference) {
  if (iReference) m_made.emplace_back(kReference, QorBaseUnknown_var(iReference));
}
void QorVynAuthoringUndo::Instance(QorBaseUnknown* iInstance) {
  if (iInstance) m_made.emplace_back(kInstance, QorBaseUnknown_var(iInstance));
}
void QorVynAuthoringUndo::Feature(QorBaseUnknown* iFeature) {
  if (iFeature) m_made.emplace_back(kFeature, QorBaseUnknown_var(iFeature));
}
