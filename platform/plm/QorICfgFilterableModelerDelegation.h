// How the configuration filters of the PLM services clone a modeler's object: the modeler performs
// the clones and names the modeler key under which a component is cloned.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorICfgFilterableModelerDelegation_OPS(X)                                                             \
  /** Makes a clone of the object; the output holds it (null when none is made). */                           \
  X(HRESULT, PerformClone, (QorBaseUnknown * iObject, QorBaseUnknown_var & oClone), (iObject, oClone))        \
  /** Makes a logical clone of the object; the output holds it (null when none is made). */                   \
  X(HRESULT, PerformLogicalClone, (QorBaseUnknown * iObject, QorBaseUnknown_var & oClone), (iObject, oClone)) \
  /** Completes a clone after every object was cloned. */                                                     \
  X(HRESULT, AfterClone, (QorBaseUnknown * iOriginal, QorBaseUnknown * iClone), (iOriginal, iClone))          \
  /** Completes a logical clone after every object was cloned. */                                             \
  X(HRESULT, AfterLogicalClone, (QorBaseUnknown * iOriginal, QorBaseUnknown * iClone), (iOriginal, iClone))   \
  /** The modeler key under which the component is cloned. */                                                 \
  X(HRESULT, GetModelerKey, (QorBaseUnknown * iComponent, QorUnicodeString & oKey), (iComponent, oKey))       \
  /** The modeler key of components that have none of their own. */                                           \
  X(HRESULT, GetDefaultModelerKey, (QorUnicodeString & oKey), (oKey))                                         \
  /** The PLM type that the delegation speaks for. */                                                         \
  X(HRESULT, GetTypeSpecification, (QorUnicodeString & oType), (oType))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorICfgFilterableModelerDelegation, QorBaseUnknown,
                      QorICfgFilterableModelerDelegation_OPS)
