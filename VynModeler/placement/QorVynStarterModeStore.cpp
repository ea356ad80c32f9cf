/*
 * Reads and writes named booleans on the starter of an object. Read and Store both begin with
 * Access, which finds the starter's attribute access and keeps it in the caller's cache. Read
 * never creates anything, while Store adds a missing attribute before setting it.
 */
#include "placement/QorVynStarterModeStore.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynAppliStarterAccess.h"

#include "QorISpecObject.h"
#include "QorSpecObjectUpdates.h"
#include "QorTCKind.h"

QorISpecAttrAccess_var QorVynStarterModeStore::Access(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache,
                                                      const Rules& iRules) {
  // A filled cache is returned without looking at iObject, so one cache must stay with one object.
  // Failures are not kept: the next call searches again.
  if (ioCache) return ioCache;
  QorIVynAppliStarterAccess_var starterAccess(iObject);
  if (VYN_NULL(starterAccess, "NULL handler")) return QorISpecAttrAccess_var();
  QorIVynAppliStarter_var starter;
  if (VYN_FAILED_HR(starterAccess->GetAppliStarter(starter), "")) return QorISpecAttrAccess_var();
  QorISpecAttrAccess_var access(starter);
  if (!access) {
    // The macro is called for its log alone; the result is null either way.
    if (iRules.accessRequired) VYN_NULL(access, "NULL handler");
    return QorISpecAttrAccess_var();
  }
  ioCache = access;
  return access;
}

HRESULT QorVynStarterModeStore::Read(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache, const Rules& iRules,
                                     const char* iName, unsigned char iDefault, unsigned char& oValue) {
  QorISpecAttrAccess_var access = Access(iObject, ioCache, iRules);
  if (!access) {
    if (iRules.accessRequired) return E_UNEXPECTED;  // the lookup logged its check
    oValue = iDefault;
    return S_OK;
  }
  oValue = iDefault;
  QorISpecAttrKey_var key = access->GetAttrKey(iName);
  // An attribute that exists but holds no value still reads as iDefault.
  if (key && access->IsValuated(key)) oValue = static_cast<unsigned char>(access->GetBoolean(key, 0));
  return S_OK;
}

HRESULT QorVynStarterModeStore::Store(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache, const Rules& iRules,
                                      const char* iName, unsigned char iValue) {
  QorISpecAttrAccess_var access = Access(iObject, ioCache, iRules);
  // Unlike Read, a write has no default to fall back on, so missing access fails here whatever
  // accessRequired says.
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrKey_var key = access->GetAttrKey(iName);
  if (!key) {
    QorISpecObject_var feature(access);
    if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
    QorISpecAttrKey_var added = QorSpecObjectUpdates::AddAttribute(feature, iName, tk_boolean, 0);
    if (VYN_NULL(added, "NULL handler")) return E_UNEXPECTED;
    // The result of AddAttribute only proves success; the key used for the write is looked up
    // again on the access that performs it.
    key = access->GetAttrKey(iName);
    if (VYN_NULL(key, "NULL handler")) return E_UNEXPECTED;
  }
  if (VYN_FAILED_HR(access->SetBoolean(key, iValue, 0), "")) return E_UNEXPECTED;
  return S_OK;
}
