// The support planes of an MBD view: kept by the view's root feature; the view adds what only it can
// do when a plane is added, the add-child notification and the undo event.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebSupportPlaneManager.h"

class ExportedByVynModeler QorEMBDViewZebSupportPlaneManager : public QorIZebSupportPlaneManager {
  QOR_DECLARE_CLASS(QorEMBDViewZebSupportPlaneManager)
 public:
  QorEMBDViewZebSupportPlaneManager();
  ~QorEMBDViewZebSupportPlaneManager() override;

  /// The root feature's new plane, announced with an add-child modification (to the MBD view, or
  /// with "VYN_NEW_VISU_FOR_ANNOTATIONSET_AND_LAYOUT_QMV" at 0 to the fathers of its instances that
  /// are no captures) and the undo event of the MBD view; null after a failed check.
  QorIZebSupportPlane_var AddSupportPlane(const QorBaseUnknown_var& iGeometry) override;
  /// The root feature's answers; E_UNEXPECTED (after a check) when the MBD view has no root manager.
  HRESULT ListSupportPlanes(QorListValQorBaseUnknown_var& ioPlanes) override;
  HRESULT RemoveSupportPlane(const QorBaseUnknown_var& iPlane) override;
  HRESULT SetCurrentSupportPlane(const QorBaseUnknown_var& iPlane) override;

 private:
  /// The root feature's manager, or null after a check.
  QorIZebSupportPlaneManager_var RootManager();
};
