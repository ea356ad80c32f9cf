// Factory of supplemental geometry.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSupplementalGeometry.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

class QorHvlScale;

/// Builds supplemental geometry through its core factory; answers
/// QorIVynSupplementalGeometryFactory through a tie.
class ExportedByVynModeler QorVynSupplementalGeometryFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynSupplementalGeometryFactory)
 public:
  QorVynSupplementalGeometryFactory();
  /// Takes the context's proxy (whatever SetParamCreationProxy answers); a null context is logged
  /// and leaves a factory without a proxy.
  explicit QorVynSupplementalGeometryFactory(const QorInstanciationContext* iContext);
  ~QorVynSupplementalGeometryFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;
  virtual QorIVynSupplementalGeometry_var BuildVynSupplementalGeometry();
  /// Hands the scale kind to the core factory for every later build.
  virtual HRESULT SetScale(QorHvlScale iScale);

 private:
  std::unique_ptr<QorVynCoreSupplementalGeometryFactory> m_coreFactory;  // null only when its allocation failed
};
