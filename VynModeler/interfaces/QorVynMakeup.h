// The make-up of a placed view: where and how its view sits on the sheet.
#pragma once

#include "frame/QorVynExport.h"

/// Position of the view's origin on the sheet, its rotation angle (in the unit of the view
/// positioning: degrees) and its scale. A make-up is valid when its scale is greater than 0; a
/// scale of 0, a negative one or one that is not a number makes it invalid.
class ExportedByVynModeler QorVynMakeup {
 public:
  /// (0, 0), angle 0, scale 1.
  QorVynMakeup();
  /// (x, y), angle 0, scale 1.
  QorVynMakeup(double iX, double iY);
  /// Note the order: the third argument is the scale and the fourth the angle.
  QorVynMakeup(double iX, double iY, double iScale, double iAngle);
  QorVynMakeup(const QorVynMakeup& iOther);
  QorVynMakeup& operator=(const QorVynMakeup& iOther);
  virtual ~QorVynMakeup();

  /// 1 when the scale is greater than 0, else 0 (NaN included).
  int IsValidVynViewMakeup() const;

  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
  double scale = 1.0;
};
