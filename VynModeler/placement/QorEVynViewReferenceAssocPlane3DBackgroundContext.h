// The 3D background context of a view: its modes are boolean attributes of the view's applicative starter (defaults
// cut, selection and hide/show all TRUE); a view without starter cannot read them.
#pragma once

#include "placement/QorVynStarterAssocPlane3DBackgroundContext.h"

class QorEVynViewReferenceAssocPlane3DBackgroundContext : public QorVynStarterAssocPlane3DBackgroundContext {
  QOR_DECLARE_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContext)
 public:
  QorEVynViewReferenceAssocPlane3DBackgroundContext();
  ~QorEVynViewReferenceAssocPlane3DBackgroundContext() override;
};
