// Factory of one supplemental-geometry instance under an annotation set, an MBD view or a capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynCoreFactories.h"
#include "QorZebPLMFactoryAdapter.h"

#include <memory>

/// Made by QorVynFactories::VynSupplementalGeometryInstanceFactory for one (geometry, parent)
/// pair; answers QorIVynSupplementalGeometryInstanceFactory through a tie.
class ExportedByVynModeler QorVynSupplementalGeometryInstanceFactory : public QorZebPLMFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynSupplementalGeometryInstanceFactory)
 public:
  /// A null reference or parent is logged ("Illegal argument"); the factory is made in every case.
  QorVynSupplementalGeometryInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynSupplementalGeometryInstanceFactory() override;
  QorVynSupplementalGeometryInstanceFactory(const QorVynSupplementalGeometryInstanceFactory&) = delete;
  QorVynSupplementalGeometryInstanceFactory& operator=(const QorVynSupplementalGeometryInstanceFactory&) = delete;

  QorZebCoreFactory* GetCoreFactory() override;
  /// The new instance wired to its geometry and father, after which the undo service is told that
  /// the parent changed; null after a check. An instance that cannot be wired, or whose factory has
  /// no parent, is taken out of the document again.
  virtual QorBaseUnknown_var BuildVynSupplementalGeometryInstance();

 private:
  std::unique_ptr<QorVynCoreSupplementalGeometryInstanceFactory> m_coreFactory;  // null only when its allocation failed
  QorBaseUnknown_var m_parent;                                                   // the parent's implementation object
};
