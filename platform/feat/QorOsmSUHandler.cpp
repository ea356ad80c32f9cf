/*
 * Keeps a process-wide table of startups, keyed by catalog and startup name, and makes features
 * from its entries. DeclareStartup stores a meta object and an optional initializer under the key;
 * Instanciate looks the pair up, builds a QorOsmStartupFeature around that meta object and adds it
 * to the caller's container. The table is shared by all handlers and guarded by one mutex, so a
 * startup has to be declared before a handler can instantiate it, though the handler itself may be
 * built earlier.
 */
#include "QorOsmSUHandler.h"

#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorMetaClass.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

QorFailureSwitch QorOsmTestSwitches::Instanciate("QorOsmSUHandler::Instanciate");
QorFailureSwitch QorOsmTestSwitches::Remove("LifeCycleObject::Remove");

void QorOsmTestSwitches::ResetAll() {
  Instanciate.Reset();
  Remove.Reset();
}

namespace {

struct Startup {
  QorMetaClass* meta = nullptr;
  QorOsmCatalogs::Initializer initializer = nullptr;
};

/// The catalogs, by catalog and startup name; they live to the end of the process.
struct Catalogs {
  std::mutex lock;
  std::map<std::pair<std::string, std::string>, Startup> startups;
  static Catalogs& Get() {
    // Built on first use, so declarations made during static initialization find it ready, and
    // never deleted, so no static destructor can pull it away from a late caller.
    static auto* catalogs = new Catalogs;
    return *catalogs;
  }
};

/// A feature made from a startup: its meta object is the startup's, a kind of QorFeatObject.
class QorOsmStartupFeature : public QorFeatObject {
 public:
  // One C++ class serves every startup; what tells the features apart is this pointer, which is
  // kept but not deleted here.
  explicit QorOsmStartupFeature(QorMetaClass* iMeta) : m_meta(iMeta) {}
  QorMetaClass* GetMetaObject() const override { return m_meta; }
  const char* IsA() const override { return m_meta->GetName(); }
  int IsAKindOf(const char* iClassName) const override { return m_meta->IsAKindOf(iClassName); }

 private:
  QorMetaClass* m_meta;
};

/// The meta object of a startup: an implementation class of that name over QorFeatObject.
QorMetaClass* StartupMeta(const std::string& iStartup) {
  pvk::internal::om_guard guard;
  return pvk::internal::fct_RetrieveMetaObject(iStartup.c_str(), TypeOfClass_Implementation,
                                               QorFeatObject::MetaObject(), "QorNull", "QorFeat",
                                               sizeof(QorOsmStartupFeature));
}

void DeclareOne(const QorUnicodeString& iCatalog, const QorUnicodeString& iStartup,
                QorOsmCatalogs::Initializer iInitializer) {
  // An empty name is dropped silently; the caller can only notice through HasStartup.
  if (iCatalog.IsEmpty() || iStartup.IsEmpty()) return;
  // Fetched before the table is locked, so the meta object guard and the table lock are not held
  // together.
  QorMetaClass* meta = StartupMeta(iStartup.str());
  Catalogs& catalogs = Catalogs::Get();
  std::lock_guard guard(catalogs.lock);
  // Assignment replaces an existing entry, initializer included; features already made keep the
  // meta object they were given.
  catalogs.startups[{iCatalog.str(), iStartup.str()}] = Startup{meta, iInitializer};
}

}  // namespace

void QorOsmCatalogs::DeclareStartup(const QorUnicodeString& iCatalog, const QorUnicodeString& iStartup,
                                    Initializer iInitializer) {
  DeclareOne(iCatalog, iStartup, iInitializer);
}

bool QorOsmCatalogs::HasStartup(const QorUnicodeString& iCatalog, const QorUnicodeString& iStartup) {
  Catalogs& catalogs = Catalogs::Get();
  std::lock_guard guard(catalogs.lock);
  return catalogs.startups.count({iCatalog.str(), iStartup.str()}) != 0;
}

QorOsmSUHandler::QorOsmSUHandler(const QorUnicodeString& iStartupType, const QorUnicodeString& iClientId,
                                 const QorUnicodeString& iCatalogName)
    : m_startup(iStartupType), m_clientId(iClientId), m_catalog(iCatalogName) {}

QorOsmSUHandler::~QorOsmSUHandler() = default;

HRESULT QorOsmSUHandler::Instanciate(QorISpecObject_var& oFeature, const QorBaseUnknown_var& iContainer,
                                     const QorUnicodeString& iName) {
  // Cleared before any check, so each failing return leaves the caller with null.
  oFeature = nullptr;
  QorFeatObject* container = QorFeatObject::Of(iContainer);
  if (!container || !container->IsContainer()) return E_INVALIDARG;
  if (QorOsmTestSwitches::Instanciate.ShouldFail()) return E_FAIL;
  Startup startup;
  {
    Catalogs& catalogs = Catalogs::Get();
    std::lock_guard guard(catalogs.lock);
    auto it = catalogs.startups.find({m_catalog.str(), m_startup.str()});
    if (it == catalogs.startups.end()) return E_FAIL;
    // Copied so that the lock is released before the initializer runs; an initializer that
    // declares or queries startups would otherwise block on this non-recursive mutex.
    startup = it->second;
  }
  QorBaseUnknown_var feature = QorFeatObject::Adopt(new QorOsmStartupFeature(startup.meta), false,
                                                    m_startup.ConvertToChar(), "", nullptr, nullptr);
  QorFeatObject* object = QorFeatObject::Of(feature);
  if (!object) return E_FAIL;
  if (!iName.IsEmpty()) object->SetAttribute("Name", iName);
  if (FAILED(container->AddMember(feature))) return E_FAIL;
  // The feature is already named and a member of the container when the initializer sees it.
  if (startup.initializer) startup.initializer(feature);
  oFeature = feature;
  return S_OK;
}
