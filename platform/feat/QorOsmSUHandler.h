// Feature startups: the feature types of the feature catalogs, and the handler that instantiates one
// of them into a feature container.
#pragma once

#include "QorFailureSwitch.h"
#include "QorISpecObject.h"
#include "QorUnicodeString.h"

/// The startups of one catalog. The stand-in's core catalog "VynModelerCore.feat" is declared from
/// its text when the stand-in loads (QorOsmViewSetCatalog); its starter "VynViewAssocPlanStarter"
/// has the attributes "Plane" and "PlaneInversion" (the modes of the 3D background contexts are
/// added to a starter at their first store). Other stand-ins and tests declare more.
///
/// A feature made from a startup has the startup's name as its late type, and the meta object of
/// its implementation is the startup's own (a kind of `QorFeatObject`): `IsAKindOf(<startup>)`
/// holds for it, and for no feature made otherwise.
class QOR_OM_EXPORT QorOsmCatalogs {
 public:
  /// Called on each new feature of a startup before it is handed out (e.g. to declare attributes).
  using Initializer = void (*)(QorBaseUnknown* iFeature);
  /// Declares (or re-declares) a startup of a catalog.
  static void DeclareStartup(const QorUnicodeString& iCatalog, const QorUnicodeString& iStartup,
                             Initializer iInitializer = nullptr);
  static bool HasStartup(const QorUnicodeString& iCatalog, const QorUnicodeString& iStartup);
};

/// A handler of one startup of a catalog, for one client (the client identifier is kept, not used).
class QOR_OM_EXPORT QorOsmSUHandler {
 public:
  QorOsmSUHandler(const QorUnicodeString& iStartupType, const QorUnicodeString& iClientId,
                  const QorUnicodeString& iCatalogName);
  ~QorOsmSUHandler();
  QorOsmSUHandler(const QorOsmSUHandler&) = delete;
  QorOsmSUHandler& operator=(const QorOsmSUHandler&) = delete;

  /// Makes a new feature of the startup in a feature container (its name, when not empty, is kept as
  /// the feature's text attribute "Name"): S_OK with the feature; E_INVALIDARG and null when the
  /// container is none; E_FAIL and null when the catalog or the startup is unknown, or while
  /// QorOsmTestSwitches::Instanciate is set.
  HRESULT Instanciate(QorISpecObject_var& oFeature, const QorBaseUnknown_var& iContainer,
                      const QorUnicodeString& iName);

 private:
  QorUnicodeString m_startup;
  QorUnicodeString m_clientId;
  QorUnicodeString m_catalog;
};

/// Failure switches of the feature startups and of the life cycle of features.
class QOR_OM_EXPORT QorOsmTestSwitches {
 public:
  /// QorOsmSUHandler::Instanciate fails (E_FAIL, no feature).
  static QorFailureSwitch Instanciate;
  /// LifeCycleObject::Remove fails (E_FAIL, nothing removed).
  static QorFailureSwitch Remove;
  static void ResetAll();
};
