// Clipping filters of the scene graph: a curve clipping filter cuts along sampled curves swept along
// a normal; a plane clipping filter cuts by up to two planes.
#pragma once

#include "QorVisFilter.h"

#include <vector>

class QOR_OM_EXPORT QorVisCurveClippingFilter : public QorVisFilter {
 public:
  /// A new filter copying the arrays: iCurveCount curves of iPointCounts[i] points each (3 floats a
  /// point), the normal (3 floats), the closing flag and the mode. Null for no curve, a curve of no
  /// point or a null array.
  static QorVisCurveClippingFilter* Create(unsigned int iCurveCount, const unsigned int* iPointCounts,
                                           const float* iPoints, const float* iNormal, bool iClosed,
                                           unsigned int iMode);
  int GetCurveCount() const { return static_cast<int>(m_counts.size()); }
  int GetPointCount(int iCurve) const { return static_cast<int>(m_counts.at(iCurve - 1)); }
  /// The points of every curve, 3 floats each.
  const std::vector<float>& GetPoints() const { return m_points; }
  const float* GetNormal() const { return m_normal; }
  bool IsClosed() const { return m_closed; }
  unsigned int GetMode() const { return m_mode; }
  /// "curve clipping mode M: N points from (x, y, z) to (x, y, z), normal (x, y, z)".
  std::string Describe() const override;

 private:
  QorVisCurveClippingFilter() = default;
  ~QorVisCurveClippingFilter() override = default;
  std::vector<unsigned int> m_counts;
  std::vector<float> m_points;
  float m_normal[3] = {0, 0, 0};
  bool m_closed = false;
  unsigned int m_mode = 0;
};

class QOR_OM_EXPORT QorVisClippingFilter : public QorVisFilter {
 public:
  /// A new filter of iCount planes (0..2): points and normals 3 floats a plane, two flags a plane in
  /// each flag array, and the mode. Null for a count outside 0..2 or a null array.
  static QorVisClippingFilter* Create(int iCount, const float* iPoints, const float* iNormals, const int* iFirstFlags,
                                      const int* iSecondFlags, unsigned int iMode);
  /// Replaces the planes, their flags and the mode, the arrays read as Create reads them;
  /// E_INVALIDARG (nothing changed) for a count outside 0..2 or a null array.
  HRESULT SetClippingPlane(int iCount, const float* iPoints, const float* iNormals, const int* iFirstFlags,
                           const int* iSecondFlags, unsigned int iMode);
  int GetPlaneCount() const { return m_count; }
  const float* GetPoints() const { return m_points; }
  const float* GetNormals() const { return m_normals; }
  const int* GetFirstFlags() const { return m_first; }
  const int* GetSecondFlags() const { return m_second; }
  unsigned int GetMode() const { return m_mode; }
  std::string Describe() const override;

 private:
  QorVisClippingFilter() = default;
  ~QorVisClippingFilter() override = default;
  int m_count = 0;
  float m_points[6] = {};
  float m_normals[6] = {};
  int m_first[2] = {};
  int m_second[2] = {};
  unsigned int m_mode = 0;
};

/// A filter drawing its bag's content in a representation view mode.
class QOR_OM_EXPORT QorVisRepViewModeFilter : public QorVisFilter {
 public:
  /// A new filter of the mode, one reference for the caller.
  static QorVisRepViewModeFilter* Create(int iMode);
  void SetRepViewMode(int iMode) { m_mode = iMode; }
  int GetRepViewMode() const { return m_mode; }
  /// "view mode M".
  std::string Describe() const override;

 private:
  QorVisRepViewModeFilter() = default;
  ~QorVisRepViewModeFilter() override = default;
  int m_mode = 0;
};
