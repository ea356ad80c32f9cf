// Background activation of a sheet; its identifier also keys the modification that announces a change.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynSheetActivateBackground_OPS(X)                                                          \
  /** Sets the activation and tells the sheet's session; announces the change when iNotify is true. */ \
  X(HRESULT, SetActive, (bool iActive, bool iNotify), (iActive, iNotify))                              \
  /** True when the background is active. */                                                           \
  X(bool, IsActive, (), ())                                                                            \
  /** Stores the view mode. */                                                                         \
  X(HRESULT, SetViewMode, (int iViewMode), (iViewMode))                                                \
  /** The stored view mode. */                                                                         \
  X(HRESULT, GetViewMode, (int& oViewMode), (oViewMode))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSheetActivateBackground, QorBaseUnknown,
                      QorIVynSheetActivateBackground_OPS)
