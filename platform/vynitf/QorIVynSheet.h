// A sheet of the modeler: its size, orientation, frame mode and two further properties.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// The size of a sheet as it lies (width, height).
class QOR_OM_EXPORT QorVynSheetSize {
 public:
  QorVynSheetSize() = default;
  QorVynSheetSize(double iWidth, double iHeight) : width(iWidth), height(iHeight) {}
  double width = 0.0;
  double height = 0.0;
  friend bool operator==(const QorVynSheetSize& a, const QorVynSheetSize& b) {
    return a.width == b.width && a.height == b.height;
  }
};

#define QorIVynSheet_OPS(X)                                                                                     \
  /** position 1 */ X(QorVynSheetSize, GetSheetSize, (), ())                                                    \
  /** position 2 */ X(QorIVynSheet::Orientation, GetOrientation, (), ())                                        \
  /** position 3 */ X(HRESULT, SetOrientation, (const QorIVynSheet::Orientation& iOrientation), (iOrientation)) \
  /** position 4 */ X(QorIVynSheet::FrameMode, GetFrameMode, (), ())                                            \
  /** position 5 */ X(HRESULT, SetFrameMode, (const QorIVynSheet::FrameMode& iFrameMode), (iFrameMode))         \
  /** position 6 */ X(HRESULT, GetRealProperty, (double& oValue), (oValue))                                     \
  /** position 7 */ X(HRESULT, SetRealProperty, (double iValue), (iValue))                                      \
  /** position 8 */ X(HRESULT, GetTextProperty, (QorUnicodeString & oText), (oText))                            \
  /** position 9 */ X(HRESULT, SetTextProperty, (QorUnicodeString iText), (iText))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynSheet, QorBaseUnknown)
/// Orientation of a sheet: the core sheet's codes 0 and 1.
enum Orientation : int { Landscape = 0, Portrait = 1 };
/// Frame mode of a sheet: the core sheet's frame values 0 (frame shown) and 1 (frame hidden).
enum FrameMode : int { FrameShown = 0, FrameHidden = 1 };
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynSheet, QorBaseUnknown, QorIVynSheet_OPS)
