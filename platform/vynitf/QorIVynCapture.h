// A capture: its view type and four further operations, answered on captures by the library and on
// a capture's core view feature by the core library.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "VynViewType.h"

#define QorIVynCapture_OPS(X)                                                                          \
  /** position 1: the view-type code. */                                                               \
  X(VynViewType, GetViewType, (), ())                                                                  \
  /** position 2: sets the view-type code. */                                                          \
  X(HRESULT, SetViewType, (VynViewType & iCode), (iCode))                                              \
  /** position 3: the object whose 2D representation is the capture's 2D content (S_OK when given). */ \
  X(HRESULT, Get2DContentObject, (QorBaseUnknown_var & oObject), (oObject))                            \
  /** position 4: whether the capture shows its annotated product (callers preset true); also read as  \
      the capture's view-filter flag. */                                                               \
  X(HRESULT, GetProductDisplay, (bool& ioDisplay), (ioDisplay))                                        \
  /** position 5: the capture's view text. */                                                          \
  X(HRESULT, GetViewText, (QorBaseUnknown_var & oViewText), (oViewText))                               \
  /** position 6: the capture's callouts. */                                                           \
  X(HRESULT, ListCallouts, (QorListValQorBaseUnknown_var & oCallouts), (oCallouts))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynCapture, QorBaseUnknown)
/// The view-filter flag is the product-display flag (position 4).
HRESULT GetViewFilterFlag(bool& ioFlag) { return GetProductDisplay(ioFlag); }
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynCapture, QorBaseUnknown, QorIVynCapture_OPS)
