// The view name of a capture: the capture answers for its core view feature, which owns the name
// and its knowledge parameter.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIViewNameOwner.h"

/// Failures are reported through the platform's assertion report (`__OmyAssertionFailed`).
class ExportedByVynModeler QorEVynCaptureViewNameOwner : public QorIViewNameOwner {
  QOR_DECLARE_CLASS(QorEVynCaptureViewNameOwner)
 public:
  QorEVynCaptureViewNameOwner();
  ~QorEVynCaptureViewNameOwner() override;

  /// Each operation is the core view feature's; without it: E_UNEXPECTED or a null handle.
  HRESULT CreateViewName(const QorUnicodeString& iText) override;
  HRESULT DeleteViewName() override;
  QorIViewName_var GetViewName() override;
  QorIHvlParm_var GetViewNameParameter() override;
  HRESULT SetViewNameParameter(QorBaseUnknown* iParameter) override;

 private:
  /// The core view feature of the capture's view (looked up once, kept weakly); null after a report.
  QorBaseUnknown_var Target();
  /// The target's view name owner; null after a report.
  QorIViewNameOwner_var TargetOwner();

  QorBaseUnknown_WR m_coreViewFeature;
};
