// The PLM navigation's view of a modeler instance: the reference that aggregates it and the one it
// instantiates, handed out with a reference for the caller.
#pragma once

#include "frame/QorVynExport.h"

#include "QorPLMNavAdapters.h"

class ExportedByVynModeler QorVynInstanceExtIPLMNavInstance : public QorPLMNavInstanceAdapter {
  QOR_DECLARE_CLASS(QorVynInstanceExtIPLMNavInstance)
 public:
  QorVynInstanceExtIPLMNavInstance();
  ~QorVynInstanceExtIPLMNavInstance() override;

  /// The out pointer is set to null first; a missing father is a failure (E_UNEXPECTED).
  HRESULT GetAggregatingReference(QorIPLMNavReference** oFather) override;
  /// The out pointer is set to null first; no instantiated reference answers E_FAIL silently.
  HRESULT GetInstantiatedReference(QorIPLMNavReference** oReference) override;
  /// The modeler's instances add nothing to the caller's information: S_OK for any argument but
  /// null, nothing written.
  HRESULT QueryOccurrenceInfo(void* ioInfo) override;
  HRESULT QueryPositionInfo(void* ioInfo) override;
};
