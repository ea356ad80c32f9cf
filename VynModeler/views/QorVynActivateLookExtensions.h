// The activate look on the late types of instances, symbol references and reference objects.
#pragma once

#include "frame/QorVynExport.h"

#include "views/QorVynActivateLookAdapter.h"

/// Capture, sheet, supplemental-geometry and MBD-view instances: they show their reference's flag.
class ExportedByVynModeler QorEVynCaptureInstanceActivateLook : public QorVynActivateLookAdapter {
  QOR_DECLARE_CLASS(QorEVynCaptureInstanceActivateLook)
 public:
  QorEVynCaptureInstanceActivateLook();
  ~QorEVynCaptureInstanceActivateLook() override;
};

/// Symbol references ("VynSymbolReference"): they keep their own flag.
class ExportedByVynModeler QorEVynSymbolReferenceActivateLook : public QorVynActivateLookAdapter {
  QOR_DECLARE_CLASS(QorEVynSymbolReferenceActivateLook)
 public:
  QorEVynSymbolReferenceActivateLook();
  ~QorEVynSymbolReferenceActivateLook() override;
};

/// Views, diagrams, location plans, captures, annotation sets, sheets, supplemental geometry and MBD
/// views: they keep their own flag.
class ExportedByVynModeler QorEVynViewActivateLook : public QorVynActivateLookAdapter {
  QOR_DECLARE_CLASS(QorEVynViewActivateLook)
 public:
  QorEVynViewActivateLook();
  ~QorEVynViewActivateLook() override;
};
