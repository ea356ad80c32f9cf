// Presentation access of product, functional and logical references.
#pragma once

#include "frame/QorVynExport.h"

#include "views/QorVynPresentationAccessAdapter.h"

/// Functional references ("PCCMemRFLPLMFunctionalReference"), key "RFLPLMFunctional".
class ExportedByVynModeler QorEFctVynPresentation : public QorVynPresentationAccessAdapter {
  QOR_DECLARE_CLASS(QorEFctVynPresentation)
 public:
  QorEFctVynPresentation();
  ~QorEFctVynPresentation() override;
  QorBaseUnknown_var GetPresentedReference() override;
};

/// Logical references ("PCCMemRFLNMVLogicalReference"), key "RFLNMVLogical".
class ExportedByVynModeler QorELogVynPresentation : public QorVynPresentationAccessAdapter {
  QOR_DECLARE_CLASS(QorELogVynPresentation)
 public:
  QorELogVynPresentation();
  ~QorELogVynPresentation() override;
  QorBaseUnknown_var GetPresentedReference() override;
};

/// Product references ("PCCMemNMVReference"), key "PRODUCT".
class ExportedByVynModeler QorENMVVynPresentation : public QorVynPresentationAccessAdapter {
  QOR_DECLARE_CLASS(QorENMVVynPresentation)
 public:
  QorENMVVynPresentation();
  ~QorENMVVynPresentation() override;
  QorBaseUnknown_var GetPresentedReference() override;
};
