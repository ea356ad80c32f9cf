// Factory of one sheet instance of a sheet under a layout.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynCoreFactories.h"
#include "QorZebPLMFactoryAdapter.h"

#include <memory>

/// Made by QorVynFactories::VynSheetInstanceFactory for one (sheet, layout) pair; answers
/// QorIVynSheetInstanceFactory through a tie. Each build makes one more instance of the pair.
class ExportedByVynModeler QorVynSheetInstFactory : public QorZebPLMFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynSheetInstFactory)
 public:
  /// A null reference or parent is logged ("Illegal argument"); the factory is made in every case.
  QorVynSheetInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynSheetInstFactory() override;
  QorVynSheetInstFactory(const QorVynSheetInstFactory&) = delete;
  QorVynSheetInstFactory& operator=(const QorVynSheetInstFactory&) = delete;

  QorZebCoreFactory* GetCoreFactory() override;
  /// The new sheet instance wired to its sheet and layout (the layout is told of its new child);
  /// null after a check. An instance that cannot be wired is taken out of the document again.
  virtual QorBaseUnknown_var BuildVynSheetInstance();

 private:
  std::unique_ptr<QorVynCoreSheetInstFactory> m_coreFactory;  // null only when its allocation failed
};
