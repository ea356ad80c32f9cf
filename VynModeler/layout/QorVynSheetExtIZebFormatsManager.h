// The formats a sheet offers: the standard formats of its drafting standard and its custom formats.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebFormatsManager.h"

/// Keeps the two lists, made on first use, for the standard they were made for; both are dropped
/// when the sheet's standard changes. The custom list starts with the sheet's format when that is
/// custom, grows with every format FindFormat makes and shrinks with RemoveCustomFormat. Every
/// element is a format object held as its QorIZebFormat.
class ExportedByVynModeler QorVynSheetExtIZebFormatsManager : public QorIZebFormatsManager {
  QOR_DECLARE_CLASS(QorVynSheetExtIZebFormatsManager)
 public:
  QorVynSheetExtIZebFormatsManager();
  ~QorVynSheetExtIZebFormatsManager() override;
  QorVynSheetExtIZebFormatsManager(const QorVynSheetExtIZebFormatsManager&) = delete;
  QorVynSheetExtIZebFormatsManager& operator=(const QorVynSheetExtIZebFormatsManager&) = delete;

  HRESULT GetAllFormats(QorListValQorBaseUnknown_var& oFormats) override;
  HRESULT FindFormat(const QorUnicodeString& iName, QorIZebCustomFormat** oFormat, QorBaseUnknown* iTemplate) override;
  HRESULT RemoveCustomFormat(QorBaseUnknown* iFormat) override;
  HRESULT Reserved() override;
  HRESULT GetCustomFormats(QorListValQorBaseUnknown_var& oFormats) override;
  HRESULT GetStandardFormats(QorListValQorBaseUnknown_var& oFormats) override;

 private:
  /// Drops both lists when the sheet's standard is not the remembered one.
  HRESULT UpdateCache();
  HRESULT FillStandardFormats();
  void DropLists();

  QorBaseUnknown_WR m_standard;
  QorListValQorBaseUnknown_var* m_standardFormats = nullptr;
  QorListValQorBaseUnknown_var* m_customFormats = nullptr;
};
