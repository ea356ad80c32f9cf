// The view-set feature factory of captures and their applicative-starter access: makes the capture's
// primary ("MainViewSet") or linked ("ApplicativeStarter") view set from the catalog, finds it, and
// removes the links.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynAppliStarter.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "interfaces/QorIVynPrimaryViewSet.h"
#include "viewsets/QorVynViewSetFeatAdapter.h"

class ExportedByVynModeler QorEVynViewSetFeatFactory : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynViewSetFeatFactory)
 public:
  QorEVynViewSetFeatFactory();
  ~QorEVynViewSetFeatFactory() override;

  // ---- QorIVynViewSetFeatFactory (tie)
  /// The capture's own view-set feature: its starter when that is a linked view set, else its main
  /// view set when that is a primary view set, else a null handle. Always S_OK.
  HRESULT GetPrimaryViewSet(QorBaseUnknown_var& oViewSet);
  /// Clears "ApplicativeStarter"; only when it was not valued, clears "MainViewSet". The unsetter's
  /// answer: S_OK cleared, S_FALSE nothing to clear, E_UNEXPECTED after a check.
  HRESULT RemoveViewSetLinks();
  /// S_OK with a new linked view set stored as the capture's starter (not yet linked to a primary view
  /// set); S_FALSE with the one held already; kStarterOfAnotherKind (-10050, output untouched) when the
  /// starter is of another kind; E_UNEXPECTED after a check. A new feature that cannot be stored is
  /// removed again ("Store Starter FAILED", output emptied).
  HRESULT CreateLinkedViewSet(QorIVynLinkedViewSet_var& oLinkedViewSet);
  /// S_OK with a new primary view set stored in "MainViewSet"; kViewSetExists (-10055, output untouched)
  /// when "MainViewSet" holds a primary view set already; E_UNEXPECTED after a check, as
  /// CreateLinkedViewSet.
  HRESULT CreatePrimaryViewSet(QorIVynPrimaryViewSet_var& oPrimaryViewSet);

  // ---- QorIVynAppliStarterAccess (tie)
  /// The feature in "ApplicativeStarter" as an applicative starter; S_OK, with a null handle when none.
  HRESULT GetAppliStarter(QorIVynAppliStarter_var& oStarter);
  /// Slot 2 of the access: removes the capture's starter from "ApplicativeStarter" (the feature stays).
  /// S_OK; E_UNEXPECTED after a check, also when there is no starter.
  HRESULT UnsetAppliStarter();

 private:
  /// Takes a new feature out of the model again after it could not be stored, and logs it.
  static void DropUnstored(const QorBaseUnknown_var& iFeature);
};
