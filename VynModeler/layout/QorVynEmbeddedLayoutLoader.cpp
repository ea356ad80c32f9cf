/*
 * Sets up a layout loader in one pass: first its layout, then loading rules and completion
 * parameters for the layout, then the same pair for its sheets.
 */
#include "layout/QorVynEmbeddedLayoutLoader.h"

#include "frame/QorVynCheck.h"
#include "layout/QorVynLayoutLoader.h"

#include "QorIAdpProtectedCompletionParameters.h"
#include "QorIVynLayout.h"
#include "QorOmbLoadingModeRuleSet.h"

void QorVynEmbeddedLayoutLoader::Configure(QorVynLayoutLoader& ioLoader, QorBaseUnknown* iLayout) {
  // This replaces the whole loader, so it has to come before the setters: rules set earlier would
  // be lost.
  ioLoader = QorVynLayoutLoader(QorIVynLayout_var(iLayout));

  QorOmbLoadingModeRuleSet layoutRules;
  layoutRules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kStructure);
  QorIAdpProtectedCompletionParameters_var layoutParameters = QorAdpProtectedCompletionParametersFactory::Authoring();
  // Rules and parameters are set as a pair: without parameters the loader keeps its own defaults
  // for both, and the sheets are still configured below.
  if (!VYN_NULL(layoutParameters, "NULL handler")) {
    ioLoader.SetVynLayoutLoadingRules(layoutRules);
    ioLoader.SetVynLayoutCompletionParameters(layoutParameters);
  }

  QorOmbLoadingModeRuleSet sheetRules;
  sheetRules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kContent);
  QorIAdpProtectedCompletionParameters_var sheetParameters = QorAdpProtectedCompletionParametersFactory::Authoring();
  if (!VYN_NULL(sheetParameters, "NULL handler")) {
    ioLoader.SetVynSheetLoadingRules(sheetRules);
    ioLoader.SetVynSheetCompletionParameters(sheetParameters);
  }
}
