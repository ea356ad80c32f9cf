// Factory of annotation sets.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAnnotationSet.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

class QorIDrwStandard;

/// Builds annotation sets through the core annotation-set factory; answers
/// QorIVynAnnotationSetFactory through a tie. An annotation set is never attached as a
/// presentation: the attaching component is refused.
class ExportedByVynModeler QorVynAnnotationSetFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynAnnotationSetFactory)
 public:
  QorVynAnnotationSetFactory();
  /// Takes the context's proxy (whatever SetParamCreationProxy answers) and its standard
  /// representation as the standard.
  explicit QorVynAnnotationSetFactory(const QorInstanciationContext* iContext);
  ~QorVynAnnotationSetFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;
  /// Stores nothing and answers E_FAIL, without a check line.
  HRESULT SetParamAttachingComponent(QorBaseUnknown* iComponent) override;
  virtual QorIVynAnnotationSet_var BuildVynAnnotationSet();
  /// Hands the standard to the core factory for every later build.
  virtual HRESULT SetParamStandard(QorIDrwStandard* iStandard);

 private:
  std::unique_ptr<QorVynCoreAnnotationSetFactory> m_coreFactory;  // null only when its allocation failed
};
