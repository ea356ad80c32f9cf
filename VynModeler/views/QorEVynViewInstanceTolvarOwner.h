// The Tolvar owner of view, location-plan, MBD-view and capture instances: the Tolvar lives in the
// core view feature of the instantiated view, and a link is usable only once its PLM object has been
// checked against what the view's 3D position refers to.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebTolvarOwnerPrivAdapter.h"

class ExportedByVynModeler QorEVynViewInstanceTolvarOwner : public QorZebTolvarOwnerPrivAdapter {
  QOR_DECLARE_CLASS(QorEVynViewInstanceTolvarOwner)
 public:
  QorEVynViewInstanceTolvarOwner();
  ~QorEVynViewInstanceTolvarOwner() override;

  /// False (after the failed check the steps name) unless the adapter's own check passes, the
  /// descriptor is valid and designates a PLM navigation reference, and the identifier the view's 3D
  /// position refers to can be compared with that object's identifier.
  bool IsOwnerVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) override;
  /// Positions 7-10: the instance's own component.
  QorBaseUnknown_var GetTolvarOwnerComponent() override;
  QorBaseUnknown_var GetTolvarDisplayComponent() override;
  QorBaseUnknown_var GetTolvarContextComponent() override;
  QorBaseUnknown_var GetTolvarLinkComponent() override;
  /// The core view feature of the instantiated view, looked up once and kept weakly; null after a
  /// check.
  QorBaseUnknown_var GetTolvarOwnerFeature() override;
  /// "TolvarExternalWOS".
  const char* GetExternalTolvarName() override;
  /// "Tolvar".
  const char* GetTolvarName() override;

 private:
  QorBaseUnknown_WR m_ownerFeature;
};
