// The PLM client core tells a specialised entity (an object of a modeler) about the actions done on
// it: before and after deletions, synchronisations, breaks and replacements.
#pragma once

#include "QorOMClassKit.h"

/// Every operation answers S_OK when the entity has nothing to object; a failure is the entity's
/// refusal (for the "Before"/"Check" operations) or its report (for the "On"/"After" ones).
#define QorIPLMClientCoreInformSEOnAction_OPS(X)                                               \
  /** position 1: the entity is about to be deleted. */                                        \
  X(HRESULT, BeforeDelete, (), ())                                                             \
  /** position 2: may the entity be deleted while the context (a father, a session bag) is? */ \
  X(HRESULT, CheckBeforeDeleteInContext, (QorBaseUnknown * iContext), (iContext))              \
  /** position 3: the entity is being deleted. */                                              \
  X(HRESULT, OnDeleteAction, (), ())                                                           \
  /** position 4: the entity is about to be synchronised. */                                   \
  X(HRESULT, BeforeSynchronize, (), ())                                                        \
  /** position 5: the entity is about to be synchronised with the given object. */             \
  X(HRESULT, BeforeSynchronize, (QorBaseUnknown * iWith), (iWith))                             \
  /** position 6: a link of the entity is about to be broken. */                               \
  X(HRESULT, BeforeBreak, (), ())                                                              \
  /** position 7: the entity's link to the given object is about to be broken. */              \
  X(HRESULT, BeforeBreak, (QorBaseUnknown * iLinked), (iLinked))                               \
  /** position 8: the entity has replaced the given object. */                                 \
  X(HRESULT, AfterReplace, (QorBaseUnknown * iReplaced), (iReplaced))                          \
  /** position 9: the entity is about to replace the given object. */                          \
  X(HRESULT, BeforeReplace, (QorBaseUnknown * iReplaced), (iReplaced))                         \
  /** position 10: an action of the client core was done on the entity. */                     \
  X(HRESULT, OnEntityAction, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreInformSEOnAction, QorBaseUnknown,
                      QorIPLMClientCoreInformSEOnAction_OPS)
