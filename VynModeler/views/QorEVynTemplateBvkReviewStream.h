// The review stream of a 2D template (text, table, label or detail template): a BVK template object
// built on the spot from the template's 2D display, then written.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynBvkReviewStream.h"

class ExportedByVynModeler QorEVynTemplateBvkReviewStream : public QorIVynBvkReviewStream {
  QOR_DECLARE_CLASS(QorEVynTemplateBvkReviewStream)
 public:
  QorEVynTemplateBvkReviewStream();
  ~QorEVynTemplateBvkReviewStream() override;

  /// Writes a BVK template of the template's kind, named after the UUID of the template feature,
  /// with the identity transformation and the template's 2D (else print) representation: S_OK;
  /// E_FAIL when the template cannot be attached to a viewpoint; E_UNEXPECTED (after one failed
  /// check) for a null output, a missing link or a failed platform step. Nothing is kept.
  HRESULT StreamForReview(QorIByteStream* iOutput) override;

  /// The kind of a template given to its BVK template: 1 text, 2 table, 3 label, 4 detail (the first
  /// late type, in that order, the component is a kind of); 0 for none.
  static int TemplateKindOf(QorBaseUnknown* iComponent);
};
