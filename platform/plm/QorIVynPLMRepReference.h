// The modeler's PLM view of a representation reference.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynPLMRepReference_OPS(X)                                                                   \
  /** position 1: 1 when the representation's content is loaded. */                                     \
  X(int, IsLoaded, (), ())                                                                              \
  /** position 2: prepares the representation for a use given by the caller; the value is kept          \
      (QorPLMComponent::LastPreparation). Failure switch: QorPLMTestSwitches::PrepareRepresentation. */ \
  X(HRESULT, PrepareRepresentation, (int iMode), (iMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPLMRepReference, QorBaseUnknown, QorIVynPLMRepReference_OPS)
