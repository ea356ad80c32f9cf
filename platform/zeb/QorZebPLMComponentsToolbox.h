// Services of the drawing infrastructure on PLM components.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorIPLMComponent.h"
#include "QorListVal.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorZebPLMPresentations.h"

class QOR_OM_EXPORT QorZebPLMComponentsToolbox {
 public:
  /// The PLM identifiers of the components (layouts) that present the identified object; see
  /// QorZebPLMPresentations::GetPLMIDListOfPresentations for the results and the failure switch.
  static HRESULT GetPLMIDListOfPresentations(QorIAdpPLMIdentificator* iPresented,
                                             QorListVal<QorIAdpPLMIdentificator_var>& oIdentifiers) {
    return QorZebPLMPresentations::GetPLMIDListOfPresentations(iPresented, oIdentifiers);
  }
  /// The PLM representation that owns a feature: the owner of the feature's container (a feature
  /// outside any container answers the representation a test gave it). Null when none.
  static QorBaseUnknown_var GetPLMRepresentation(const QorBaseUnknown_var& iFeature);
  /// The adaptor identifier of a PLM object of the session; null for anything else.
  static QorIAdpPLMIdentificator_var GetAdpId(QorBaseUnknown* iObject);
  /// The component of an identifier among the components of the current session; null when none.
  static QorBaseUnknown_var FindInSession(QorIAdpPLMIdentificator* iIdentifier);
  /// Finds the component of an identifier (the session is the whole database here) and inserts it
  /// into the bag. Null when none. Failure switch: QorZebTestSwitches::FindOrOpen.
  static QorBaseUnknown_var FindOrOpen(QorOmbLifeCycleRootsBag& ioBag, QorIAdpPLMIdentificator* iIdentifier, int iMode);
  static QorBaseUnknown_var FindOrOpenInVisuMode(QorOmbLifeCycleRootsBag& ioBag, QorIAdpPLMIdentificator* iIdentifier);
  /// Fills the list with the instances of the identified reference that are stored in the database
  /// (QorPLMComponent::IsStoredInDatabase), in creation order. E_INVALIDARG for a null identifier,
  /// E_FAIL when nothing has it. Failure switch: QorZebTestSwitches::ListDatabaseInstances.
  static HRESULT ListDatabaseInstances(QorIAdpPLMIdentificator* iIdentifier, QorListValQorBaseUnknown_var& oInstances);
  /// Fills the list with the instances of the reference that are loaded in the session
  /// (QorPLMComponent::IsLoadedInSession). Failure switch: QorZebTestSwitches::ListSessionInstances.
  static HRESULT ListSessionInstances(QorIPLMComponent* iReference, QorListValQorBaseUnknown_var& oInstances);
};
