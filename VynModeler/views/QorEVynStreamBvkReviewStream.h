// The review stream of a stream object: the BVK object it carries, written unchanged.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynBvkReviewStream.h"

class ExportedByVynModeler QorEVynStreamBvkReviewStream : public QorIVynBvkReviewStream {
  QOR_DECLARE_CLASS(QorEVynStreamBvkReviewStream)
 public:
  QorEVynStreamBvkReviewStream();
  ~QorEVynStreamBvkReviewStream() override;

  /// Writes the carried BVK object into the output: S_OK; E_UNEXPECTED (after one failed check) for
  /// a null output, a stream without BVK object or a failed write.
  HRESULT StreamForReview(QorIByteStream* iOutput) override;
};
