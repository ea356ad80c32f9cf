// The capture interfaces of a capture (QorIVynCapture, QorIVynCapturePriv, QorIVynCaptureVisu):
// nearly every operation goes to the same operation of the capture's core view feature. The view
// type is also kept as the PLM attribute "V_ViewType"; a detail capture answers operations 3 and 4
// for its parent; the frame flag lives in the capture's core view.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCapture.h"

class ExportedByVynModeler QorVynCaptureExtIVynCapture : public QorIVynCapture {
  QOR_DECLARE_CLASS(QorVynCaptureExtIVynCapture)
 public:
  QorVynCaptureExtIVynCapture();
  ~QorVynCaptureExtIVynCapture() override;

  // QorIVynCapture (and QorIVynCapturePriv 1-6)
  /// The core feature's code when it is 17 or 18, else the attribute's unless that says nothing
  /// (12); 12 without core feature.
  VynViewType GetViewType() override;
  /// Writes "V_ViewType" (not for 17 and 18), then the core feature. An invalid code is refused
  /// (E_INVALIDARG, nothing written); a failed core write puts the previous text back.
  HRESULT SetViewType(VynViewType& iCode) override;
  /// S_FALSE at once for a detail capture.
  HRESULT Get2DContentObject(QorBaseUnknown_var& oObject) override;
  /// A detail capture asks its parent capture.
  HRESULT GetProductDisplay(bool& ioDisplay) override;
  HRESULT GetViewText(QorBaseUnknown_var& oViewText) override;
  HRESULT ListCallouts(QorListValQorBaseUnknown_var& oCallouts) override;

  // QorIVynCaptureVisu 1, 2, 5-15
  virtual HRESULT GetViewMode(int& oMode);
  virtual HRESULT GetRepViewMode(int& oMode);
  virtual HRESULT GetPlaneObjectsOption(int& oOption);
  virtual HRESULT SetPlaneObjectsOption(int iOption);
  virtual HRESULT SetViewMode(int iMode);
  virtual HRESULT SetRepViewMode(int iMode);
  virtual HRESULT SetVisuOrigin(QorBaseUnknown* iSupport, double iX, double iY);
  virtual HRESULT SetVisuContext(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond, int iOption);
  virtual HRESULT ResetVisu();
  virtual HRESULT SetVisuFlags(int iFlags);
  virtual HRESULT GetVisuBackground(QorBaseUnknown_var& oBackground);
  /// 0 when the core view's frame value is 1, else 1.
  virtual HRESULT GetFrameVisibility(unsigned char& oFlag);
  /// Writes 0 into the core view's frame value for the flag 1, else 1.
  virtual HRESULT SetFrameVisibility(unsigned char iFlag);
  // QorIVynCapturePriv 7
  virtual HRESULT CreateDrivenSupportPlanes(QorBaseUnknown_var iElement, QorBaseUnknown_var iSecondElement,
                                            QorListValQorBaseUnknown_var& oPlanes);
  // QorIVynCaptureVisu 4 and 3
  virtual HRESULT RefreshVisu();
  /// False when no core view feature is found.
  virtual unsigned char IsVisuActive();

 private:
  /// The core view feature (cached); null, after a check of the step that failed, when none.
  QorBaseUnknown_var FindCoreViewFeature();
  /// The capture's detail object, null when the capture is no detail capture.
  QorBaseUnknown_var DetailObject();

  QorBaseUnknown_WR m_coreViewFeature;
};
