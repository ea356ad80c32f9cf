// The activation of a view's root feature ("VynViewRoot"): activating it registers the root with its
// 2D clipping, wires the annotation set it shows, gathers with its representation's update status
// everything that status depends on, puts a scale format on its scale parameter and registers the
// objects on each of its support planes as observers of the plane's positioning. Deactivating it
// only undoes the clipping registration.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebUpdateStatusGatherer.h"
#include "QorZebComponentActivationAdapter.h"

class ExportedByVynModeler QorEVynViewRootComponentActivation : public QorZebComponentActivationAdapter {
  QOR_DECLARE_CLASS(QorEVynViewRootComponentActivation)
 public:
  QorEVynViewRootComponentActivation();
  ~QorEVynViewRootComponentActivation() override;

  /// S_OK (at once for a root without PLM component); E_UNEXPECTED after a failed check, with the
  /// registrations made so far left in place.
  HRESULT ActivateComponent() override;
  /// Removes the root as observer of its clipping: S_OK; E_UNEXPECTED after a failed check.
  HRESULT DeactivateComponent() override;

 private:
  HRESULT RegisterAnnotationSet(const QorIZebUpdateStatusGatherer_var& iGatherer, bool iRepresentation);
  HRESULT SetScaleFormat();
  /// The features of a capture's content, its starter and the root itself, as status atoms.
  void RegisterCaptureParts(const QorIZebUpdateStatusGatherer_var& iGatherer);
  HRESULT RegisterSupportPlanes(const QorIZebUpdateStatusGatherer_var& iGatherer);
};
