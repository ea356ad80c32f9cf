/*
 * Derives the planes and neighbours of a box's six face views from one constant table, and keeps
 * the box's settings behind calls that answer an HRESULT. A view type indexes the table; the
 * face's directions become a plane through the box's orientation, or a neighbouring type when one
 * of them is matched against the outward normals. The toolbox functions turn the interface pointer
 * into the box object and then rely on the same table. An operation asks its failure switch before
 * it looks at its arguments, so an armed switch wins over E_INVALIDARG.
 */
#include "QorZebViewBox.h"

#include "QorOMRecorder.h"
#include "QorZebViewBoxToolbox.h"

#include <atomic>
#include <cmath>
#include <string>

QorFailureSwitch QorZebViewBoxTestSwitches::Update("QorIZebViewBox::Update");
QorFailureSwitch QorZebViewBoxTestSwitches::SetOrientation("QorIZebViewBox::SetOrientation");
QorFailureSwitch QorZebViewBoxTestSwitches::SetPosition("QorIZebViewBox::SetPosition");
QorFailureSwitch QorZebViewBoxTestSwitches::SetDimension("QorIZebViewBox::SetDimension");
QorFailureSwitch QorZebViewBoxTestSwitches::SetPrimaryView("QorIZebViewBox::SetPrimaryView");
QorFailureSwitch QorZebViewBoxTestSwitches::SetPositionMode("QorIZebViewBox::SetPositionMode");
QorFailureSwitch QorZebViewBoxTestSwitches::GetPrimaryView("QorIZebViewBox::GetPrimaryView");
QorFailureSwitch QorZebViewBoxTestSwitches::GetDimension("QorIZebViewBox::GetDimension");
QorFailureSwitch QorZebViewBoxTestSwitches::GetOrientation("QorIZebViewBox::GetOrientation");
QorFailureSwitch QorZebViewBoxTestSwitches::GetPosition("QorIZebViewBox::GetPosition");
QorFailureSwitch QorZebViewBoxTestSwitches::GetPositionMode("QorIZebViewBox::GetPositionMode");
QorFailureSwitch QorZebViewBoxTestSwitches::CreateDbiViewBoxParam("QorZebViewBoxToolbox::CreateDbiViewBoxParam");
QorFailureSwitch QorZebViewBoxTestSwitches::GetRelatedViewType("QorZebViewBoxToolbox::GetRelatedViewType");
QorFailureSwitch QorZebViewBoxTestSwitches::SelectPrimaryView("QorZebViewBoxToolbox::SelectPrimaryView");
QorFailureSwitch QorZebViewBoxTestSwitches::GetPrimaryViewProp("QorZebViewBoxToolbox::GetPrimaryViewProp");
QorFailureSwitch QorZebViewBoxTestSwitches::GetPlaneFromProjectionType(
    "QorZebViewBoxToolbox::GetPlaneFromProjectionType");

// The switches are shared by the whole process, so one left armed by a test would reach the next.
// A switch added to the class has to be added to this list too.
void QorZebViewBoxTestSwitches::ResetAll() {
  for (QorFailureSwitch* s :
       {&Update, &SetOrientation, &SetPosition, &SetDimension, &SetPrimaryView, &SetPositionMode, &GetPrimaryView,
        &GetDimension, &GetOrientation, &GetPosition, &GetPositionMode, &CreateDbiViewBoxParam, &GetRelatedViewType,
        &SelectPrimaryView, &GetPrimaryViewProp, &GetPlaneFromProjectionType})
    s->Reset();
}

namespace {

/// One face of the box in box coordinates: the outward axis (0, 1, 2 for X, Y, Z), its sign, and the
/// first and second directions of the view's plane.
struct Face {
  int axis;
  double sign;
  QorMathVector first;
  QorMathVector second;
};

/// The faces of the projection types 1..6, indexed by type - 1 (see the table of the header).
const Face kFaces[6] = {
    {1, -1.0, {1, 0, 0}, {0, 0, 1}},   // front
    {0, -1.0, {0, -1, 0}, {0, 0, 1}},  // left
    {0, +1.0, {0, 1, 0}, {0, 0, 1}},   // right
    {2, +1.0, {1, 0, 0}, {0, 1, 0}},   // top
    {2, -1.0, {1, 0, 0}, {0, -1, 0}},  // bottom
    {1, +1.0, {-1, 0, 0}, {0, 0, 1}},  // rear
};

/// The outward normal of a face in box coordinates.
QorMathVector NormalOf(const Face& iFace) {
  QorMathVector n;
  double c[3] = {0.0, 0.0, 0.0};
  c[iFace.axis] = iFace.sign;
  n.SetCoord(c[0], c[1], c[2]);
  return n;
}

/// The projection type whose face has this outward normal (box coordinates); 0 when none.
int TypeOfNormal(const QorMathVector& iNormal) {
  // The components are only 0, 1 and -1, taken or negated from the table, so no rounding enters
  // the comparison. (0, 0, 1) matches the fourth face and gives type 4, top.
  for (int t = 0; t < 6; ++t)
    if (NormalOf(kFaces[t]) == iNormal) return t + 1;
  return 0;
}

// Numbers the labels ViewBox.1, ViewBox.2 and so on over the life of the process; atomic so that
// boxes built on different threads get different numbers.
std::atomic<int> s_rank{0};

}  // namespace

QOR_IMPLEMENT_CLASS(QorZebViewBox, TypeOfClass_Implementation, QorIZebViewBox, "QorNull")

QorZebViewBox::QorZebViewBox() { QorOMRecorder::SetLabel(this, "ViewBox." + std::to_string(++s_rank)); }

QorZebViewBox::~QorZebViewBox() = default;

// The cast gives null for an object of another class, which the toolbox answers with E_INVALIDARG.
// No reference is added here, and the callers do not release the result.
QorZebViewBox* QorZebViewBox::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorZebViewBox*>(iObject->GetImpl());
}

// The pair is kept as given, without the adjacency check of SetPrimaryView. A second call before
// Update replaces the first.
void QorZebViewBox::SetRecomputedPrimaryView(VynViewType iPrimary, VynViewType iAbove) {
  m_hasRecomputation = true;
  m_recomputedPrimary = iPrimary;
  m_recomputedAbove = iAbove;
}

// Finds the neighbour by reading a direction of this face as the outward normal of another: the
// left view's first direction is (0, -1, 0), the normal of the front, so the front lies on its
// right. oRelated is written only on success.
bool QorZebViewBox::RelatedView(VynViewType iView, int iSide, VynViewType& oRelated) {
  if (!IsProjectionType(iView) || iSide < 0 || iSide > 3) return false;
  const Face& face = kFaces[iView - 1];
  const QorMathVector direction = (iSide == 0)   ? face.first
                                  : (iSide == 1) ? face.second
                                  : (iSide == 2) ? -face.first
                                                 : -face.second;
  const int related = TypeOfNormal(direction);
  if (related == 0) return false;
  oRelated = static_cast<VynViewType>(related);
  return true;
}

bool QorZebViewBox::PlaneOf(VynViewType iType, QorMathPlane& oPlane) const {
  if (!IsProjectionType(iType)) return false;
  const Face& face = kFaces[iType - 1];
  // The centre of the box in space; in mode 1 the position is the corner of least coordinates.
  QorMathPoint centre = m_position;
  // Half of each dimension along its own axis leads from the corner to the centre: with identity
  // orientation, a corner at the origin and dimensions 10, 20, 30 the centre is (5, 10, 15).
  if (m_positionMode == 1)
    for (int a = 0; a < 3; ++a) centre = centre + m_orientation.GetColumn(a) * (m_dimensions[a] / 2.0);
  // For a centre (100, 200, 300), identity orientation and the same dimensions, the front is
  // offset by -1 * 20 / 2 = -10 along Y, so its origin is (100, 190, 300).
  const QorMathPoint origin = centre + m_orientation.GetColumn(face.axis) * (face.sign * m_dimensions[face.axis] / 2.0);
  oPlane = QorMathPlane(origin, m_orientation * face.first, m_orientation * face.second);
  // oPlane is already overwritten when this is false, so the toolbox passes a local plane and
  // copies it out on success.
  return oPlane.IsValid();
}

HRESULT QorZebViewBox::Update(QorBaseUnknown* iViewSet) {
  if (QorZebViewBoxTestSwitches::Update.ShouldFail()) return E_FAIL;
  if (!iViewSet) return E_INVALIDARG;
  QorOMRecorder::Record("trace",
                        "ViewBoxUpdate(" + QorOMRecorder::Label(this) + ", " + QorOMRecorder::Label(iViewSet) + ")");
  // The pair is taken once: later updates keep the primary view until a new pair is given. A call
  // refused above leaves the pair pending and records nothing.
  if (m_hasRecomputation) {
    m_hasRecomputation = false;
    m_primary = m_recomputedPrimary;
    m_above = m_recomputedAbove;
  }
  return S_OK;
}

HRESULT QorZebViewBox::SetOrientation(const QorMath3x3Matrix& iOrientation) {
  if (QorZebViewBoxTestSwitches::SetOrientation.ShouldFail()) return E_FAIL;
  // The absolute value lets a mirroring matrix through. Columns need not have unit length, and a
  // scaled column also scales the half dimension in PlaneOf.
  if (std::fabs(iOrientation.GetDeterminant()) < 1e-12) return E_INVALIDARG;
  m_orientation = iOrientation;
  return S_OK;
}

HRESULT QorZebViewBox::SetPosition(const QorMathPoint& iPosition) {
  if (QorZebViewBoxTestSwitches::SetPosition.ShouldFail()) return E_FAIL;
  m_position = iPosition;
  return S_OK;
}

HRESULT QorZebViewBox::SetDimension(int iIndex, double iValue) {
  if (QorZebViewBoxTestSwitches::SetDimension.ShouldFail()) return E_FAIL;
  // The negated comparison refuses NaN as well as negative values; 0 is accepted.
  if (iIndex < 0 || iIndex > 2 || !(iValue >= 0.0)) return E_INVALIDARG;
  m_dimensions[iIndex] = iValue;
  return S_OK;
}

HRESULT QorZebViewBox::SetPrimaryView(VynViewType iPrimary, VynViewType iAbove) {
  if (QorZebViewBoxTestSwitches::SetPrimaryView.ShouldFail()) return E_FAIL;
  VynViewType above;
  // Serves as the type check: the lookup succeeds for each of the types 1..6, and its result is
  // not used further.
  if (!RelatedView(iPrimary, QorVynViewEnum::Top, above)) return E_INVALIDARG;
  // The view above must lie on one of the four sides of the primary view.
  bool adjacent = false;
  for (int side = 0; side < 4; ++side) {
    VynViewType related;
    if (RelatedView(iPrimary, side, related) && related == iAbove) adjacent = true;
  }
  if (!adjacent) return E_INVALIDARG;
  m_primary = iPrimary;
  m_above = iAbove;
  return S_OK;
}

HRESULT QorZebViewBox::SetPositionMode(int iMode) {
  if (QorZebViewBoxTestSwitches::SetPositionMode.ShouldFail()) return E_FAIL;
  if (iMode != 0 && iMode != 1) return E_INVALIDARG;
  // The stored position is not converted, so changing the mode of a box with nonzero dimensions
  // moves it in space.
  m_positionMode = iMode;
  return S_OK;
}

HRESULT QorZebViewBox::GetPrimaryView(VynViewType& oPrimary, VynViewType& oAbove) {
  if (QorZebViewBoxTestSwitches::GetPrimaryView.ShouldFail()) return E_FAIL;
  oPrimary = m_primary;
  oAbove = m_above;
  return S_OK;
}

HRESULT QorZebViewBox::GetDimension(int iIndex, double& oValue) {
  if (QorZebViewBoxTestSwitches::GetDimension.ShouldFail()) return E_FAIL;
  if (iIndex < 0 || iIndex > 2) return E_INVALIDARG;
  oValue = m_dimensions[iIndex];
  return S_OK;
}

HRESULT QorZebViewBox::GetOrientation(QorMath3x3Matrix& oOrientation) {
  if (QorZebViewBoxTestSwitches::GetOrientation.ShouldFail()) return E_FAIL;
  oOrientation = m_orientation;
  return S_OK;
}

HRESULT QorZebViewBox::GetPosition(QorMathPoint& oPosition) {
  if (QorZebViewBoxTestSwitches::GetPosition.ShouldFail()) return E_FAIL;
  oPosition = m_position;
  return S_OK;
}

HRESULT QorZebViewBox::GetPositionMode(int& oMode) {
  if (QorZebViewBoxTestSwitches::GetPositionMode.ShouldFail()) return E_FAIL;
  oMode = m_positionMode;
  return S_OK;
}

// ---- toolbox ------------------------------------------------------------------------------------

HRESULT QorZebViewBoxToolbox::CreateDbiViewBoxParam(QorIZebViewBox*& oBox) {
  // Cleared before the switch is asked, so that a failure leaves null and not the caller's old
  // pointer.
  oBox = nullptr;
  if (QorZebViewBoxTestSwitches::CreateDbiViewBoxParam.ShouldFail()) return E_FAIL;
  QorZebViewBox* box = new QorZebViewBox;
  if (!box) return E_OUTOFMEMORY;
  oBox = box;
  return S_OK;
}

HRESULT QorZebViewBoxToolbox::GetRelatedViewType(QorIZebViewBox* iBox, VynViewType iPrimary,
                                                 QorVynViewEnum::VynViewSide iSide, VynViewType& oRelated) {
  if (QorZebViewBoxTestSwitches::GetRelatedViewType.ShouldFail()) return E_FAIL;
  // The box is only checked; the answer comes from the constant table and does not depend on its
  // settings.
  if (!QorZebViewBox::Of(iBox)) return E_INVALIDARG;
  VynViewType related;
  if (!QorZebViewBox::RelatedView(iPrimary, iSide, related)) return E_INVALIDARG;
  oRelated = related;
  return S_OK;
}

HRESULT QorZebViewBoxToolbox::SelectPrimaryView(QorIZebViewBox* iBox, QorVynViewEnum::VynViewSide iSide) {
  if (QorZebViewBoxTestSwitches::SelectPrimaryView.ShouldFail()) return E_FAIL;
  QorZebViewBox* box = QorZebViewBox::Of(iBox);
  if (!box) return E_INVALIDARG;
  VynViewType selected;
  VynViewType selectedAbove;
  // The side is counted in the table's directions of the current primary view, whatever view is
  // kept above it. From the front, Top selects the top view, whose second direction +Y makes the
  // rear the view above. The box changes only after both lookups succeed.
  if (!QorZebViewBox::RelatedView(box->PrimaryView(), iSide, selected) ||
      !QorZebViewBox::RelatedView(selected, QorVynViewEnum::Top, selectedAbove))
    return E_INVALIDARG;
  box->TakePrimaryView(selected, selectedAbove);
  return S_OK;
}

HRESULT QorZebViewBoxToolbox::GetPrimaryViewProp(QorIZebViewBox* iBox, VynViewType& oPrimary, QorMathPlane& oPlane) {
  if (QorZebViewBoxTestSwitches::GetPrimaryViewProp.ShouldFail()) return E_FAIL;
  QorZebViewBox* box = QorZebViewBox::Of(iBox);
  if (!box) return E_INVALIDARG;
  const VynViewType primary = box->PrimaryView();
  QorMathPlane plane;
  if (!box->PlaneOf(primary, plane)) return E_FAIL;
  oPrimary = primary;
  oPlane = plane;
  return S_OK;
}

HRESULT QorZebViewBoxToolbox::GetPlaneFromProjectionType(QorIZebViewBox* iBox, VynViewType iType,
                                                         QorMathPlane& oPlane) {
  if (QorZebViewBoxTestSwitches::GetPlaneFromProjectionType.ShouldFail()) return E_FAIL;
  QorZebViewBox* box = QorZebViewBox::Of(iBox);
  // The type is checked here, ahead of PlaneOf, so that a wrong type answers E_INVALIDARG and a
  // plane that is not valid answers E_FAIL.
  if (!box || !QorZebViewBox::IsProjectionType(iType)) return E_INVALIDARG;
  QorMathPlane plane;
  if (!box->PlaneOf(iType, plane)) return E_FAIL;
  oPlane = plane;
  return S_OK;
}
