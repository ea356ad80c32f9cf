/*
 * Keeps a view box in step with the attributes of a feature and derives placements from it for
 * projections and for the capture. Readings and changes of single values reach the box through
 * GetBox, which builds it on first use and then hands out the same cached object; a change is made
 * on that object and StoreBox then writes all four attributes again. UpdateViewBox instead
 * recomputes the box from the view set, settles its primary view, stores it and places the
 * capture. The primary view lives only in the box object, so a rebuild from the attributes resets
 * it to front with top above.
 */
#include "viewsets/QorEVynPrimaryViewSet.h"

#include "QorIVynView3DPosition.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorZebViewBoxToolbox.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynPrimaryViewSet, TypeOfClass_DataExtension, QorVynViewSetFeatAdapter, "VynMainViewSet")
VYN_REGISTER_TIE(QorIVynPrimaryViewSet, QorEVynPrimaryViewSet)

namespace {
constexpr int kMatrixCount = 9;
constexpr int kPointCount = 3;
/// The box's dimensions in the order "ViewBoxDim" keeps them.
constexpr int kStoredDimensions[3] = {1, 0, 2};

/// The placement that takes the canonical axis system to the plane's origin, directions and normal.
HRESULT TransformationToPlane(const QorMathPlane& iPlane, QorMathTransformation& oTransformation) {
  QorMathTransformation transformation;
  HRESULT hr = transformation.SetFromOIJKToAxis(iPlane.GetOrigin(), iPlane.GetFirstDirection(),
                                                iPlane.GetSecondDirection(), iPlane.GetNormal());
  if (FAILED(hr)) return hr;
  oTransformation = transformation;
  return S_OK;
}
}  // namespace

QorEVynPrimaryViewSet::QorEVynPrimaryViewSet() = default;
QorEVynPrimaryViewSet::~QorEVynPrimaryViewSet() = default;

// ---- the box and its attributes -----------------------------------------------------------------

QorISpecAttrKey_var QorEVynPrimaryViewSet::KeyOf(const QorISpecAttrAccess_var& iAccess, const QorUnicodeString& iName) {
  // The result of the lookup is not looked at; a null key is refused later, by the list helpers or
  // by the caller's own test.
  QorISpecAttrKey_var key;
  GetAttributeKey(key, iAccess, iName);
  return key;
}

// Reads the whole list or nothing: the checks come before the first value is copied, so a refusal
// leaves oValues untouched. A missing attribute or a list of another length gives E_FAIL, a bad
// argument E_UNEXPECTED.
HRESULT QorEVynPrimaryViewSet::ReadDoubleList(const QorISpecAttrAccess_var& iAccess, const QorISpecAttrKey_var& iKey,
                                              double* oValues, int iCount) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(oValues, "")) return E_UNEXPECTED;
  if (iCount <= 0) {
    VYN_FAILED_INT(iCount, "BAD Integer Value");
    return E_UNEXPECTED;
  }
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  if (iAccess->GetListSize(iKey) != iCount) {
    VYN_FAILED("Size of the attribute not coherent with the requested size.");
    return E_FAIL;
  }
  // List positions count from 1 and the array from 0: for a position point, positions 1, 2 and 3
  // fill oValues[0], [1] and [2].
  for (int i = 1; i <= iCount; ++i) oValues[i - 1] = iAccess->GetDouble(iKey, i);
  return S_OK;
}

// Replaces the whole list, whatever its old length. The checks come before ClearList, so that a
// refused call leaves the stored values in place.
HRESULT QorEVynPrimaryViewSet::WriteDoubleList(const QorISpecAttrAccess_var& iAccess, const QorISpecAttrKey_var& iKey,
                                               const double* iValues, int iCount) {
  if (VYN_NULL(iAccess, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iKey, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iValues, "")) return E_UNEXPECTED;
  if (iCount <= 0) {
    VYN_FAILED_INT(iCount, "BAD Integer Value");
    return E_UNEXPECTED;
  }
  if (!iAccess->HasAttribute(iKey)) {
    VYN_FAILED("This feature doesnt have the requested attribute");
    return E_FAIL;
  }
  // Each write at index 0 appends: the list holds exactly the values written, in order.
  iAccess->ClearList(iKey);
  for (int i = 0; i < iCount; ++i) iAccess->SetDouble(iKey, iValues[i], 0);
  return S_OK;
}

// Fills a new box step by step and assigns oBox only at the end, so that a failure hands out no
// half-filled box.
HRESULT QorEVynPrimaryViewSet::BuildBoxFromAttributes(QorIZebViewBox_var& oBox) {
  QorIZebViewBox* raw = nullptr;
  QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw);
  QorIZebViewBox_var box(raw);
  // The handle holds its own reference by now, so the one that came with the creation is given
  // back; releasing before wrapping could destroy the box.
  if (raw) raw->Release();
  if (VYN_NULL(box, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;

  double coefficients[kMatrixCount] = {};
  if (VYN_FAILED_HR(ReadDoubleList(access, KeyOf(access, VynName_ViewBoxOrientationMatrix), coefficients, kMatrixCount),
                    ""))
    return E_UNEXPECTED;
  QorMath3x3Matrix orientation;
  orientation.SetCoef(coefficients);
  if (VYN_FAILED_HR(box->SetOrientation(orientation), "")) return E_UNEXPECTED;

  double point[kPointCount] = {};
  if (VYN_FAILED_HR(ReadDoubleList(access, KeyOf(access, VynName_ViewBoxPosition), point, kPointCount), ""))
    return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->SetPosition(QorMathPoint(point[0], point[1], point[2])), "")) return E_UNEXPECTED;

  double dimensions[kPointCount] = {};
  if (VYN_FAILED_HR(ReadDoubleList(access, KeyOf(access, VynName_ViewBoxDim), dimensions, kPointCount), ""))
    return E_UNEXPECTED;
  // From stored order to box order: a list of 10, 20, 30 sets dimension 1 to 10, dimension 0 to 20
  // and dimension 2 to 30.
  for (int i = 0; i < kPointCount; ++i)
    if (VYN_FAILED_HR(box->SetDimension(kStoredDimensions[i], dimensions[i]), "")) return E_UNEXPECTED;

  if (VYN_FAILED_HR(box->SetPrimaryView(VynFrontView, VynTopView), "")) return E_UNEXPECTED;

  QorISpecAttrKey_var modeKey = KeyOf(access, VynName_ViewBoxPosMode);
  if (VYN_NULL(modeKey, "NULL handler")) return E_UNEXPECTED;
  int mode = 0;
  if (VYN_FAILED_HR(GetIntegerAttribute(access, modeKey, mode), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->SetPositionMode(mode), "")) return E_UNEXPECTED;

  oBox = box;
  return S_OK;
}

// Writes orientation, position, dimensions and mode in that order; a failure stops there and keeps
// what is already written. The starter is not consulted: the orientation stored is the box's own,
// so a caller that needs the identity must set it on the box first.
HRESULT QorEVynPrimaryViewSet::StoreBox(const QorIZebViewBox_var& iBox) {
  if (VYN_NULL(iBox, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;

  QorMath3x3Matrix orientation;
  if (VYN_FAILED_HR(iBox->GetOrientation(orientation), "")) return E_UNEXPECTED;
  double coefficients[kMatrixCount] = {};
  orientation.GetCoef(coefficients);
  if (VYN_FAILED_HR(
          WriteDoubleList(access, KeyOf(access, VynName_ViewBoxOrientationMatrix), coefficients, kMatrixCount), ""))
    return E_UNEXPECTED;

  QorMathPoint position;
  if (VYN_FAILED_HR(iBox->GetPosition(position), "")) return E_UNEXPECTED;
  const double point[kPointCount] = {position.GetX(), position.GetY(), position.GetZ()};
  if (VYN_FAILED_HR(WriteDoubleList(access, KeyOf(access, VynName_ViewBoxPosition), point, kPointCount), ""))
    return E_UNEXPECTED;

  double dimensions[kPointCount] = {};
  // The same table as in BuildBoxFromAttributes serves both ways, since swapping 0 and 1 twice
  // restores the order; changing it on one side only would exchange two dimensions at the next
  // rebuild.
  for (int i = 0; i < kPointCount; ++i)
    if (VYN_FAILED_HR(iBox->GetDimension(kStoredDimensions[i], dimensions[i]), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(WriteDoubleList(access, KeyOf(access, VynName_ViewBoxDim), dimensions, kPointCount), ""))
    return E_UNEXPECTED;

  int mode = 0;
  if (VYN_FAILED_HR(iBox->GetPositionMode(mode), "")) return E_UNEXPECTED;
  QorISpecAttrKey_var modeKey = KeyOf(access, VynName_ViewBoxPosMode);
  if (VYN_NULL(modeKey, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(SetIntegerAttribute(access, modeKey, mode), "")) return E_UNEXPECTED;
  return S_OK;
}

// Gives the cached object itself, not a copy, so a change made through oBox shows in later uses of
// the cache. A failed build leaves the cache empty and the next call tries again.
HRESULT QorEVynPrimaryViewSet::GetBox(QorIZebViewBox_var& oBox) {
  if (!m_viewBox) {
    QorIZebViewBox_var built;
    if (VYN_FAILED_HR(BuildBoxFromAttributes(built), "")) return E_UNEXPECTED;
    m_viewBox = built;
  }
  if (VYN_NULL(m_viewBox, "NULL handler")) return E_UNEXPECTED;
  oBox = m_viewBox;
  return S_OK;
}

bool QorEVynPrimaryViewSet::HasApplicativeStarter() {
  QorISpecObject_var starter;
  GetApplicativeStarter(starter, QorBaseUnknown_var(this));
  return !!starter;
}

// Copies position, dimensions, position mode and primary view. The orientation is not copied, so
// the new box keeps the one it was created with, and the source box is only read.
HRESULT QorEVynPrimaryViewSet::CopyWithIdentityOrientation(const QorIZebViewBox_var& iBox, QorIZebViewBox_var& oCopy) {
  QorIZebViewBox* raw = nullptr;
  QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw);
  QorIZebViewBox_var copy(raw);
  if (raw) raw->Release();
  if (VYN_NULL(copy, "NULL handler")) return E_UNEXPECTED;
  QorMathPoint position;
  int mode = 0;
  VynViewType primary = VynFrontView;
  VynViewType above = VynTopView;
  if (VYN_FAILED_HR(iBox->GetPosition(position), "") || VYN_FAILED_HR(copy->SetPosition(position), ""))
    return E_UNEXPECTED;
  for (int i = 0; i < kPointCount; ++i) {
    double value = 0.0;
    if (VYN_FAILED_HR(iBox->GetDimension(i, value), "") || VYN_FAILED_HR(copy->SetDimension(i, value), ""))
      return E_UNEXPECTED;
  }
  if (VYN_FAILED_HR(iBox->GetPositionMode(mode), "") || VYN_FAILED_HR(copy->SetPositionMode(mode), ""))
    return E_UNEXPECTED;
  if (VYN_FAILED_HR(iBox->GetPrimaryView(primary, above), "") ||
      VYN_FAILED_HR(copy->SetPrimaryView(primary, above), ""))
    return E_UNEXPECTED;
  // Assigned last because GetProjectionTransformation passes the same handle as input and output:
  // an earlier assignment would replace the source while it is still being read.
  oCopy = copy;
  return S_OK;
}

// Unlike CopyWithIdentityOrientation, this changes the box it is given and the attributes, so the
// earlier orientation is gone afterwards, even once the starter is removed.
HRESULT QorEVynPrimaryViewSet::ForceIdentityOrientation(const QorIZebViewBox_var& iBox) {
  if (VYN_FAILED_HR(iBox->SetOrientation(QorMath3x3Matrix()), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(iBox), "")) return E_UNEXPECTED;
  return S_OK;
}

// ---- QorIVynPrimaryViewSet ------------------------------------------------------------------------

HRESULT QorEVynPrimaryViewSet::GetCapture(QorIVynCapture_var& oCapture) {
  QorIVynCapture_var capture;
  // The qualified name is needed: the one-argument GetCapture of this class hides the adapter's.
  // Its result is dropped, so the caller must test the handle and not the HRESULT.
  QorVynViewSetFeatAdapter::GetCapture(capture, QorBaseUnknown_var());
  oCapture = capture;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::GetProjectionTransformation(VynViewType iViewType,
                                                           QorMathTransformation& oTransformation) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  // A capture driven by a starter sees its box unturned; the reading leaves the box as it is.
  if (HasApplicativeStarter() && FAILED(CopyWithIdentityOrientation(box, box))) return E_UNEXPECTED;
  QorMathPlane plane;
  if (VYN_FAILED_HR(QorZebViewBoxToolbox::GetPlaneFromProjectionType(box, iViewType, plane), "")) return E_UNEXPECTED;
  QorMathTransformation transformation;
  if (VYN_FAILED_HR(TransformationToPlane(plane, transformation), "")) return E_UNEXPECTED;
  oTransformation = transformation;
  return S_OK;
}

// The box is recomputed first, since the primary view read next must be the fresh one. The
// capture's type then either follows the box or selects one of its sides. Storing and placing come
// last, to work on the box as finally settled.
HRESULT QorEVynPrimaryViewSet::UpdateViewBox() {
  // A box is made when none is cached; the attributes are not read here.
  if (!m_viewBox) {
    QorIZebViewBox* raw = nullptr;
    QorZebViewBoxToolbox::CreateDbiViewBoxParam(raw);
    m_viewBox = raw;
    if (raw) raw->Release();
    if (VYN_NULL(m_viewBox, "NULL handler")) return E_UNEXPECTED;
  }
  QorIZebViewBox_var box = m_viewBox;
  if (VYN_FAILED_HR(box->Update(this), "")) return E_UNEXPECTED;
  VynViewType primary = VynUntypedView;
  VynViewType above = VynUntypedView;
  if (VYN_FAILED_HR(box->GetPrimaryView(primary, above), "")) return E_UNEXPECTED;

  QorIVynCapture_var capture;
  QorVynViewSetFeatAdapter::GetCapture(capture, QorBaseUnknown_var());
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  VynViewType newType = primary;
  capture->SetViewType(newType);  // its result is not looked at: the capture may keep a type of its own
  // Read back because the new type may not have been taken: if the box says front and the capture
  // stays on another projection type, the loop below looks for that type among the sides of front.
  const VynViewType kept = capture->GetViewType();

  if (IsProjectionViewType(kept) && kept != primary) {
    // The side of the primary view on which the capture's own type lies becomes the primary view.
    VynViewType related = VynUntypedView;
    // Walks the sides by number, so the enumerators from Right to Bottom must stay contiguous.
    // When no side shows the kept type, nothing is selected and the box keeps its primary view.
    for (int side = QorVynViewEnum::Right; side <= QorVynViewEnum::Bottom; ++side) {
      const auto viewSide = static_cast<QorVynViewEnum::VynViewSide>(side);
      if (VYN_FAILED_HR(QorZebViewBoxToolbox::GetRelatedViewType(box, primary, viewSide, related), ""))
        return E_UNEXPECTED;
      if (related == kept) {
        if (VYN_FAILED_HR(QorZebViewBoxToolbox::SelectPrimaryView(box, viewSide), "")) return E_UNEXPECTED;
        break;
      }
    }
  }

  if (HasApplicativeStarter() && VYN_FAILED_HR(UnsetApplicativeStarter(QorBaseUnknown_var(this)), ""))
    return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(box), "")) return E_UNEXPECTED;
  // Works on the cached box, which still carries the side selected above; a box rebuilt from the
  // attributes would be back at front.
  if (VYN_FAILED_HR(PlaceCaptureOnPrimaryView(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::PlaceCaptureOnPrimaryView() {
  QorIVynCapture_var capture;
  QorVynViewSetFeatAdapter::GetCapture(capture, QorBaseUnknown_var());
  // A missing capture is caught here, through the null interface handle. This interface only has
  // to be present; the matrix is set through QorIVynView3DPosition below.
  QorIZebPosition3D_var position3D(capture);
  if (VYN_NULL(position3D, "NULL handler")) return E_UNEXPECTED;
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  VynViewType primary = VynUntypedView;
  QorMathPlane plane;
  if (VYN_FAILED_HR(QorZebViewBoxToolbox::GetPrimaryViewProp(box, primary, plane), "")) return E_UNEXPECTED;
  QorMathTransformation transformation;
  if (VYN_FAILED_HR(TransformationToPlane(plane, transformation), "")) return E_UNEXPECTED;
  QorIVynView3DPosition_var position(capture);
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Set3DMatrix(transformation), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::SetViewBoxOrientation(const QorMath3x3Matrix& iOrientation) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (HasApplicativeStarter()) {
    // A capture driven by a starter keeps the identity: the given orientation is refused.
    if (FAILED(ForceIdentityOrientation(box))) return E_UNEXPECTED;
    // A failure code although the identity has just been stored: the caller learns that its matrix
    // was not taken, while box and attributes may have changed.
    return E_FAIL;
  }
  if (VYN_FAILED_HR(box->SetOrientation(iOrientation), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(box), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::GetViewBoxOrientation(QorMath3x3Matrix& oOrientation) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (HasApplicativeStarter()) {
    // A capture driven by a starter reads the identity; what the box and its feature hold stays.
    oOrientation = QorMath3x3Matrix();
    return S_OK;
  }
  if (VYN_FAILED_HR(box->GetOrientation(oOrientation), "")) return E_UNEXPECTED;
  return S_OK;
}

// The whole box is stored, so orientation, dimensions and mode are written again with the
// position. A starter does not hold this change back.
HRESULT QorEVynPrimaryViewSet::SetViewBoxPosition(const QorMathPoint& iPosition) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->SetPosition(iPosition), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(box), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::GetViewBoxPosition(QorMathPoint& oPosition) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->GetPosition(oPosition), "")) return E_UNEXPECTED;
  return S_OK;
}

// The index is the box's own numbering and is not checked here; StoreBox does the reordering.
// Setting dimension 0 to 50 puts 50 in the second place of the stored list, since
// kStoredDimensions[1] is 0.
HRESULT QorEVynPrimaryViewSet::SetViewBoxDimension(int iDimensionIndex, double iValue) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->SetDimension(iDimensionIndex, iValue), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(box), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::GetViewBoxDimension(int iDimensionIndex, double& oValue) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->GetDimension(iDimensionIndex, oValue), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::SetViewBoxPosMode(int iMode) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->SetPositionMode(iMode), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(box), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynPrimaryViewSet::GetViewBoxPosMode(int& oMode) {
  QorIZebViewBox_var box;
  if (FAILED(GetBox(box))) return E_UNEXPECTED;
  if (VYN_FAILED_HR(box->GetPositionMode(oMode), "")) return E_UNEXPECTED;
  return S_OK;
}

// The given box is only read: its values go through the attributes into a new box, so later
// changes to the caller's object do not reach the cache. When storing fails, the old cached box
// stays.
HRESULT QorEVynPrimaryViewSet::SetViewBox(const QorIZebViewBox_var& iViewBox) {
  if (VYN_NULL(iViewBox, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(StoreBox(iViewBox), "")) return E_UNEXPECTED;
  // The cache follows what was stored, so that the next change does not write the old box back.
  QorIZebViewBox_var rebuilt;
  if (VYN_FAILED_HR(BuildBoxFromAttributes(rebuilt), "")) {
    m_viewBox = nullptr;  // built again from the attributes at the next use
    return E_UNEXPECTED;
  }
  m_viewBox = rebuilt;
  return S_OK;
}

// The caller receives the cached object itself. Changes made on it directly reach the attributes
// only when a later call stores the box.
HRESULT QorEVynPrimaryViewSet::GetViewBox(QorIZebViewBox_var& oViewBox) {
  QorIZebViewBox_var box;
  if (VYN_FAILED_HR(GetBox(box), "")) return E_UNEXPECTED;
  oViewBox = box;
  return S_OK;
}
