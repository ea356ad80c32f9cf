// The 3D background context of a capture: its modes are boolean attributes of the capture's applicative starter
// (defaults cut FALSE, selection and hide/show TRUE); a capture without starter reads the defaults.
#pragma once

#include "placement/QorVynStarterAssocPlane3DBackgroundContext.h"

class QorEVynCaptureReferenceAssocPlane3DBackgroundContext : public QorVynStarterAssocPlane3DBackgroundContext {
  QOR_DECLARE_CLASS(QorEVynCaptureReferenceAssocPlane3DBackgroundContext)
 public:
  QorEVynCaptureReferenceAssocPlane3DBackgroundContext();
  ~QorEVynCaptureReferenceAssocPlane3DBackgroundContext() override;
};
