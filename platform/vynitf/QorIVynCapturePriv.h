// The private side of a capture: the six operations of QorIVynCapture and one private operation.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "VynViewType.h"

#define QorIVynCapturePriv_OPS(X)                                                                             \
  X(VynViewType, GetViewType, (), ())                                                                         \
  X(HRESULT, SetViewType, (VynViewType & iCode), (iCode))                                                     \
  X(HRESULT, Get2DContentObject, (QorBaseUnknown_var & oObject), (oObject))                                   \
  X(HRESULT, GetProductDisplay, (bool& ioDisplay), (ioDisplay))                                               \
  X(HRESULT, GetViewText, (QorBaseUnknown_var & oViewText), (oViewText))                                      \
  X(HRESULT, ListCallouts, (QorListValQorBaseUnknown_var & oCallouts), (oCallouts))                           \
  /** position 7: the support planes driven by an element (and a second element or null). */                  \
  X(HRESULT, CreateDrivenSupportPlanes,                                                                       \
    (QorBaseUnknown_var iElement, QorBaseUnknown_var iSecondElement, QorListValQorBaseUnknown_var & oPlanes), \
    (iElement, iSecondElement, oPlanes))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCapturePriv, QorBaseUnknown, QorIVynCapturePriv_OPS)
