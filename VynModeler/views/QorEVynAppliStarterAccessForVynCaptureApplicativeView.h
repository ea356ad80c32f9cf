// The applicative starter of the applicative-view feature of a capture, which holds the attribute
// "ApplicativeStarter" itself.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynAppliStarterAccess.h"

class ExportedByVynModeler QorEVynAppliStarterAccessForVynCaptureApplicativeView : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorEVynAppliStarterAccessForVynCaptureApplicativeView)
 public:
  QorEVynAppliStarterAccessForVynCaptureApplicativeView();
  ~QorEVynAppliStarterAccessForVynCaptureApplicativeView() override;

  // QorIVynAppliStarterAccess (tie)
  /// The starter held; S_OK, with a null handle when there is none; E_UNEXPECTED after a check.
  HRESULT GetAppliStarter(QorIVynAppliStarter_var& oStarter);
  /// Clears the attribute (the starter feature stays); S_OK also when it held nothing.
  HRESULT UnsetAppliStarter();
};
