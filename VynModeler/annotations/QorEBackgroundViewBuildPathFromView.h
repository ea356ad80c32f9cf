// Path of the PLM object that owns a background view: its PLM component.
#pragma once

#include "QorIZebBuildPathFromView.h"

class QorEBackgroundViewBuildPathFromView : public QorIZebBuildPathFromView {
  QOR_DECLARE_CLASS(QorEBackgroundViewBuildPathFromView)
 public:
  QorEBackgroundViewBuildPathFromView();
  ~QorEBackgroundViewBuildPathFromView() override;

  /// Fills an empty path with the background view's PLM component; a path that holds elements is
  /// left as it is (S_OK); E_UNEXPECTED after a check when the component cannot be found.
  HRESULT BuildPathFromView(QorPathElement* ioPath) override;
};
