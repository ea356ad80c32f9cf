// The application key of a layout: "nbSheet", the number of its sheet instances, computed afresh
// at every request.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebAppKeysPLMAdapter.h"

class ExportedByVynModeler QorEVynLayoutZebAppKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(QorEVynLayoutZebAppKeys)
 public:
  QorEVynLayoutZebAppKeys();
  ~QorEVynLayoutZebAppKeys() override;

  /// The value of "nbSheet" for the layout found in the key's path (the element nearest to the leaf
  /// that lists sheets): an integer volatile parameter. E_UNEXPECTED after a check when the key, its
  /// type, its description, its path, the layout or the parameter cannot be had.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// Appends the key "nbSheet" (shown as the catalog "DraftCatalogNLS" says). E_UNEXPECTED after a
  /// check, nothing appended, when the key type or the key cannot be had.
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;
};
