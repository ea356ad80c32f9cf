// Where a capture instance of a group capture may go: the requested point brought onto the line
// of alignment with its father node.
#pragma once

#include "QorBaseUnknown.h"
#include "QorMathPoint2D.h"
#include "QorOMClassKit.h"

/// Answers `QorIVynNodeCapturePositioning` on capture instances through a tie. Stateless: every
/// call reads the node (through the instance's own node interfaces), the view types of the two
/// captures and the father's placement afresh.
class QorEVynCaptureInstanceForVynNodeCapturePositioning : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorEVynCaptureInstanceForVynNodeCapturePositioning)
 public:
  QorEVynCaptureInstanceForVynNodeCapturePositioning();
  ~QorEVynCaptureInstanceForVynNodeCapturePositioning() override;

  /// The result starts as the requested point; for an aligned node it becomes the orthogonal
  /// projection of that point onto the line through the father's origin at the angle the node's
  /// positioning type gives (types 1-4, or 0 derived from the view types; types 5 and 6 and a
  /// derived 5 are free). Every failure leaves the requested point and answers E_UNEXPECTED.
  HRESULT PositionRelativeToFather(const QorMathPoint2D& iRequested, QorMathPoint2D& oResult);

  /// The positioning type that the automatic type (0) stands for between a father of one view
  /// type and a node of another: 1 level with the father, 2 above or below it, 4 on its diagonal,
  /// 5 free (every pair the table does not list).
  static int AutomaticPositioningType(int iFatherViewType, int iOwnViewType);
};
