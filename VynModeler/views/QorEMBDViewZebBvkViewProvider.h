// The BVK view of an MBD view: its 3D display seen through a 3D viewpoint, filled with the view's
// support planes and 3D annotations.
#pragma once

#include "frame/QorVynExport.h"
#include "frame/QorVynReviewViewpoint.h"

#include "views/QorZebBvkViewProviderAdapter.h"

class Qor3DViewpoint;

class ExportedByVynModeler QorEMBDViewZebBvkViewProvider : public QorZebBvkViewProviderAdapter {
  QOR_DECLARE_CLASS(QorEMBDViewZebBvkViewProvider)
 public:
  QorEMBDViewZebBvkViewProvider();
  /// Releases the viewpoint still held.
  ~QorEMBDViewZebBvkViewProvider() override;

  /// The viewpoint held between a build and its release (null when none); lent.
  const Qor3DViewpoint* GetViewpoint() const;

 protected:
  /// Attaches the MBD view to a new 3D viewpoint and gives its 3D representation, else its print
  /// representation. Refused ("BOOL IS FALSE", null) while a viewpoint is held; the viewpoint stays
  /// held when the visualisation manager is missing and goes when the attachment fails.
  QorRep* BuildBvkViewRep() override;
  /// Sets the options 1 and 12 on the BVK view, then lets the support-plane and the 3D-annotation
  /// managers of the MBD view fill it (each when answered): S_OK, or E_UNEXPECTED when one fails
  /// (the annotations are then not asked).
  HRESULT FillBvkView() override;
  /// Detaches and releases the viewpoint; it is kept when the manager is missing or the detach
  /// fails. Always S_OK.
  HRESULT ReleaseBvkViewRep() override;

 private:
  QorVynReviewViewpoint m_viewpoint;
};
