/*
 * Builds the clipping filters that show a section and starts the computation of a section result.
 * CreateSectionFilter finds the section behind an object and goes by the size of its profile: no
 * pair gives the synthesised planes, one pair puts that pair into the last synthesised plane,
 * several give a curve filter. An object whose view is no section gets the plain plane filter.
 * Planes handed out raw by the section or the position are owned here and kept in a unique_ptr,
 * while a finished filter goes to the caller through oFilter.
 */
#include "visu3d/QorVynSectionToolsBox.h"

#include "frame/QorVynCheck.h"

#include "Qor3DRep.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynView.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynViewInstance.h"
#include "QorIZebPosition3D.h"
#include "QorVisClippingFilters.h"
#include "QorVynSectionResult.h"
#include "QorWxnClipPlaneSynthesis.h"

#include <memory>
#include <vector>

namespace {

constexpr unsigned int kPlaneFilterMode = 0x7C;
constexpr unsigned int kCurveFilterMode = 0x1F;
// Factor on the direction at an end of the profile: from point (5, 0, 0) with direction (-1, 0, 0)
// the added point has x = 5 - 10000 = -9995.
constexpr double kProlongation = 10000.0;

/// The plane clipping data, as the synthesis starts from.
struct PlaneData {
  // Three floats a plane, so there is room for two planes: the first in 0 to 2, the second in 3 to
  // 5. The flags below have one entry a plane, and count must not go beyond 2.
  float points[6] = {};
  float normals[6] = {};
  int first[2] = {0, 0};
  int second[2] = {1, 0};
  int count = 0;
};

// An object that is a view stands for itself, an instance for the view it places; anything else
// gives null.
QorBaseUnknown_var ViewOf(const QorBaseUnknown_var& iObject) {
  if (QorIVynView_var view{iObject}) return QorBaseUnknown_var(view);
  if (QorIVynViewInstance_var instance{iObject}) return QorBaseUnknown_var(instance->GetView());
  return QorBaseUnknown_var();
}

/// Steps 3 to 6 of the plane filter: the synthesis of the object's planes into a plane filter.
HRESULT PlaneFilter(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iView, bool iApply,
                    unsigned char iClear, QorVisFilter*& oFilter) {
  PlaneData data;
  const QorMathTransformation identity;
  bool apply = iApply;
  // For a capture the caller's iApply holds only when the 3D matrix cannot be read. Otherwise the
  // object's being a capture section decides. The matrix itself is not used further.
  if (QorIVynCapture_var(iView)) {
    QorIVynView3DPosition_var position(iObject);
    if (VYN_NULL(position, "")) return E_UNEXPECTED;
    QorMathTransformation matrix;
    if (SUCCEEDED(position->Get3DMatrix(matrix))) apply = QorIVynCaptureSection_var(iObject) ? true : false;
  }
  if (VYN_FAILED_HR(QorWxnClipPlaneSynthesis::GetClipPlaneSynthesis(iObject, iObject, identity, apply, data.points,
                                                                    data.normals, data.first, data.second, data.count),
                    ""))
    return E_UNEXPECTED;
  // Only the value 1 clears, and only the first flags: points, normals and second flags go into
  // the filter as synthesised.
  if (iClear == 1) data.first[0] = data.first[1] = 0;
  oFilter =
      QorVisClippingFilter::Create(data.count, data.points, data.normals, data.first, data.second, kPlaneFilterMode);
  if (VYN_NULL(oFilter, "")) return E_UNEXPECTED;
  return S_OK;
}

/// The section a view shows: its own, except for a detail view (type 11) of a parent that holds a
/// detail section, which shows that one. Null when the view is no section.
QorIVynCaptureSection_var SectionOfView(const QorBaseUnknown_var& iView) {
  QorIVynCaptureSection_var section(iView);
  // The view must be a section itself before its parent is considered.
  if (!section) return section;
  QorIVynCapture_var capture(iView);
  QorIVynCaptureDetailAccess_var detail(iView);
  if (capture && static_cast<int>(capture->GetViewType()) == 11 && detail) {
    QorBaseUnknown_var parent;
    detail->GetParentCapture(parent);
    // A parent without this interface leaves the view its own section.
    if (QorIVynCaptureDetailPriv_var parentDetail{parent}) {
      QorBaseUnknown_var detailSection;
      parentDetail->GetDetailSection(detailSection);
      section = QorIVynCaptureSection_var(detailSection);
    }
  }
  return section;
}

/// The curve clipping filter of a profile of several segments, prolonged at the ends the section
/// extends; no filter without a plane or with fewer than two points. E_UNEXPECTED when an extension
/// cannot be read.
HRESULT CurveFilter(const QorIVynCaptureSection_var& iSection, const QorMathPlane* iPlane,
                    QorVynSectionProfile iProfile, QorVisFilter*& oFilter) {
  // The profile came by value, so the points added below do not reach the caller. It must hold at
  // least one pair, since front and back are read before the size is tested; CreateSectionFilter
  // calls this with two or more.
  bool start = false, end = false;
  if (VYN_FAILED_HR(iSection->GetStartExtension(start), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(iSection->GetEndExtension(end), "")) return E_UNEXPECTED;
  // The new point goes in front and repeats the first direction, so the profile keeps its order
  // from start to end.
  if (start) {
    const QorVynSectionPair first = iProfile.front();
    iProfile.insert(iProfile.begin(), {first.first + kProlongation * first.second, first.second});
  }
  if (end) {
    const QorVynSectionPair last = iProfile.back();
    iProfile.push_back({last.first + kProlongation * last.second, last.second});
  }
  // Tested after the prolongation, so added points count. S_OK with no filter is turned into
  // E_UNEXPECTED by the null test in CreateSectionFilter.
  if (iProfile.size() < 2 || !iPlane) return S_OK;
  // Points are laid out flat as x, y, z: three pairs give nine floats. The directions of the pairs
  // are not passed on.
  std::vector<float> points;
  for (const QorVynSectionPair& pair : iProfile) {
    points.push_back(static_cast<float>(pair.first.GetX()));
    points.push_back(static_cast<float>(pair.first.GetY()));
    points.push_back(static_cast<float>(pair.first.GetZ()));
  }
  const QorMathDirection n = iPlane->GetNormal();
  const float normal[3] = {static_cast<float>(n.GetX()), static_cast<float>(n.GetY()), static_cast<float>(n.GetZ())};
  // The filter takes an array of point counts, one a curve; with a single curve the address of
  // this one count serves as the array.
  const unsigned int count = static_cast<unsigned int>(iProfile.size());
  oFilter = QorVisCurveClippingFilter::Create(1, &count, points.data(), normal, true, kCurveFilterMode);
  return S_OK;
}

}  // namespace

HRESULT QorVynSectionToolsBox::CreatePlaneSectionFilter(const QorBaseUnknown_var& iObject, unsigned char iApply,
                                                        unsigned char iClear, QorVisFilter*& oFilter) {
  // Cleared first, so that every failure below leaves the caller a null filter.
  oFilter = nullptr;
  if (VYN_NULL(iObject, "")) return E_UNEXPECTED;
  QorBaseUnknown_var view = ViewOf(iObject);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  return PlaneFilter(iObject, view, iApply != 0, iClear, oFilter);
}

HRESULT QorVynSectionToolsBox::CreateSectionFilter(int, const QorBaseUnknown_var& iObject, unsigned char iApply,
                                                   unsigned char iClear, QorVisFilter*& oFilter) {
  oFilter = nullptr;
  if (VYN_NULL(iObject, "")) return E_UNEXPECTED;
  QorBaseUnknown_var view = ViewOf(iObject);
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIVynCaptureSection_var section = SectionOfView(view);
  // The one road on which the caller's iApply is handed on; the branches below settle that flag
  // themselves.
  if (!section) return CreatePlaneSectionFilter(iObject, iApply, iClear, oFilter);

  int type = 2;
  // A type that cannot be read is treated like type 2: success without a filter. Callers must
  // therefore expect a null oFilter together with S_OK.
  if (FAILED(section->GetSectionType(type)) || type == 2) return S_OK;
  QorMathPlane* rawPlane = nullptr;
  QorVynSectionProfile profile;
  HRESULT hr = section->GetSectionGeometry(rawPlane, profile);
  // Owned before the result is tested, so a plane handed out by a failing call is freed as well.
  std::unique_ptr<QorMathPlane> plane(rawPlane);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  // For a detail view the section may be that of its parent, so the planes are taken from the
  // section's own object and not from iObject.
  const QorBaseUnknown_var sectionObject(section->GetImpl());
  QorVisFilter* filter = nullptr;
  if (profile.empty()) {
    // The result need not be read: a failure leaves the filter null, which is caught below.
    PlaneFilter(sectionObject, ViewOf(sectionObject), false, iClear, filter);
  } else if (profile.size() == 1) {
    PlaneData data;
    ApplyProfileToClipPlanes(sectionObject, sectionObject, QorMathTransformation(), profile, data.points, data.normals,
                             data.first, data.second, data.count);
    // Must follow the call above, which fills the flags, and come before the filter is created
    // from them.
    if (iClear == 1) data.first[0] = data.first[1] = 0;
    filter =
        QorVisClippingFilter::Create(data.count, data.points, data.normals, data.first, data.second, kPlaneFilterMode);
  } else if (CurveFilter(section, plane.get(), profile, filter) != S_OK) {
    return E_UNEXPECTED;
  }
  if (VYN_NULL(filter, "")) return E_UNEXPECTED;
  oFilter = filter;
  return S_OK;
}

// Only the first pair of the profile is used. The arrays must have room for as many planes as the
// synthesis delivers, at three floats and one flag of each sort a plane.
HRESULT QorVynSectionToolsBox::ApplyProfileToClipPlanes(const QorBaseUnknown_var& iObject,
                                                        const QorBaseUnknown_var& iContext,
                                                        const QorMathTransformation& iTransformation,
                                                        QorVynSectionProfile iProfile, float* ioPoints,
                                                        float* ioNormals, int* ioFirstFlags, int* ioSecondFlags,
                                                        int& ioCount) {
  // An empty profile is told apart by E_FAIL, before anything is written to the arrays; the other
  // failures give E_UNEXPECTED.
  if (iProfile.empty()) return E_FAIL;
  const QorVynSectionPair first = iProfile.front();
  QorIZebPosition3D_var position(iObject);
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  QorMathPlane* rawPlane = nullptr;
  // Asked only to make sure that the object has a plane; its values are not used.
  position->GetPlane(rawPlane);
  std::unique_ptr<QorMathPlane> plane(rawPlane);
  if (VYN_NULL(plane, "")) return E_UNEXPECTED;
  bool made = false;
  if (VYN_FAILED_HR(
          QorWxnClipPlaneSynthesis::GetClipPlaneSynthesis(iObject, iContext, iTransformation, true, ioPoints, ioNormals,
                                                          ioFirstFlags, ioSecondFlags, ioCount, made),
          ""))
    return E_UNEXPECTED;
  // The pair replaces the last plane. With ioCount 2, last is 1 and entries 3 to 5 are
  // overwritten, while the first plane stays in 0 to 2. With ioCount 0 the index would be -3,
  // hence the test.
  if (made && ioCount > 0) {
    const int last = ioCount - 1;
    ioPoints[3 * last] = static_cast<float>(first.first.GetX());
    ioPoints[3 * last + 1] = static_cast<float>(first.first.GetY());
    ioPoints[3 * last + 2] = static_cast<float>(first.first.GetZ());
    ioNormals[3 * last] = static_cast<float>(first.second.GetX());
    ioNormals[3 * last + 1] = static_cast<float>(first.second.GetY());
    ioNormals[3 * last + 2] = static_cast<float>(first.second.GetZ());
  }
  return S_OK;
}

HRESULT QorVynSectionToolsBox::ComputeSectionResult(const QorBaseUnknown_var& iCapture, Qor3DBagRep* iBag,
                                                    QorVynSectionResult* iResult) {
  if (VYN_NULL(iResult, "")) return E_UNEXPECTED;
  QorIVynCaptureSection_var section(iCapture);
  // An object that is no section gives E_FAIL, without a reported check.
  if (!section) return E_FAIL;
  QorMathPlane* rawPlane = nullptr;
  QorVynSectionProfile profile;
  section->GetSectionGeometry(rawPlane, profile);
  std::unique_ptr<QorMathPlane> plane(rawPlane);
  // The plane of the section geometry comes first; the capture's 3D position is asked only when
  // there is none.
  if (!plane) {
    QorIZebPosition3D_var position(iCapture);
    if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
    position->GetPlane(rawPlane);
    plane.reset(rawPlane);
    if (VYN_NULL(plane, "")) return E_UNEXPECTED;
  }
  // Run comes last, as it works on the capture and parameters set just before, and while the plane
  // lent to SetParams is still alive.
  iResult->SetCapture(iCapture);
  iResult->SetParams(plane.get(), profile, iBag, 0, 0);
  return iResult->Run();
}
