// The review stream of a view stream or background view representation: the BVK view of the view
// that holds the representation's single instance.
#pragma once

#include "interfaces/QorIVynBvkReviewStream.h"

class QorEVynViewStreamBvkReviewStream : public QorIVynBvkReviewStream {
  QOR_DECLARE_CLASS(QorEVynViewStreamBvkReviewStream)
 public:
  QorEVynViewStreamBvkReviewStream();
  ~QorEVynViewStreamBvkReviewStream() override;

  /// Asks the view holding the representation's one instance for its BVK view of this
  /// representation and streams it into the output. E_UNEXPECTED, with nothing written, for a null
  /// output, a representation instantiated other than once, or any missing step.
  HRESULT StreamForReview(QorIByteStream* iOutput) override;
};
