// Path of the PLM objects that own an applicative view (the content of a view, held in its view
// stream): the view reference, preceded by its single instance when the instance holds the scale.
#pragma once

#include "QorIZebBuildPathFromView.h"

class QorEApplicativeViewBuildPathFromView : public QorIZebBuildPathFromView {
  QOR_DECLARE_CLASS(QorEApplicativeViewBuildPathFromView)
 public:
  QorEApplicativeViewBuildPathFromView();
  ~QorEApplicativeViewBuildPathFromView() override;

  /// Fills an empty path: [view] when the view holds its own scale or has no instance, [instance,
  /// view] when its one instance holds it. A path that holds elements is left as it is (S_OK). A
  /// failure appends nothing and answers E_UNEXPECTED after a check.
  HRESULT BuildPathFromView(QorPathElement* ioPath) override;
};
