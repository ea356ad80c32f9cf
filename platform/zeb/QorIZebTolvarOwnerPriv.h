// The private side of a Tolvar owner: the drawing infrastructure creates, stores, shows and hides
// the owner's Tolvar feature, and asks the owner where it lives and which links it may use.
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorOMClassKit.h"

#define QorIZebTolvarOwnerPriv_OPS(X)                                                              \
  /** position 1: the stored Tolvar feature; S_FALSE and null when there is none yet. */           \
  X(HRESULT, GetTolvar, (QorBaseUnknown_var & oTolvar), (oTolvar))                                 \
  /** position 2: the Tolvar feature, made and stored in the owner feature when there is none      \
      (S_OK when made, S_FALSE when it existed). */                                                \
  X(HRESULT, CreateAndStoreTolvar, (QorBaseUnknown_var & oTolvar), (oTolvar))                      \
  /** positions 3-5: prepares, shows and hides the display of the Tolvar. */                       \
  X(HRESULT, InitDisplayTolvar, (), ())                                                            \
  X(HRESULT, DisplayTolvar, (), ())                                                                \
  X(HRESULT, HideTolvar, (), ())                                                                   \
  /** position 6: true when the owner may use a link to what the descriptor designates. */         \
  X(bool, IsOwnerVODValid, (const PLMIOmbVirtualObjectDescriptor_var& iDescriptor), (iDescriptor)) \
  /** positions 7-10: the components that own, display, give the context of and hold the links of  \
      the Tolvar. */                                                                               \
  X(QorBaseUnknown_var, GetTolvarOwnerComponent, (), ())                                           \
  X(QorBaseUnknown_var, GetTolvarDisplayComponent, (), ())                                         \
  X(QorBaseUnknown_var, GetTolvarContextComponent, (), ())                                         \
  X(QorBaseUnknown_var, GetTolvarLinkComponent, (), ())                                            \
  /** position 11: the feature that holds the Tolvar. */                                           \
  X(QorBaseUnknown_var, GetTolvarOwnerFeature, (), ())                                             \
  /** position 12: the name of the Tolvar's external links. */                                     \
  X(const char*, GetExternalTolvarName, (), ())                                                    \
  /** position 13: the name under which the owner feature holds the Tolvar. */                     \
  X(const char*, GetTolvarName, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebTolvarOwnerPriv, QorBaseUnknown, QorIZebTolvarOwnerPriv_OPS)
