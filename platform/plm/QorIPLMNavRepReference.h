// The platform's PLM navigation: a representation reference.
#pragma once

#include "QorIPLMNavRepInstance.h"
#include "QorPLMTypes.h"

#define QorIPLMNavRepReference_OPS(X)                                                                         \
  /** position 1: the representation instances. */                                                            \
  X(HRESULT, ListRepInstances, (QorListPtrQorIPLMNavRepInstance & oInstances), (oInstances))                  \
  /** position 2: the feature container of the description, asked for an interface. */                        \
  X(HRESULT, GetFeatContainerInterface, (const VynFeatContInfo& iContainer, const IID& iIID, void** oObject), \
    (iContainer, iIID, oObject))                                                                              \
  /** position 3: prepares the representation (passed to QorIVynPLMRepReference position 2). */               \
  X(HRESULT, PrepareRepresentation, (int iMode), (iMode))                                                     \
  /** position 4: 1 for a shape representation, else 0. */                                                    \
  X(int, IsShapeRepresentation, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavRepReference, QorBaseUnknown, QorIPLMNavRepReference_OPS)
