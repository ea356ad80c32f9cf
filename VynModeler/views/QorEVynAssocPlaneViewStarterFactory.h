// The applicative starter of views, MBD views and location-plan views: made and linked on demand,
// read and unlinked.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"

class ExportedByVynModeler QorEVynAssocPlaneViewStarterFactory : public QorIVynAssocPlaneViewStarterFactory {
  QOR_DECLARE_CLASS(QorEVynAssocPlaneViewStarterFactory)
 public:
  QorEVynAssocPlaneViewStarterFactory();
  ~QorEVynAssocPlaneViewStarterFactory() override;

  /// S_FALSE with the existing starter; S_OK with a new one; -10050 when "ApplicativeStarter" holds a
  /// starter of another kind; E_UNEXPECTED after a check (the out handle unchanged then).
  HRESULT CreateAppliStarter(QorBaseUnknown_var& oStarter) override;

  // QorIVynAppliStarterAccess (tie)
  /// The starter held; S_OK, with a null handle when there is none.
  HRESULT GetAppliStarter(QorIVynAppliStarter_var& oStarter);
  /// Unlinks the starter held (the feature stays); E_UNEXPECTED after a check, also when none is held.
  HRESULT UnsetAppliStarter();
};
