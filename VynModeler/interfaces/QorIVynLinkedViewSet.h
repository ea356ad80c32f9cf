// The view set of a capture that follows the primary view set of another capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISpecAttrKey.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorOMClassKit.h"

#define QorIVynLinkedViewSet_OPS(X)                                                                           \
  /** Links to the primary view set of the target (view-set feature, descriptor, capture, instance, view). */ \
  X(HRESULT, LinkToPrimaryViewSet, (const QorBaseUnknown_var& iTarget), (iTarget))                            \
  /** Removes the link; S_OK also when there was none. */                                                     \
  X(HRESULT, RemoveLink, (), ())                                                                              \
  /** The capture of the linked primary view set; S_FALSE with a null handle when nothing is linked. */       \
  X(HRESULT, GetLinkedCapture, (QorIVynCapture_var & oCapture), (oCapture))                                   \
  /** The linked primary view-set feature; S_FALSE with a null handle when nothing is linked. */              \
  X(HRESULT, GetPrimaryViewSet, (QorISpecObject_var & oPrimaryViewSet), (oPrimaryViewSet))                    \
  /** Brings the stored link up to date with what it designates. */                                           \
  X(HRESULT, SynchronizeLink, (), ())                                                                         \
  /** Places the follower again when the synchronised attribute is the link; the int is not used. */          \
  X(HRESULT, Synchronize, (QorISpecAttrKey * iKey, int iUnused), (iKey, iUnused))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynLinkedViewSet, QorBaseUnknown, QorIVynLinkedViewSet_OPS)
