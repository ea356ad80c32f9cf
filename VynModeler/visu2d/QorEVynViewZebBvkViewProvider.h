// The BVK view of views, sheets, diagrams, location-plan views and captures: the print
// representation of the view's core view feature seen through a 2D viewpoint, filled with a
// capture's section and clipping and with the routes, symbols, annotations and filters of the view.
#pragma once

#include "frame/QorVynExport.h"

#include "views/QorZebBvkViewProviderAdapter.h"

class Qor2DViewpoint;

class ExportedByVynModeler QorEVynViewZebBvkViewProvider : public QorZebBvkViewProviderAdapter {
  QOR_DECLARE_CLASS(QorEVynViewZebBvkViewProvider)
 public:
  QorEVynViewZebBvkViewProvider();
  /// Releases the viewpoint still held.
  ~QorEVynViewZebBvkViewProvider() override;

  /// The viewpoint held between a build and its release (null when none); lent.
  const Qor2DViewpoint* GetViewpoint() const { return m_viewpoint; }

 protected:
  /// Attaches the core view feature to a new 2D viewpoint (BVK, print and 2D visualisations) and
  /// gives its print representation. Refused ("BOOL IS FALSE", null) while a viewpoint is held; the
  /// viewpoint goes when the attachment fails.
  QorRep* BuildBvkViewRep() override;
  /// Attaches the core view feature again with the print and 2D visualisations only, passes a
  /// capture's data, then lets the object managers fill the BVK view. Any failure is reported
  /// (E_FAIL when the attachment fails, E_UNEXPECTED otherwise) and releases the viewpoint, since
  /// the release step does not follow a failed fill.
  HRESULT FillBvkView() override;
  /// Detaches and releases the viewpoint. Always S_OK.
  HRESULT ReleaseBvkViewRep() override;

 private:
  HRESULT FillSteps();
  HRESULT AddCaptureData();
  HRESULT FillFromManagers();
  /// Detaches the viewpoint (with its visualisations forgetting their representations), deletes
  /// it and clears the field; the detach's result is the caller's to judge.
  HRESULT DropViewpoint();

  Qor2DViewpoint* m_viewpoint = nullptr;
};
