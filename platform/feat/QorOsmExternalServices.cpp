#include "QorOsmExternalServices.h"

#include "QorFeatAttributes.h"
#include "QorISynchronizeExternal.h"
#include "QorOMRecorder.h"
#include "QorOmbCuteUniversalLink.h"

#include <algorithm>
#include <mutex>
#include <vector>

QorFailureSwitch QorOsmExternalServices::SynchronizeStatusSwitch("QorOsmExternalServices::SynchronizeStatus");
QorFailureSwitch QorOsmExternalServices::SynchronizeSwitch("QorOsmExternalServices::Synchronize");

namespace {
// The links marked out of date, held weakly: a link that is gone leaves the list.
struct OutOfDateLinks {
  std::mutex lock;
  std::vector<QorBaseUnknown_WR> links;
  static OutOfDateLinks& Get() {
    static auto* links = new OutOfDateLinks;  // lives to the end of the process
    return *links;
  }
  bool Holds(QorBaseUnknown* iLink) {
    std::lock_guard guard(lock);
    std::erase_if(links, [](const QorBaseUnknown_WR& w) { return w.IsNull(); });
    return std::any_of(links.begin(), links.end(), [&](const QorBaseUnknown_WR& w) { return w.Get().Get() == iLink; });
  }
  void Add(QorBaseUnknown* iLink) {
    if (Holds(iLink)) return;
    std::lock_guard guard(lock);
    links.emplace_back(iLink);
  }
  void Remove(QorBaseUnknown* iLink) {
    std::lock_guard guard(lock);
    std::erase_if(links, [&](const QorBaseUnknown_WR& w) { return w.IsNull() || w.Get().Get() == iLink; });
  }
};

/// The attribute's name and the stored link; false for an unusable access or key.
bool Resolve(QorISpecAttrAccess* iAccess, QorISpecAttrKey* iKey, int iIndex, QorUnicodeString& oName,
             QorBaseUnknown_var& oLink) {
  if (!iAccess || !iKey || FAILED(iKey->GetAttributeName(oName))) return false;
  QorSpecAttrKind kind;
  if (!QorFeatAttributes::KindOf(iAccess, oName, kind) || kind != QorSpecAttrKind::ExternalLink) return false;
  oLink = QorFeatAttributes::GetStoredLink(iAccess, oName, iIndex);
  return true;
}

std::string Text(const char* iOperation, QorISpecAttrAccess* iAccess, const QorUnicodeString& iName) {
  return std::string(iOperation) + "(" + QorOMRecorder::Label(iAccess) + ", " + iName.str() + ")";
}
}  // namespace

HRESULT QorOsmExternalServices::SynchronizeStatus(int& oStatus, QorISpecAttrAccess* iAccess, QorISpecAttrKey* iKey,
                                                  int iIndex) {
  QorUnicodeString name;
  QorBaseUnknown_var link;
  if (!Resolve(iAccess, iKey, iIndex, name, link)) return E_INVALIDARG;
  if (SynchronizeStatusSwitch.ShouldFail()) return E_FAIL;
  QorOmbCuteUniversalLink* universal = QorOmbCuteUniversalLink::Of(link);
  if (!universal)
    oStatus = kNoLink;
  else if (!universal->GetTarget())
    oStatus = kTargetNotLoaded;
  else
    oStatus = OutOfDateLinks::Get().Holds(universal) ? kMustSynchronize : kUpToDate;
  QorOMRecorder::Record("sync", Text("SynchronizeStatus", iAccess, name) + " = " + std::to_string(oStatus));
  return S_OK;
}

HRESULT QorOsmExternalServices::Synchronize(QorISpecAttrAccess* iAccess, QorISpecAttrKey* iKey, int iIndex) {
  QorUnicodeString name;
  QorBaseUnknown_var link;
  if (!Resolve(iAccess, iKey, iIndex, name, link)) return E_INVALIDARG;
  if (SynchronizeSwitch.ShouldFail()) return E_FAIL;
  QorOmbCuteUniversalLink* universal = QorOmbCuteUniversalLink::Of(link);
  if (!universal) return S_FALSE;
  if (!universal->GetTarget()) return E_FAIL;
  QorOMRecorder::Record("sync", Text("Synchronize", iAccess, name));
  OutOfDateLinks::Get().Remove(universal);
  if (QorISynchronizeExternal_var holder{static_cast<QorBaseUnknown*>(iAccess)}) {
    HRESULT hr = holder->Synchronize(iKey, 0);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT QorOsmExternalServices::MarkOutOfDate(QorBaseUnknown* iFeature, const QorUnicodeString& iAttribute) {
  QorOmbCuteUniversalLink* universal =
      QorOmbCuteUniversalLink::Of(QorFeatAttributes::GetStoredLink(iFeature, iAttribute, 1));
  if (!universal) return E_INVALIDARG;
  OutOfDateLinks::Get().Add(universal);
  return S_OK;
}
