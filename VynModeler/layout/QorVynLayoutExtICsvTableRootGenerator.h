// The root of a CSV table in a layout: a new sheet with its instance in the layout, in the sheet
// format and orientation of the model's sheet, and, when the model is a view instance, a new view of
// the same knowledge type placed on the new sheet exactly like the model.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebCsvTableRootGenerator.h"
#include "QorIZebFormat.h"
#include "QorIZebSheetFormat.h"

class ExportedByVynModeler QorVynLayoutExtICsvTableRootGenerator : public QorIZebCsvTableRootGenerator {
  QOR_DECLARE_CLASS(QorVynLayoutExtICsvTableRootGenerator)
 public:
  QorVynLayoutExtICsvTableRootGenerator();
  ~QorVynLayoutExtICsvTableRootGenerator() override;

  /// Builds through the library's factories; the root is the new view instance for a model view
  /// instance, else the new sheet instance. S_OK, or E_UNEXPECTED at the first failure, with what
  /// was built before it left in the layout and the root untouched.
  HRESULT GenerateTableRoot(const QorBaseUnknown_var& iModel, QorBaseUnknown_var& oRoot) override;

 private:
  /// Gives the new sheet instance the format and orientation of the source.
  static HRESULT CopySheetFormat(QorBaseUnknown* iSource, QorBaseUnknown* iSheetInstance);
  /// The format that the target's formats manager offers with the name, size and kind of the
  /// given one (the first such), or null; nothing is logged.
  static QorIZebFormat_var OfferedFormat(QorIZebSheetFormat* iTarget, QorIZebFormat* iFormat);
  /// A new view of the model view's knowledge type, placed on the sheet like the model.
  static QorBaseUnknown_var CopyViewInstance(QorBaseUnknown* iModel, QorBaseUnknown* iView, QorBaseUnknown* iSheet);
};
