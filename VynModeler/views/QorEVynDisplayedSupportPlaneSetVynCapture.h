// The support planes a capture displays: the set is its core view feature's; the capture admits a
// plane only when it lies on one of its views (and, for most view types, when no other plane of that
// view is displayed), and announces an added plane to the displays of the capture, of the fathers
// of its instances and of the instances' 3D backgrounds.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynDisplayedSupportPlaneSet.h"

class ExportedByVynModeler QorEVynDisplayedSupportPlaneSetVynCapture : public QorIVynDisplayedSupportPlaneSet {
  QOR_DECLARE_CLASS(QorEVynDisplayedSupportPlaneSetVynCapture)
 public:
  QorEVynDisplayedSupportPlaneSetVynCapture();
  ~QorEVynDisplayedSupportPlaneSetVynCapture() override;

  /// S_OK when added (or displayed already); E_FAIL when the plane is not admitted; the core set's
  /// other answers as they come; E_UNEXPECTED after a failed check.
  HRESULT AddDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override;
  /// The core set's list; empty when there is no core set.
  QorListValQorBaseUnknown_var ListDisplayedSupportPlanes() override;
  /// The core set's answer, without any notification.
  HRESULT RemoveDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override;
  /// The core set's answer.
  HRESULT SynchronizeDisplayedSupportPlanes() override;

 private:
  /// The core view feature's set, or null after a check.
  QorIVynDisplayedSupportPlaneSet_var CoreSet();
  /// S_OK when the capture may display the plane; E_FAIL when not; E_UNEXPECTED after a check.
  HRESULT Admit(const QorBaseUnknown_var& iPlane);
  /// Tells the displays of the capture, of its instances' fathers and of their backgrounds.
  HRESULT Announce(const QorBaseUnknown_var& iPlane);

  QorBaseUnknown_WR m_coreViewFeature;
};
