// A build of layout-context representations in progress on this thread. Building a picture reads the
// document and never changes its structure, so while the outermost build runs, an answer that
// depends on the structure alone (which annotation set a capture is shown in) may be remembered and
// given again; the next build asks afresh.
#pragma once

#include "frame/QorVynExport.h"

class ExportedByVynModeler QorVynLayoutContextBuildScope {
 public:
  QorVynLayoutContextBuildScope();
  ~QorVynLayoutContextBuildScope();
  QorVynLayoutContextBuildScope(const QorVynLayoutContextBuildScope&) = delete;
  QorVynLayoutContextBuildScope& operator=(const QorVynLayoutContextBuildScope&) = delete;

  /// The number of the outermost build running on this thread, 0 when none; no two builds of the
  /// process share a number.
  static unsigned long Current();
};
