// The applicative starter of captures: made and linked on demand, as for views.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"

class ExportedByVynModeler QorEVynCaptureStarterFactory : public QorIVynAssocPlaneViewStarterFactory {
  QOR_DECLARE_CLASS(QorEVynCaptureStarterFactory)
 public:
  QorEVynCaptureStarterFactory();
  ~QorEVynCaptureStarterFactory() override;

  /// S_FALSE with the existing starter; S_OK with a new one; -10050 when "ApplicativeStarter" holds a
  /// starter of another kind (a linked view set, a main view link); E_UNEXPECTED after a check.
  HRESULT CreateAppliStarter(QorBaseUnknown_var& oStarter) override;
};
