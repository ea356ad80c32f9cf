// Factory of sheets.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSheet.h"
#include "QorUnicodeString.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"
#include "interfaces/QorIVynSheetFormat.h"

#include <memory>

/// Builds sheets through the core sheet factory; answers QorIVynSheetFactory through a tie.
///
/// Every new sheet gets a format and an orientation and has its "svg" stream activated before it
/// is handed out. The format is the context's, or else the first standard format of the first
/// sheet built; the factory keeps it and applies it to every later sheet.
class ExportedByVynModeler QorVynSheetFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynSheetFactory)
 public:
  QorVynSheetFactory();
  /// Stops on a failed SetParamCreationProxy; reads standard, format and orientation only when
  /// the context carries a sheet orientation.
  explicit QorVynSheetFactory(const QorInstanciationContext* iContext);
  ~QorVynSheetFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;

 protected:
  HRESULT InitializeSpecificProperties(QorBaseUnknown* iNewSheet) override;
  HRESULT ActivateAlternativeStreams(QorBaseUnknown* iNewSheet) override;

 public:
  virtual QorIVynSheet_var BuildVynSheet();
  /// The standard given as a component answering QorIDrwStandard.
  virtual HRESULT SetParamStandard(QorBaseUnknown* iStandard);
  virtual HRESULT SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion);

  /// The format kept for the builds (null until the context or the first build gives one) and the
  /// orientation (1 portrait, 0 landscape).
  QorIVynSheetFormat_var GetKeptFormat() const { return m_sheetFormat; }
  int GetKeptOrientation() const { return m_orientation; }

 private:
  /// The first build: takes the sheet's first standard format and writes orientation, format name,
  /// size and custom flag on the core sheet, in that order.
  HRESULT ApplyFirstStandardFormat(QorBaseUnknown* iNewSheet);
  /// Later builds (and builds with the context's format): applies the kept format and orientation.
  HRESULT ApplyKeptFormat(QorBaseUnknown* iNewSheet);

  std::unique_ptr<QorVynCoreSheetFactory> m_coreFactory;  // null only when its allocation failed
  QorIVynSheetFormat_var m_sheetFormat;
  int m_orientation = 0;
};
