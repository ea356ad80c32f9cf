// Factory of result views.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRYXResultView.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

/// Builds result views through their core factory, each holding its own scale; answers
/// QorIRYXResultViewFactory through an unlinked tie (a new tie at every request).
class ExportedByVynModeler QorRYXResultViewFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorRYXResultViewFactory)
 public:
  QorRYXResultViewFactory();
  /// Takes the context's proxy (whatever SetParamCreationProxy answers); nothing more is read.
  explicit QorRYXResultViewFactory(const QorInstanciationContext* iContext);
  ~QorRYXResultViewFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;
  /// The new result view with the scale status 1 (it holds its own scale), or null after a check.
  QorIRYXResultView_var BuildRYXResultView();

 private:
  std::unique_ptr<QorVynCoreRYXResultViewFactory> m_coreFactory;  // null only when its allocation failed
};
