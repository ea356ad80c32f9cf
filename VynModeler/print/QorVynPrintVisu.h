// Print representations of sheets, sheet instances, views and background view instances: what the
// print engine draws.
#pragma once

#include "visu2d/QorVynInstanceExt2DVisu.h"
#include "visu2d/QorVynSheetVisuAdapt.h"
#include "visu2d/QorVynView2DGeoVisuAdapter.h"

/// A sheet printed: its view instances built in place, no frame.
class QorVynSheetExtPrintVisu : public QorVynSheetVisuAdapt {
  QOR_DECLARE_CLASS(QorVynSheetExtPrintVisu)
 public:
  QorVynSheetExtPrintVisu();
  ~QorVynSheetExtPrintVisu() override;
  bool IsForPrint() override { return true; }
  /// The sheet itself.
  QorBaseUnknown_var GetSheet() override;
};

/// A sheet instance printed: its reference sheet's print representation, built while the
/// instance's layout is the current context object.
class QorEVynSheetInstanceZebPrintGeoVisu : public QorVynSheetVisuAdapt {
  QOR_DECLARE_CLASS(QorEVynSheetInstanceZebPrintGeoVisu)
 public:
  QorEVynSheetInstanceZebPrintGeoVisu();
  ~QorEVynSheetInstanceZebPrintGeoVisu() override;
  /// Null after a "NULL handler" check without instance or layout, or after a check when the
  /// context push or the build fails; the context is as before the call on every road.
  QorRep* BuildRep() override;
  bool IsForPrint() override { return true; }
  /// The reference sheet of the instance; null when none.
  QorBaseUnknown_var GetSheet() override;
};

/// Views, diagrams, location plans, captures and background views print as they show in 2D.
class QorEVynViewZebPrintGeoVisu : public QorVynView2DGeoVisuAdapter {
  QOR_DECLARE_CLASS(QorEVynViewZebPrintGeoVisu)
 public:
  QorEVynViewZebPrintGeoVisu();
  ~QorEVynViewZebPrintGeoVisu() override;
};

/// The instance of a sheet's background-view representation prints as it shows in 2D.
class QorVynBackgroundViewInstanceExtZebPrint : public QorVynBackgroundViewInstanceVisuAdapter {
  QOR_DECLARE_CLASS(QorVynBackgroundViewInstanceExtZebPrint)
 public:
  QorVynBackgroundViewInstanceExtZebPrint();
  ~QorVynBackgroundViewInstanceExtZebPrint() override;
};
