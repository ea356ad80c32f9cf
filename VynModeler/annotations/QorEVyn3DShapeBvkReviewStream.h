// The review stream of a 3D shape: its BVK supplemental geometry, streamed.
#pragma once

#include "interfaces/QorIVynBvkReviewStream.h"

class QorEVyn3DShapeBvkReviewStream : public QorIVynBvkReviewStream {
  QOR_DECLARE_CLASS(QorEVyn3DShapeBvkReviewStream)
 public:
  /// Writes the shape's new BVK supplemental geometry into the output: S_OK; E_UNEXPECTED after a
  /// check for a null output (nothing made), no provider, no geometry, or a failed stream.
  HRESULT StreamForReview(QorIByteStream* iOutput) override;
};
