// The core sheet: what the core library stores for a sheet.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

// Every setter has a failure switch of its name in QorCoreTestSwitches (E_FAIL, nothing written).
#define QorIVynCoreSheet_OPS(X)                                                                               \
  /** position 1: the sheet's stream object (its background view representation). */                          \
  X(QorBaseUnknown_var, GetStream, (), ())                                                                    \
  /** position 2: the sheet's stream instance (the single representation instance of its stream, a            \
      "PCCMemVYNBackgroundViewRepInstance"); null when none. */                                               \
  X(QorBaseUnknown_var, GetStreamInstance, (), ())                                                            \
  /** Orientation code: 0, or anything else for a turned sheet (width and height then exchange). */           \
  X(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                             \
  X(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                              \
  /** The only orientation the sheet may take when 0 or 1; any other value leaves it free (-1 by default). */ \
  X(HRESULT, GetFixedOrientation, (int& oFixedOrientation), (oFixedOrientation))                              \
  X(HRESULT, GetFrameValue, (int& oFrameValue), (oFrameValue))                                                \
  X(HRESULT, SetFrameValue, (int iFrameValue), (iFrameValue))                                                 \
  X(HRESULT, GetFormatName, (QorUnicodeString & oName), (oName))                                              \
  X(HRESULT, SetFormatName, (const QorUnicodeString& iName), (iName))                                         \
  /** The format's width and height as the format gives them (not turned). */                                 \
  X(HRESULT, GetFormatSize, (double& oWidth, double& oHeight), (oWidth, oHeight))                             \
  X(HRESULT, SetFormatSize, (double iWidth, double iHeight), (iWidth, iHeight))                               \
  X(HRESULT, GetCustomFormat, (bool& oCustom), (oCustom))                                                     \
  X(HRESULT, SetCustomFormat, (bool iCustom), (iCustom))                                                      \
  /** Copies the print area (four doubles) into ioArea: S_OK when one is defined, S_FALSE (nothing            \
      copied) when none; E_INVALIDARG for a null area. */                                                     \
  X(HRESULT, GetPrintArea, (double* ioArea), (ioArea))                                                        \
  /** Defines the print area from four doubles; E_INVALIDARG for a null area. */                              \
  X(HRESULT, SetPrintArea, (double* iArea), (iArea))                                                          \
  X(HRESULT, GetPrintAreaActivation, (bool& oActive), (oActive))                                              \
  X(HRESULT, SetPrintAreaActivation, (bool iActive), (iActive))                                               \
  X(HRESULT, GetRealProperty, (double& oValue), (oValue))                                                     \
  X(HRESULT, SetRealProperty, (double iValue), (iValue))                                                      \
  X(HRESULT, GetTextProperty, (QorUnicodeString & oText), (oText))                                            \
  X(HRESULT, SetTextProperty, (QorUnicodeString iText), (iText))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreSheet, QorBaseUnknown, QorIVynCoreSheet_OPS)
