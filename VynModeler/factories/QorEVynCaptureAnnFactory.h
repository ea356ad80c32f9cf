// The annotation text factory of captures: the capture's core view feature makes the text, given
// the annotation view kind of the capture's view type.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAnnViewTextFactory.h"

/// Failed checks of this class are reported through the platform's __OmyAssertionFailed.
class ExportedByVynModeler QorEVynCaptureAnnFactory : public QorIAnnViewTextFactory {
  QOR_DECLARE_CLASS(QorEVynCaptureAnnFactory)
 public:
  QorEVynCaptureAnnFactory();
  ~QorEVynCaptureAnnFactory() override;

  /// The core view feature's answer with the text and the output given and the capture's annotation
  /// view kind (the kind given is not used); E_UNEXPECTED when the core view feature, its view type
  /// or its text factory cannot be reached.
  HRESULT CreateViewText(const QorUnicodeString& iText, QorBaseUnknown_var& oViewText, int iViewKind) override;

  /// The annotation view kind of a capture view type.
  static int AnnotationViewKind(int iViewType);

 private:
  QorBaseUnknown_var FindCoreViewFeature();

  QorBaseUnknown_WR m_coreViewFeature;
};
