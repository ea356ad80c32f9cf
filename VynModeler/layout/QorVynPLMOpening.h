// What the loaders and their users share: the identifier of a component, the opening of one
// identified object with a fallback on the session, and the set-up of a layout's embedded loader.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"

class QorVynLayoutLoader;

namespace QorVynPLMOpening {

/// The PLM identifier of a component; null, after a check, when it has none.
QorIAdpPLMIdentificator_var IdentifierOf(QorBaseUnknown* iComponent);

/// Opens the identified object with the completion parameters and loading rules into the bag and
/// answers it. When it cannot be opened, the object as the session already holds it (inserted into
/// the bag), or null; null after a check when opened but not given back.
QorBaseUnknown_var OpenOrFindInSession(QorIAdpPLMIdentificator* iIdentifier,
                                       const QorIAdpProtectedCompletionParameters_var& iParameters,
                                       QorOmbLoadingModeRuleSet& iRules, QorOmbLifeCycleRootsBag& ioBag);

/// Makes the loader the embedded loader of the layout: the layout opened with its structure and
/// each sheet with its content, both completed for authoring.
void ConfigureEmbeddedLoader(QorVynLayoutLoader& ioLoader, QorBaseUnknown* iLayout);

}  // namespace QorVynPLMOpening
