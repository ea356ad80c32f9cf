// The presentation relation of PLM objects as the drawing infrastructure reads it: which components
// (layouts) present an object. The relation is kept by the library that owns the presentation
// links (the core keeps them in its annotated-layout connections) and that library installs the
// finder when it loads.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIAdpPLMIdentificator.h"
#include "QorListVal.h"

class QOR_OM_EXPORT QorZebPLMPresentations {
 public:
  /// Appends to the list the components that present the object, each once, in a stable order.
  using Finder = HRESULT (*)(QorBaseUnknown* iPresented, QorListValQorBaseUnknown_var& ioPresenting);
  static void SetFinder(Finder iFinder);

  /// Replaces the list by the PLM identifiers of the components that present the identified object
  /// (an empty list when none presents it). E_INVALIDARG for a null identifier, E_FAIL when the
  /// identifier names nothing in the session, when no finder is installed, when the finder fails or
  /// while the switch
  /// QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations is set; the list is then left as it was.
  static HRESULT GetPLMIDListOfPresentations(QorIAdpPLMIdentificator* iPresented,
                                             QorListVal<QorIAdpPLMIdentificator_var>& oIdentifiers);
};

/// Failure switch of the presentation relation (see QorFailureSwitch).
class QOR_OM_EXPORT QorZebPresentationsTestSwitches {
 public:
  /// QorZebPLMPresentations::GetPLMIDListOfPresentations fails (E_FAIL).
  static QorFailureSwitch GetPLMIDListOfPresentations;
  static void ResetAll();
};
