// Factory of layouts.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynLayout.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

/// Builds layouts through the core layout factory; answers QorIVynLayoutFactory through a tie.
class ExportedByVynModeler QorVynLayoutFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynLayoutFactory)
 public:
  QorVynLayoutFactory();
  /// Takes the context's proxy (whatever SetParamCreationProxy answers); nothing more is read.
  explicit QorVynLayoutFactory(const QorInstanciationContext* iContext);
  ~QorVynLayoutFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;
  /// The new layout, or null after a check.
  virtual QorIVynLayout_var BuildVynLayout();

 private:
  std::unique_ptr<QorVynCoreLayoutFactory> m_coreFactory;  // null only when its allocation failed
};
