#include "layout/QorVynPLMOpening.h"

#include "frame/QorVynCheck.h"

#include "QorAdpProtectedOpener.h"
#include "QorIPLMComponent.h"
#include "QorPLMComponentData.h"
#include "QorZebPLMComponentsToolbox.h"

QorIAdpPLMIdentificator_var QorVynPLMOpening::IdentifierOf(QorBaseUnknown* iComponent) {
  QorIPLMComponent_var component(iComponent);
  if (VYN_NULL(component, "NULL handler")) return QorIAdpPLMIdentificator_var();
  QorIAdpPLMIdentificator_var identifier;
  component->GetAdpID(identifier);
  if (VYN_NULL(identifier, "")) return QorIAdpPLMIdentificator_var();
  return identifier;
}

QorBaseUnknown_var QorVynPLMOpening::OpenOrFindInSession(QorIAdpPLMIdentificator* iIdentifier,
                                                         const QorIAdpProtectedCompletionParameters_var& iParameters,
                                                         QorOmbLoadingModeRuleSet& iRules,
                                                         QorOmbLifeCycleRootsBag& ioBag) {
  QorAdpProtectedOpener opener(iParameters, nullptr);
  if (VYN_FAILED_HR(opener.AddElement(iIdentifier), "")) return QorBaseUnknown_var();
  QorPLMComponentData data;
  if (SUCCEEDED(opener.CompleteAndOpen(data, ioBag, iRules))) {
    QorBaseUnknown_var component;
    if (VYN_FAILED_HR(data.GetComponent(iIdentifier, CLSID_QorBaseUnknown, component), "")) return QorBaseUnknown_var();
    return component;
  }
  QorBaseUnknown_var found = QorZebPLMComponentsToolbox::FindInSession(iIdentifier);
  if (found) ioBag.InsertRoot(found);
  return found;
}
