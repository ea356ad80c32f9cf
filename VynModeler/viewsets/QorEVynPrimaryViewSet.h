// The primary view set of a capture: a "VynMainViewSet" feature held in the "MainViewSet" link of the
// capture's core view feature. It keeps the capture's view box, persisted in four attributes of the
// feature and served from a box object built from them once per extension:
//   "ViewBoxOrientationMatrix"  the nine coefficients of the orientation, in the matrix's own order
//   "ViewBoxPosition"           x, y, z of the position point
//   "ViewBoxDim"                the dimensions in the order 1, 0, 2 (the box numbers them 0, 1, 2)
//   "ViewBoxPosMode"            the position mode
// A box rebuilt from the attributes starts with the primary view front and the top view above it.
// While the capture holds an applicative starter (a starter of another kind than a linked view set),
// the box is seen with the identity orientation: reading the orientation or a projection answers as
// if the box were unturned and leaves box and attributes as they are; setting an orientation stores
// the identity and answers E_FAIL.
//
// A projection is placed in the canonical axis system: the transformation takes the origin and the
// three unit directions to the plane's origin, first and second directions and normal, whatever the
// capture's own 3D position is.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynPrimaryViewSet.h"
#include "viewsets/QorVynViewSetFeatAdapter.h"

class ExportedByVynModeler QorEVynPrimaryViewSet : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynPrimaryViewSet)
 public:
  QorEVynPrimaryViewSet();
  ~QorEVynPrimaryViewSet() override;

  // ---- QorIVynPrimaryViewSet, in its order. Failures are logged and answer E_UNEXPECTED unless said.
  /// The capture that holds the view set; S_OK with a null handle when none is found.
  HRESULT GetCapture(QorIVynCapture_var& oCapture);
  /// The placement of the projection plane of the view type in the box: the transformation from the
  /// canonical axis system to the plane's origin, directions and normal.
  HRESULT GetProjectionTransformation(VynViewType iViewType, QorMathTransformation& oTransformation);
  /// Recomputes the box for this view set (a new box when none is cached: the attributes are not
  /// read), sets the capture's view type to the box's primary view (or, when the capture keeps a
  /// projection type of its own, selects the side of the primary view that shows it), clears the
  /// capture's applicative starter, stores the box and places the capture on the primary view.
  /// Nothing done before a failure is undone.
  HRESULT UpdateViewBox();
  /// Sets and stores the orientation; with an applicative starter the identity instead, then E_FAIL.
  HRESULT SetViewBoxOrientation(const QorMath3x3Matrix& iOrientation);
  /// The orientation; the identity, with nothing written, while the capture has an applicative starter.
  HRESULT GetViewBoxOrientation(QorMath3x3Matrix& oOrientation);
  HRESULT SetViewBoxPosition(const QorMathPoint& iPosition);
  HRESULT GetViewBoxPosition(QorMathPoint& oPosition);
  HRESULT SetViewBoxDimension(int iDimensionIndex, double iValue);
  HRESULT GetViewBoxDimension(int iDimensionIndex, double& oValue);
  HRESULT SetViewBoxPosMode(int iMode);
  HRESULT GetViewBoxPosMode(int& oMode);
  /// Stores another box's values in the attributes and rebuilds the cached box from them (so it starts
  /// from the primary-view setting of a rebuilt box).
  HRESULT SetViewBox(const QorIZebViewBox_var& iViewBox);
  /// The cached box, built from the attributes on first use.
  HRESULT GetViewBox(QorIZebViewBox_var& oViewBox);

 private:
  /// The cached box, built from the attributes when the cache is empty.
  HRESULT GetBox(QorIZebViewBox_var& oBox);
  HRESULT BuildBoxFromAttributes(QorIZebViewBox_var& oBox);
  HRESULT StoreBox(const QorIZebViewBox_var& iBox);
  /// True when the capture's core view feature holds an applicative starter.
  bool HasApplicativeStarter();
  /// Sets the identity orientation on the box and stores the box.
  HRESULT ForceIdentityOrientation(const QorIZebViewBox_var& iBox);
  /// A new box with the values and primary view of the box, but the identity orientation.
  HRESULT CopyWithIdentityOrientation(const QorIZebViewBox_var& iBox, QorIZebViewBox_var& oCopy);
  HRESULT PlaceCaptureOnPrimaryView();
  HRESULT ReadDoubleList(const QorISpecAttrAccess_var& iAccess, const QorISpecAttrKey_var& iKey, double* oValues,
                         int iCount);
  HRESULT WriteDoubleList(const QorISpecAttrAccess_var& iAccess, const QorISpecAttrKey_var& iKey, const double* iValues,
                          int iCount);
  QorISpecAttrKey_var KeyOf(const QorISpecAttrAccess_var& iAccess, const QorUnicodeString& iName);

  QorIZebViewBox_var m_viewBox;  // the cached box: set once, kept while the extension lives
};
