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

#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorIVynLayout.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"

class ExportedByVynModeler QorVynLayoutLoader : public QorBaseUnknown {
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

  HRESULT SetVynLayout(const QorIAdpPLMIdentificator_var& iLayoutIdentifier);
  HRESULT SetVynLayoutLoadingRules(QorOmbLoadingModeRuleSet& iRules);
  HRESULT SetVynLayoutCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters);
  HRESULT SetAnnotatedVynLayoutLoadingRules(QorOmbLoadingModeRuleSet& iRules);
  HRESULT SetAnnotatedVynLayoutCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters);
  HRESULT SetVynSheetLoadingRules(QorOmbLoadingModeRuleSet& iRules);
  HRESULT SetVynSheetCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters);

  /// The layout: the one known already, else opened by its identifier, else found in session (then
  /// inserted into the bag); null when none. A null bag means the own bag.
  QorBaseUnknown_var LoadVynLayout(QorOmbLifeCycleRootsBag* ioBag);
  /// The sheet instance whose content is now loaded: the layout's current sheet instance, else its
  /// first one, opened with the sheet's rules when its content is not in memory; null on failure.
  QorBaseUnknown_var LoadVynSheet(QorOmbLifeCycleRootsBag* ioBag);

 private:
  QorOmbLifeCycleRootsBag& BagOf(QorOmbLifeCycleRootsBag* ioBag) { return ioBag ? *ioBag : m_ownBag; }
  /// True when the authored views of the sheet instance's sheet are reachable; false with a check
  /// when the chain of the sheet's content is broken (oBroken).
  bool IsSheetContentLoaded(QorBaseUnknown* iSheetInstance, bool& oBroken);
  void CopyFields(const QorVynLayoutLoader& iOther);

  QorOmbLifeCycleRootsBag m_ownBag;
  QorOmbLoadingModeRuleSet m_layoutRules;
  QorOmbLoadingModeRuleSet m_annotatedLayoutRules;
  QorIAdpProtectedCompletionParameters_var m_layoutParameters;
  QorIAdpProtectedCompletionParameters_var m_annotatedLayoutParameters;
  QorBaseUnknown_WR m_layout;
  QorBaseUnknown_WR m_layoutIdentifier;
  QorOmbLoadingModeRuleSet m_sheetRules;
  QorIAdpProtectedCompletionParameters_var m_sheetParameters;
};
