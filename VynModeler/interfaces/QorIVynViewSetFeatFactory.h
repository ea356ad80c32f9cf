// Makes and finds the view-set features of a capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynPrimaryViewSet.h"

#define QorIVynViewSetFeatFactory_OPS(X)                                                                  \
  /** The capture's own view-set feature, or a null handle; always S_OK. */                               \
  X(HRESULT, GetPrimaryViewSet, (QorBaseUnknown_var & oViewSet), (oViewSet))                              \
  /** Removes the capture's view-set links. */                                                            \
  X(HRESULT, RemoveViewSetLinks, (), ())                                                                  \
  /** Makes a linked view set; S_FALSE when one exists, -10050 when a starter of another kind is held. */ \
  X(HRESULT, CreateLinkedViewSet, (QorIVynLinkedViewSet_var & oLinkedViewSet), (oLinkedViewSet))          \
  /** Makes a primary view set. */                                                                        \
  X(HRESULT, CreatePrimaryViewSet, (QorIVynPrimaryViewSet_var & oPrimaryViewSet), (oPrimaryViewSet))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewSetFeatFactory, QorBaseUnknown, QorIVynViewSetFeatFactory_OPS)
