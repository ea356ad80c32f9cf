// The content of the core's references as the PLM layer loads it, and the presentation relation the
// core keeps in its annotated-layout connections.
//
// A reference's content is the authored view held in the feature container of its stream; it is
// reached under the reference's container description (QorIVynCoreFeatContainerInfo). Unloading
// marks that description so that the stream no longer gives its container under it; opening the
// reference with loading rules that load content (QorOmbLoadingModeRuleSet mode 5) brings it back.
// Nothing is moved or copied, so an unloaded reference frees everything it holds when it goes.
//
// When the core loads it installs, once: its open handler on QorAdpProtectedOpener (reloads the
// content of every reference opened with content rules, recorded as kind "open",
// "LoadContent(<reference>)"), and its presentation finder on QorZebPLMPresentations: the components
// that present an object are the owners of the annotated-layout connections
// ("PCCMemVYNAnnotatedVynLayoutCnt") whose target is that object, in the session's order, each once.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorCoreContentLoading {
 public:
  /// Takes the content of a core reference out of memory. E_INVALIDARG for a null object, E_FAIL
  /// for one that is no core reference with a stream; S_FALSE when it is unloaded already.
  static HRESULT UnloadContent(QorBaseUnknown* iReference);
  /// Brings the content back (what opening with content rules does). S_FALSE when it was loaded.
  static HRESULT LoadContent(QorBaseUnknown* iReference);
  /// False while the content of the reference is unloaded.
  static bool IsContentLoaded(QorBaseUnknown* iReference);
  /// The presentation finder: appends the owners of the annotated-layout connections that target the
  /// object. E_INVALIDARG for a null object.
  static HRESULT ListPresentingComponents(QorBaseUnknown* iPresented, QorListValQorBaseUnknown_var& ioPresenting);
};
