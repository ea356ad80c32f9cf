/*
 * Builds clipping and view mode filters and renders their state as text. Input arrays are copied,
 * so the caller may free them once the call returns. The two clipping Create functions check their
 * input before allocating, so a refusal leaves nothing to release; a filter that is returned
 * carries the single reference its base class starts with.
 */
#include "QorVisClippingFilters.h"

#include <cstdio>
#include <string>

namespace {
std::string Triple(const float* iValues) {
  // A float printed with %g takes at most 12 characters, so three of them with the punctuation and
  // the terminator need 43 bytes at most.
  char text[96];
  std::snprintf(text, sizeof text, "(%g, %g, %g)", iValues[0], iValues[1], iValues[2]);
  return text;
}
}  // namespace

QorVisCurveClippingFilter* QorVisCurveClippingFilter::Create(unsigned int iCurveCount, const unsigned int* iPointCounts,
                                                             const float* iPoints, const float* iNormal, bool iClosed,
                                                             unsigned int iMode) {
  if (iCurveCount == 0 || !iPointCounts || !iPoints || !iNormal) return nullptr;
  std::size_t total = 0;
  for (unsigned int i = 0; i < iCurveCount; ++i) {
    // Refusing empty curves, together with the check for no curve, guarantees at least one stored
    // point, which Describe relies on to find the first and last ones.
    if (iPointCounts[i] == 0) return nullptr;
    total += iPointCounts[i];
  }
  auto* filter = new QorVisCurveClippingFilter;
  filter->m_counts.assign(iPointCounts, iPointCounts + iCurveCount);
  // The curves' points lie end to end in one array: counts of 2 and 3 give a total of 5, so 15
  // floats are read.
  filter->m_points.assign(iPoints, iPoints + 3 * total);
  for (int i = 0; i < 3; ++i) filter->m_normal[i] = iNormal[i];
  filter->m_closed = iClosed;
  filter->m_mode = iMode;
  return filter;
}

std::string QorVisCurveClippingFilter::Describe() const {
  // Index of the last point's x: with 5 points there are 15 floats and the last point starts at
  // 12.
  const std::size_t last = m_points.size() - 3;
  return "curve clipping mode " + std::to_string(m_mode) + ": " + std::to_string(m_points.size() / 3) +
         " points from " + Triple(m_points.data()) + " to " + Triple(m_points.data() + last) + ", normal " +
         Triple(m_normal);
}

QorVisClippingFilter* QorVisClippingFilter::Create(int iCount, const float* iPoints, const float* iNormals,
                                                   const int* iFirstFlags, const int* iSecondFlags,
                                                   unsigned int iMode) {
  // The same conditions as in SetClippingPlane, tested before the allocation; the call below
  // therefore cannot refuse, and its result needs no check.
  if (iCount < 0 || iCount > 2 || !iPoints || !iNormals || !iFirstFlags || !iSecondFlags) return nullptr;
  auto* filter = new QorVisClippingFilter;
  filter->SetClippingPlane(iCount, iPoints, iNormals, iFirstFlags, iSecondFlags, iMode);
  return filter;
}

HRESULT QorVisClippingFilter::SetClippingPlane(int iCount, const float* iPoints, const float* iNormals,
                                               const int* iFirstFlags, const int* iSecondFlags, unsigned int iMode) {
  if (iCount < 0 || iCount > 2 || !iPoints || !iNormals || !iFirstFlags || !iSecondFlags) return E_INVALIDARG;
  m_count = iCount;
  for (int i = 0; i < 6; ++i) {
    m_points[i] = iPoints[i];
    m_normals[i] = iNormals[i];
  }
  for (int i = 0; i < 2; ++i) {
    m_first[i] = iFirstFlags[i];
    m_second[i] = iSecondFlags[i];
  }
  m_mode = iMode;
  return S_OK;
}

std::string QorVisClippingFilter::Describe() const {
  std::string text = "plane clipping mode " + std::to_string(m_mode) + ": " + std::to_string(m_count) + " plane(s)";
  for (int i = 0; i < m_count; ++i)
    text += " " + Triple(m_points + 3 * i) + " normal " + Triple(m_normals + 3 * i) + " flags " +
            std::to_string(m_first[i]) + "/" + std::to_string(m_second[i]);
  return text;
}

QorVisRepViewModeFilter* QorVisRepViewModeFilter::Create(int iMode) {
  auto* filter = new QorVisRepViewModeFilter;
  filter->m_mode = iMode;
  return filter;
}

std::string QorVisRepViewModeFilter::Describe() const { return "view mode " + std::to_string(m_mode); }
