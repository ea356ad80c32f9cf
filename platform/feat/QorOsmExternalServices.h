// The platform's synchronisation of external links: a link is out of date once what it designates
// has changed; synchronising refreshes it and tells the feature that holds it.
//
// Calls are recorded in the event stream with kind "sync" and the holder's label:
// "SynchronizeStatus(<feature>, <attribute>) = <status>", "Synchronize(<feature>, <attribute>)".
#pragma once

#include "QorFailureSwitch.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecAttrKey.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorOsmExternalServices {
 public:
  /// The statuses of a link.
  static constexpr int kMustSynchronize = 0;  ///< its target is loaded and changed since the link was made
  static constexpr int kUpToDate = 1;
  static constexpr int kTargetNotLoaded = 2;  ///< it cannot be synchronised now
  static constexpr int kNoLink = 3;           ///< the attribute holds no link at the index

  /// The status of the link at an index (1-based; 0 is the same as 1) of the external-link
  /// attribute of the key, on the feature of the access. S_OK with oStatus written; E_INVALIDARG
  /// (oStatus unchanged) for a null access or key, or an attribute that is no external link of that
  /// feature; E_FAIL, unchanged, while SynchronizeStatusSwitch is set.
  static HRESULT SynchronizeStatus(int& oStatus, QorISpecAttrAccess* iAccess, QorISpecAttrKey* iKey, int iIndex);
  /// Synchronises the link: it is up to date again, then the holder feature, when it answers
  /// `QorISynchronizeExternal`, is told with the same key (flag 0) and its failure is answered.
  /// S_OK; S_FALSE when no link is stored there; E_FAIL when its target is not loaded or while
  /// SynchronizeSwitch is set; E_INVALIDARG as for SynchronizeStatus.
  static HRESULT Synchronize(QorISpecAttrAccess* iAccess, QorISpecAttrKey* iKey, int iIndex);

  /// What the platform does when a designated object changes: the link stored in the attribute
  /// (first position) of the feature becomes out of date. E_INVALIDARG when none is stored.
  static HRESULT MarkOutOfDate(QorBaseUnknown* iFeature, const QorUnicodeString& iAttribute);

  static QorFailureSwitch SynchronizeStatusSwitch;
  static QorFailureSwitch SynchronizeSwitch;
};
