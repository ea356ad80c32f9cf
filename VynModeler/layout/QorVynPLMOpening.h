// What the loaders share: the identifier of a component and the opening of one identified object
// with a fallback on the session.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"

namespace QorVynPLMOpening {

/// The PLM identifier of a component; null, after a check, when it has none.
QorIAdpPLMIdentificator_var IdentifierOf(QorBaseUnknown* iComponent);

/// Opens the identified object with the completion parameters and loading rules into the bag and
/// answers it. When it cannot be opened, the object as the session already holds it (inserted into
/// the bag), or null; null after a check when opened but not given back.
QorBaseUnknown_var OpenOrFindInSession(QorIAdpPLMIdentificator* iIdentifier,
                                       const QorIAdpProtectedCompletionParameters_var& iParameters,
                                       QorOmbLoadingModeRuleSet& iRules, QorOmbLifeCycleRootsBag& ioBag);

}  // namespace QorVynPLMOpening
