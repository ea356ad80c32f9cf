// The PLM navigation's view of any modeler object: its core type, and the navigation context handed
// to its client-core entity.
#pragma once

#include "frame/QorVynExport.h"

#include "QorPLMNavAdapters.h"

class ExportedByVynModeler QorVynComponentExtIPLMNavEntity : public QorPLMNavEntityAdapter {
  QOR_DECLARE_CLASS(QorVynComponentExtIPLMNavEntity)
 public:
  QorVynComponentExtIPLMNavEntity();
  ~QorVynComponentExtIPLMNavEntity() override;

  /// The core type the modeler entity gives.
  HRESULT GetCoreType(int& oCoreType) override;
  /// Hands both arguments to the object's client-core entity; its failure is reported
  /// (E_UNEXPECTED), not swallowed.
  HRESULT SetNavigationContext(void* iFirst, void* iSecond) override;
};
