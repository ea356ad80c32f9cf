// The paper format of a sheet as the drafting side sees it: read the format as an object, change it,
// read and change the orientation and the frame mode, read the size of the sheet as it lies.
//
// The orientation and the frame mode are numbered the other way round from the modeler's own
// sheet interface: orientation 0 is the turned (portrait) sheet, frame mode 1 the modeler's 0.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIRyxSheetFormat_OPS(X)                                                                \
  /* the current format, answered through QueryInterface with the given identifier; S_OK with */ \
  /* the out pointer untouched when the sheet has no format */                                   \
  X(HRESULT, GetSheetFormat, (const IID& iIID, void** oFormat), (iIID, oFormat))                 \
  /* applies a format object (one that the sheet's formats manager offers) */                    \
  X(HRESULT, SetSheetFormat, (QorBaseUnknown * iFormat), (iFormat))                              \
  X(HRESULT, SetSheetFormatByName, (const QorUnicodeString& iName), (iName))                     \
  X(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                \
  X(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                 \
  X(HRESULT, GetFrameMode, (unsigned char& oFrameMode), (oFrameMode))                            \
  X(HRESULT, SetFrameMode, (unsigned char iFrameMode), (iFrameMode))                             \
  X(HRESULT, GetSheetSize, (double& oWidth, double& oHeight), (oWidth, oHeight))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxSheetFormat, QorBaseUnknown, QorIRyxSheetFormat_OPS)

/// Orientations of QorIRyxSheetFormat::GetOrientation and SetOrientation (any value but QorRyxPortrait is
/// written as landscape).
enum QorRyxOrientation : int { QorRyxPortrait = 0, QorRyxLandscape = 1 };
/// Frame modes of QorIRyxSheetFormat::GetFrameMode and SetFrameMode (any value but QorRyxFrameShown is
/// written as hidden).
enum QorRyxFrameMode : unsigned char { QorRyxFrameHidden = 0, QorRyxFrameShown = 1 };
