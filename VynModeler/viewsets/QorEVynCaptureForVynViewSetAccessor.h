// The view set of a capture seen from the capture (or one of its instances): which kind it has,
// creating a primary view set or a view set linked to another capture's, the primary capture and its
// followers, the removal of a linked view set, and the view-box operations forwarded to the primary
// view set in effect (the capture's own, or the one its link leads to).
//
// The capture's view set is what its view-set feature factory answers: the linked view set held as
// its applicative starter, else its primary view set; the two kinds are told apart by the interface
// each answers. The first view set found is cached (a plain handle) until RemoveLinkedViewSet.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynViewSetAccessor.h"
#include "viewsets/QorVynViewSetFeatAdapter.h"

class ExportedByVynModeler QorEVynCaptureForVynViewSetAccessor : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynCaptureForVynViewSetAccessor)
 public:
  QorEVynCaptureForVynViewSetAccessor();
  ~QorEVynCaptureForVynViewSetAccessor() override;

  // ---- QorIVynViewSetAccessor (tie). Failures are logged and answer E_UNEXPECTED unless said.
  unsigned char HasPrimaryViewSet();
  unsigned char HasViewSet();
  /// kViewSetExists (-10055) when the capture has a view set; kViewTypeNotAllowed (-10057) for a
  /// capture of no projection type.
  HRESULT CreatePrimaryViewSet();
  /// kViewSetExists when the capture has a view set; kNoPrimaryViewSetToFollow (-10058) when the other
  /// capture has no primary view set of its own.
  HRESULT CreateLinkedViewSet(const QorBaseUnknown_var& iPrimaryCapture);
  /// S_OK with a null handle when there is no view set or the link leads nowhere.
  HRESULT GetPrimaryCapture(QorIVynCapture_var& oCapture);
  /// Appends the primary capture, then every capture that follows it and is of a projection type or
  /// isometric; kNoViewSet (-10054) without a view set.
  HRESULT GetLinkedCaptures(QorListValQorBaseUnknown_var& ioCaptures);
  /// Clears the link and the capture's holder, then deletes the linked view set; kNoViewSet without
  /// a view set, kPrimaryViewSet (-10059) on a primary one.
  HRESULT RemoveLinkedViewSet();
  // The view-box operations of the primary view set in effect; kNoViewSet without a view set. A
  // success of the primary view set is S_OK, a failure E_UNEXPECTED.
  HRESULT UpdateViewBox();
  HRESULT SetViewBoxOrientation(const QorMath3x3Matrix& iOrientation);
  HRESULT SetViewBoxPosition(const QorMathPoint& iPosition);
  HRESULT SetViewBoxDimension(int iAxis, double iValue);
  HRESULT SetViewBoxPosMode(int iMode);
  HRESULT GetViewBoxDimension(int iAxis, double& oValue);
  HRESULT GetViewBoxOrientation(QorMath3x3Matrix& oOrientation);
  HRESULT GetViewBoxPosition(QorMathPoint& oPosition);
  HRESULT GetViewBoxPosMode(int& oMode);
  HRESULT SetViewBox(const QorIZebViewBox_var& iViewBox);
  HRESULT GetViewBox(QorIZebViewBox_var& oViewBox);

 private:
  /// The capture: the extended capture, or the capture a capture instance instantiates.
  QorIVynCapture_var TheCapture();
  /// The cached view set, else the factory's answer (cached when not empty). S_OK (possibly empty).
  HRESULT LookUpViewSet(QorBaseUnknown_var& oViewSet);
  /// The primary view set in effect: kNoViewSet for an empty view set; E_UNEXPECTED when unreachable.
  HRESULT PrimaryInEffect(const QorBaseUnknown_var& iViewSet, QorBaseUnknown_var& oPrimary);
  /// Runs one view-box operation on the primary view set in effect.
  template <class Op>
  HRESULT ForwardToPrimary(Op iOperation);

  QorBaseUnknown_var m_viewSet;  // the capture's view set once found or created
};
