// The print engine's settings: lists of numbers, the visualisation part of print parameters (image
// numbers, render mode), paper forms and margins, and the process-wide print properties.
#pragma once

#include "QorOMHandle.h"

#include <initializer_list>
#include <vector>

/// A list of integers indexed from 1, as the print engine hands lists around.
class QOR_OM_EXPORT QorRawCollint {
 public:
  QorRawCollint() = default;
  QorRawCollint(std::initializer_list<int> iValues) : m_values(iValues) {}
  int Size() const { return static_cast<int>(m_values.size()); }
  void Append(int iValue) { m_values.push_back(iValue); }
  void RemoveAll() { m_values.clear(); }
  /// 1..Size(); 0 outside.
  int operator[](int iIndex) const {
    return iIndex < 1 || iIndex > Size() ? 0 : m_values[static_cast<std::size_t>(iIndex - 1)];
  }

 private:
  std::vector<int> m_values;
};

/// The visualisation part of print parameters.
class QOR_OM_EXPORT QorPrintVisuParameters {
 public:
  /// The 1-based numbers of the images wanted; a single entry -1 asks for all (the default).
  void GetImageNumList(QorRawCollint& oNumbers) const { oNumbers = m_numbers; }
  void SetImageNumList(const QorRawCollint& iNumbers) { m_numbers = iNumbers; }
  /// The print render mode (0 until set; kHiddenLinesRemoved asks for hidden lines removed).
  static constexpr int kHiddenLinesRemoved = 4;
  void SetPrintRenderMode(int iMode) { m_renderMode = iMode; }
  int GetPrintRenderMode() const { return m_renderMode; }

 private:
  QorRawCollint m_numbers{-1};
  int m_renderMode = 0;
};

/// A paper form: its size in the unit given (0: millimetres).
class QOR_OM_EXPORT QorPrintForm {
 public:
  void SetSize(float iWidth, float iHeight, int iUnit) {
    m_width = iWidth;
    m_height = iHeight;
    m_unit = iUnit;
  }
  float GetWidth() const { return m_width; }
  float GetHeight() const { return m_height; }
  int GetUnit() const { return m_unit; }

 private:
  float m_width = 210.0f;
  float m_height = 297.0f;
  int m_unit = 0;
};

/// Margins of a page in millimetres.
struct QOR_OM_EXPORT QorPrintMargins {
  float left = 10.0f, top = 10.0f, right = 10.0f, bottom = 10.0f;
  friend bool operator==(const QorPrintMargins& a, const QorPrintMargins& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

/// The print engine's properties for the whole process.
class QOR_OM_EXPORT QorPrintPropertiesManager {
 public:
  /// The ratio of stroke-font texts in prints (1.0 until set); the drafting standards give theirs
  /// as "General.StrokeFontPrintRatio".
  static void SetStrokeFontPrintRatio(double iRatio);
  static double GetStrokeFontPrintRatio();
  /// Number of SetStrokeFontPrintRatio calls since the process started (tests).
  static long GetStrokeFontPrintRatioSets();
};
