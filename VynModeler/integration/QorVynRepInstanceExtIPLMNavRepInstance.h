// The PLM navigation's view of a modeler representation instance: the reference that aggregates it
// and the representation it instantiates, handed out with a reference for the caller.
#pragma once

#include "frame/QorVynExport.h"

#include "QorPLMNavAdapters.h"

class ExportedByVynModeler QorVynRepInstanceExtIPLMNavRepInstance : public QorPLMNavRepInstanceAdapter {
  QOR_DECLARE_CLASS(QorVynRepInstanceExtIPLMNavRepInstance)
 public:
  QorVynRepInstanceExtIPLMNavRepInstance();
  ~QorVynRepInstanceExtIPLMNavRepInstance() override;

  /// The out pointer is set to null first.
  HRESULT GetAggregatingReference(QorIPLMNavReference** oFather) override;
  /// The out pointer is set to null first.
  HRESULT GetRepReference(QorIPLMNavRepReference** oRepReference) override;
};
