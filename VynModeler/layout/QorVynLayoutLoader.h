// Brings a layout, and the content of one of its sheets, into memory from the PLM data. Everything it
// opens goes into a roots bag: the caller's, or the loader's own, which it empties when it goes.
//
//   QorVynLayoutLoader loader;                      // a layout opener
//   loader.SetVynLayout(identifier);                // the caller keeps the identifier alive
//   loader.SetVynLayoutLoadingRules(rules);
//   QorBaseUnknown_var layout = loader.LoadVynLayout(&bag);
//
//   QorVynLayoutLoader sheets(QorIVynLayout_var(layout));   // a sheet loader of a layout in memory
//   sheets.LoadVynSheet(&bag);                      // the current sheet instance, else the first
#pragma once

#include "frame/QorVynExport.h"
#include "layout/QorVynLoaderAdapter.h"

#include "QorIVynLayout.h"
#include "QorOMClassKit.h"

/// The layout is the adapter's object, the annotated layout its annotated object.
class ExportedByVynModeler QorVynLayoutLoader : public QorVynLoaderAdapter {
  QOR_DECLARE_CLASS(QorVynLayoutLoader)
 public:
  QorVynLayoutLoader();
  /// A loader of the identified layout (held weakly: the caller keeps the identifier alive).
  explicit QorVynLayoutLoader(const QorIAdpPLMIdentificator_var& iLayoutIdentifier);
  /// A loader of a layout in memory; its identifier is taken from the layout (a check when it has none).
  explicit QorVynLayoutLoader(const QorIVynLayout_var& iLayout);
  /// Copies every field in order; the copy's own bag holds what the original's held.
  QorVynLayoutLoader(const QorVynLayoutLoader& iOther);
  QorVynLayoutLoader& operator=(const QorVynLayoutLoader& iOther);
  /// Empties the own bag first, then releases the other fields.
  ~QorVynLayoutLoader() override;

  /// Each setter stores its argument and answers S_OK.
  HRESULT SetVynLayout(const QorIAdpPLMIdentificator_var& iLayoutIdentifier) {
    return Store(m_layoutIdentifier, iLayoutIdentifier);
  }
  HRESULT SetVynLayoutLoadingRules(QorOmbLoadingModeRuleSet& iRules) { return Store(m_objectRules, iRules); }
  HRESULT SetVynLayoutCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters) {
    return Store(m_objectParameters, iParameters);
  }
  HRESULT SetAnnotatedVynLayoutLoadingRules(QorOmbLoadingModeRuleSet& iRules) {
    return Store(m_annotatedRules, iRules);
  }
  HRESULT SetAnnotatedVynLayoutCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters) {
    return Store(m_annotatedParameters, iParameters);
  }
  HRESULT SetVynSheetLoadingRules(QorOmbLoadingModeRuleSet& iRules) { return Store(m_sheetRules, iRules); }
  HRESULT SetVynSheetCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters) {
    return Store(m_sheetParameters, iParameters);
  }

  /// The layout: the one known already, else opened by its identifier, else found in session (then
  /// inserted into the bag); null when none. A null bag means the own bag.
  QorBaseUnknown_var LoadVynLayout(QorOmbLifeCycleRootsBag* ioBag);
  /// The sheet instance whose content is now loaded: the layout's current sheet instance, else its
  /// first one, opened with the sheet's rules when its content is not in memory; null on failure.
  QorBaseUnknown_var LoadVynSheet(QorOmbLifeCycleRootsBag* ioBag);

 private:
  /// True when the authored views of the sheet instance's sheet are reachable; false with a check
  /// when the chain of the sheet's content is broken (oBroken).
  bool IsSheetContentLoaded(QorBaseUnknown* iSheetInstance, bool& oBroken);

  // Held weakly: the caller keeps the identifier alive until the load.
  QorBaseUnknown_WR m_layoutIdentifier;
  QorOmbLoadingModeRuleSet m_sheetRules;
  QorIAdpProtectedCompletionParameters_var m_sheetParameters;
};
