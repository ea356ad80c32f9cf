// The symbol library stand-in: symbol and route features, the private factories, the symbol sets of
// core views and the base of symbol containers.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorCoreSymbolInternal.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynRouteFactoryPriv.h"
#include "QorIVynSymbolFactoryPriv.h"
#include "QorIVynSymbolRefFactoryPriv.h"
#include "QorIVynSymbolSet.h"
#include "QorOsmSUHandler.h"
#include "QorVynSymbolContainerAdapter.h"
#include "QorVynSymbolTestSwitches.h"
#include "VynCoreParams.h"

#include <cstring>

// ---- helpers -----------------------------------------------------------------------------------

namespace QorCoreSymbols {

// Asks for the interface and gives the returned count back at once, so the test leaves the
// object's reference count as it was. A success code with a null answer counts as no.
bool Answers(QorBaseUnknown* iObject, const IID& iIID) {
  if (!iObject) return false;
  void* answer = nullptr;
  if (FAILED(iObject->QueryInterface(iIID, &answer)) || !answer) return false;
  static_cast<QorBaseUnknown*>(answer)->Release();
  return true;
}

QorFeatObject* ViewFeature(const QorBaseUnknown* iExtension) {
  QorFeatObject* feature = QorFeatObject::Of(iExtension->GetImpl());
  return feature && !feature->IsContainer() ? feature : nullptr;
}

// Three tests pick a child: it is not the view itself, its father is exactly this view, and it
// answers the interface. In a container holding the view, a symbol fathered by it and a reference
// fathered by a manager, only the symbol is listed for QorIVynSymbol. A null view or a missing
// container gives an empty list, not an error.
QorListValQorBaseUnknown_var ChildrenOf(QorFeatObject* iViewFeature, const IID& iIID) {
  QorListValQorBaseUnknown_var children;
  if (!iViewFeature) return children;
  QorFeatObject* container = QorFeatObject::Of(iViewFeature->GetContainer());
  if (!container) return children;
  for (const QorBaseUnknown_var& member : container->Members()) {
    QorFeatObject* child = QorFeatObject::Of(member);
    if (!child || child == iViewFeature) continue;
    QorBaseUnknown_var father = child->GetFather();
    if (father && father->GetImpl() == iViewFeature && Answers(member, iIID)) children.Append(member);
  }
  return children;
}

HRESULT RemoveChild(QorFeatObject* iViewFeature, QorBaseUnknown* iChild, const IID& iIID) {
  if (!iChild) return E_INVALIDARG;
  // Going through ChildrenOf keeps a feature of another view in the same container from being
  // removed. The list is a separate one, so taking the member out does not disturb this loop. A
  // null view gives an empty list, which is why the loop may use iViewFeature untested.
  QorListValQorBaseUnknown_var children = ChildrenOf(iViewFeature, iIID);
  for (const QorBaseUnknown_var& child : children) {
    if (child->GetImpl() != iChild->GetImpl()) continue;
    QorFeatObject* container = QorFeatObject::Of(iViewFeature->GetContainer());
    return container ? container->RemoveMember(child) : S_FALSE;
  }
  return S_FALSE;
}

QorBaseUnknown_var MakeChildFeature(QorBaseUnknown* iViewFeature, const QorUnicodeString& iStartup,
                                    const QorUnicodeString& iCatalog) {
  QorFeatObject* view = QorFeatObject::Of(iViewFeature);
  if (!view || view->IsContainer()) return QorBaseUnknown_var();
  // New features go beside the view in its container, not into the view, so a view outside a
  // container cannot get children.
  QorBaseUnknown_var container = view->GetContainer();
  if (!container) return QorBaseUnknown_var();
  QorOsmSUHandler handler(iStartup, QorUnicodeString(), iCatalog);
  QorISpecObject_var made;
  if (FAILED(handler.Instanciate(made, container, QorUnicodeString())) || !made) return QorBaseUnknown_var();
  // The father is what ChildrenOf matches on; without it the feature would sit in the container
  // but show in no symbol or route list.
  QorFeatObject::Of(made)->SetFather(view);
  return QorBaseUnknown_var(made);
}

void Discard(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  if (!feature) return;
  if (QorFeatObject* container = QorFeatObject::Of(feature->GetContainer())) container->RemoveMember(feature);
}

std::string Pair(const double* iTwo) { return QorCoreNumber(iTwo[0]) + "," + QorCoreNumber(iTwo[1]); }

}  // namespace QorCoreSymbols

using namespace QorCoreSymbols;

namespace {
std::string Label(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }

// Reads exactly six values, so the pointer must be non-null and hold that many; CreateSymbol
// checks for null before calling. The comma goes before each value but the first.
std::string Six(const double* iSix) {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    if (i) text += ',';
    text += QorCoreNumber(iSix[i]);
  }
  return text;
}
}  // namespace

// ---- symbols and routes --------------------------------------------------------------------------

/// What a symbol feature keeps: the reference it instantiates (weakly) and its placement.
class QorCoreSymbolExt : public QorIVynSymbol {
  QOR_DECLARE_CLASS(QorCoreSymbolExt)
 public:
  QorBaseUnknown_var GetSymbolReference() override { return m_reference.Get(); }
  // The buffer must hold six doubles; its length cannot be checked here. A feature that was never
  // placed gives the initial values of m_placement.
  HRESULT GetPlacement(double* oPlacement) override {
    if (!oPlacement) return E_INVALIDARG;
    std::memcpy(oPlacement, m_placement, sizeof(m_placement));
    return S_OK;
  }
  // iPlacement must be non-null, which CreateSymbol has checked. The values are copied, so the
  // caller's array may go away; the reference is held weakly, and GetSymbolReference gives null
  // once it is gone.
  void Place(QorBaseUnknown* iReference, const double* iPlacement) {
    m_reference = iReference ? iReference->GetImpl() : nullptr;
    std::memcpy(m_placement, iPlacement, sizeof(m_placement));
  }

 private:
  QorBaseUnknown_WR m_reference;
  double m_placement[6] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
};
// Registered for VynSymbolReference as well as for instances: CreateSymbol accepts a reference
// only if it answers QorIVynSymbol, and this line makes it do so.
QOR_IMPLEMENT_CLASS(QorCoreSymbolExt, TypeOfClass_DataExtension, QorIVynSymbol, "VynSymbolInstance",
                    "VynSymbolReference")
QOR_PLATFORM_REGISTER_BOA(QorIVynSymbol, QorCoreSymbolExt)

/// What a route feature keeps: the two objects it connects (weakly), or the values of its arrays.
class QorCoreRouteExt : public QorIVynRoute {
  QOR_DECLARE_CLASS(QorCoreRouteExt)
 public:
  // S_FALSE tells that the route was drawn along arrays. Both outputs are written in either case,
  // and S_OK does not promise live objects: the handles are weak, so either may be null.
  HRESULT GetConnectedObjects(QorBaseUnknown_var& oFirst, QorBaseUnknown_var& oSecond) override {
    oFirst = m_first.Get();
    oSecond = m_second.Get();
    return m_alongArrays ? S_FALSE : S_OK;
  }
  HRESULT GetArrayValues(double* oValues) override {
    if (!oValues) return E_INVALIDARG;
    if (!m_alongArrays) return S_FALSE;
    std::memcpy(oValues, m_values, sizeof(m_values));
    return S_OK;
  }
  void Connect(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
    m_first = iFirst->GetImpl();
    m_second = iSecond->GetImpl();
    m_alongArrays = false;
  }
  void Draw(const double* const iArrays[4]) {
    for (int i = 0; i < 4; ++i) {
      // Flattens four pairs into eight values: (1,2), (3,4), (5,6), (7,8) become 1 to 8, so pair i
      // sits at 2i and 2i+1.
      m_values[2 * i] = iArrays[i][0];
      m_values[2 * i + 1] = iArrays[i][1];
    }
    m_alongArrays = true;
  }

 private:
  QorBaseUnknown_WR m_first;
  QorBaseUnknown_WR m_second;
  double m_values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Chooses which of the two kinds of content is valid; Connect and Draw set it, and the two
  // getters test it.
  bool m_alongArrays = false;
};
QOR_IMPLEMENT_CLASS(QorCoreRouteExt, TypeOfClass_DataExtension, QorIVynRoute, "VynRoute")
QOR_PLATFORM_REGISTER_BOA(QorIVynRoute, QorCoreRouteExt)

// ---- the private factories -----------------------------------------------------------------------

namespace {
template <class C, class I>
QorHandle<I> MakeFactory(QorFailureSwitch& ioSwitch, const char* iCreation, const char* iLabel) {
  if (ioSwitch.ShouldFail()) return QorHandle<I>();
  QorBaseUnknown* raw = C::CreateItself();
  if (!raw) return QorHandle<I>();
  QorHandle<I> factory(static_cast<C*>(raw));
  // The handle holds its own count by now, so the creation count is dropped. Releasing before the
  // handle exists could destroy the object.
  raw->Release();
  QorOMRecorder::SetLabel(factory, iLabel);
  QorCoreTrace(iCreation, factory);
  return factory;
}
}  // namespace

class QorCoreRouteFactoryPriv : public QorIVynRouteFactoryPriv {
  QOR_DECLARE_CLASS(QorCoreRouteFactoryPriv)
 public:
  // The names are only stored; a startup or catalog that cannot be used shows up at the next
  // creation, as a null result. They stay in force for later routes until set again.
  HRESULT SetStartupNames(const QorUnicodeString& iStartup, const QorUnicodeString& iCatalog) override {
    QorCoreTrace("SetStartupNames", this, iStartup.str() + ", " + iCatalog.str());
    m_startup = iStartup;
    m_catalog = iCatalog;
    return S_OK;
  }
  QorIVynRoute_var CreateRoute(QorISpecObject* iViewFeature, QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) override {
    QorCoreTrace("CreateRoute", this, Label(iViewFeature) + ", " + Label(iFirst) + ", " + Label(iSecond));
    // Refused before MakeRoute, so nothing is left in the container, and Connect may use both
    // pointers untested.
    if (!iFirst || !iSecond) return QorIVynRoute_var();
    QorIVynRoute_var route = MakeRoute(iViewFeature);
    // The cast holds because MakeRoute lets through only handles whose meta object is that of
    // QorCoreRouteExt.
    if (route) static_cast<QorCoreRouteExt*>(route.Get())->Connect(iFirst, iSecond);
    return route;
  }
  QorIVynRoute_var CreateRoute(QorISpecObject* iViewFeature, const double* iFirst, const double* iSecond,
                               const double* iThird, const double* iFourth) override {
    const double* const arrays[4] = {iFirst, iSecond, iThird, iFourth};
    std::string values = "arrays";
    for (const double* a : arrays) {
      values += ' ';
      // Null arrays are written as text here, since the trace comes before they are refused; Pair
      // would read through them.
      values += a ? Pair(a) : std::string("null");
    }
    QorCoreTrace("CreateRoute", this, Label(iViewFeature) + ", " + values);
    for (const double* a : arrays)
      if (!a) return QorIVynRoute_var();
    QorIVynRoute_var route = MakeRoute(iViewFeature);
    if (route) static_cast<QorCoreRouteExt*>(route.Get())->Draw(arrays);
    return route;
  }

 private:
  QorIVynRoute_var MakeRoute(QorISpecObject* iViewFeature) {
    QorBaseUnknown_var feature = MakeChildFeature(iViewFeature, m_startup, m_catalog);
    // The conversion asks the new feature for QorIVynRoute. The meta object is compared as well,
    // because another class could implement the interface while the callers cast to
    // QorCoreRouteExt.
    QorIVynRoute_var route(feature);
    // A startup that makes no route leaves nothing behind.
    if (feature && (!route || route->GetMetaObject() != QorCoreRouteExt::MetaObject())) {
      Discard(feature);
      return QorIVynRoute_var();
    }
    return route;
  }
  QorUnicodeString m_startup;
  QorUnicodeString m_catalog;
};
QOR_IMPLEMENT_CLASS(QorCoreRouteFactoryPriv, TypeOfClass_Implementation, QorIVynRouteFactoryPriv, "QorNull")

QorIVynRouteFactoryPriv_var QorCreateQorIVynRouteFactoryPriv() {
  return MakeFactory<QorCoreRouteFactoryPriv, QorIVynRouteFactoryPriv>(
      QorVynSymbolTestSwitches::CreateRouteFactoryPriv, "QorCreateQorIVynRouteFactoryPriv", "RouteFactoryPriv");
}

class QorCoreSymbolFactoryPriv : public QorIVynSymbolFactoryPriv {
  QOR_DECLARE_CLASS(QorCoreSymbolFactoryPriv)
 public:
  HRESULT SetStartupNames(const QorUnicodeString& iStartup, const QorUnicodeString& iCatalog) override {
    QorCoreTrace("SetStartupNames", this, iStartup.str() + ", " + iCatalog.str());
    m_startup = iStartup;
    m_catalog = iCatalog;
    return S_OK;
  }
  QorIVynSymbol_var CreateSymbol(QorISpecObject* iViewFeature, QorBaseUnknown* iReference,
                                 const double* iPlacement) override {
    QorCoreTrace("CreateSymbol", this,
                 Label(iViewFeature) + ", " + Label(iReference) + ", " + (iPlacement ? Six(iPlacement) : "null"));
    // The reference is tested by interface, not by type name, and a null one fails inside Answers.
    // Both tests run before the feature is made, so a refusal leaves the container unchanged.
    if (!iPlacement || !Answers(iReference, IID_QorIVynSymbol)) return QorIVynSymbol_var();
    QorBaseUnknown_var feature = MakeChildFeature(iViewFeature, m_startup, m_catalog);
    QorIVynSymbol_var symbol(feature);
    // As in MakeRoute, a startup that gives no QorCoreSymbolExt has its feature discarded, which
    // also makes the cast below valid.
    if (feature && (!symbol || symbol->GetMetaObject() != QorCoreSymbolExt::MetaObject())) {
      Discard(feature);
      return QorIVynSymbol_var();
    }
    if (symbol) static_cast<QorCoreSymbolExt*>(symbol.Get())->Place(iReference, iPlacement);
    return symbol;
  }

 private:
  QorUnicodeString m_startup;
  QorUnicodeString m_catalog;
};
QOR_IMPLEMENT_CLASS(QorCoreSymbolFactoryPriv, TypeOfClass_Implementation, QorIVynSymbolFactoryPriv, "QorNull")

QorIVynSymbolFactoryPriv_var QorCreateQorIVynSymbolFactoryPriv() {
  return MakeFactory<QorCoreSymbolFactoryPriv, QorIVynSymbolFactoryPriv>(
      QorVynSymbolTestSwitches::CreateSymbolFactoryPriv, "QorCreateQorIVynSymbolFactoryPriv", "SymbolFactoryPriv");
}

class QorCoreSymbolRefFactoryPriv : public QorIVynSymbolRefFactoryPriv {
  QOR_DECLARE_CLASS(QorCoreSymbolRefFactoryPriv)
 public:
  QorBaseUnknown_var CreateSymbolReference(QorBaseUnknown* iFeatContainer) override {
    QorCoreTrace("CreateSymbolReference", this, Label(iFeatContainer));
    QorFeatObject* container = QorFeatObject::Of(iFeatContainer);
    // Here the argument is the container itself, where the other two factories take a view feature
    // and reject containers.
    if (!container || !container->IsContainer()) return QorBaseUnknown_var();
    if (QorVynSymbolTestSwitches::CreateSymbolReference.ShouldFail()) return QorBaseUnknown_var();
    QorOsmSUHandler handler("VynSymbolReference", QorUnicodeString(), kCatalog);
    QorISpecObject_var made;
    if (FAILED(handler.Instanciate(made, container, QorUnicodeString()))) return QorBaseUnknown_var();
    // No father is set, so the reference belongs to its container only, and a manager lists it
    // after AddSymbolReference.
    return QorBaseUnknown_var(made);
  }
};
QOR_IMPLEMENT_CLASS(QorCoreSymbolRefFactoryPriv, TypeOfClass_Implementation, QorIVynSymbolRefFactoryPriv, "QorNull")

QorIVynSymbolRefFactoryPriv_var QorCreateQorIVynSymbolRefFactoryPriv() {
  return MakeFactory<QorCoreSymbolRefFactoryPriv, QorIVynSymbolRefFactoryPriv>(
      QorVynSymbolTestSwitches::CreateSymbolRefFactoryPriv, "QorCreateQorIVynSymbolRefFactoryPriv",
      "SymbolRefFactoryPriv");
}

// ---- the symbol set of core views ------------------------------------------------------------------

class QorCoreViewSymbolSetExt : public QorIVynSymbolSet {
  QOR_DECLARE_CLASS(QorCoreViewSymbolSetExt)
 public:
  HRESULT ListSymbols(QorListValQorBaseUnknown_var& ioSymbols) override { return List(IID_QorIVynSymbol, ioSymbols); }
  HRESULT GetSymbol(int iPosition, QorIVynSymbol_var& oSymbol) override {
    oSymbol = nullptr;
    if (QorVynSymbolTestSwitches::SymbolSet.ShouldFail()) return E_FAIL;
    QorListValQorBaseUnknown_var symbols = ChildrenOf(ViewFeature(this), IID_QorIVynSymbol);
    // Positions count from 1: with two symbols, 1 and 2 are valid, while 0 and 3 give E_INVALIDARG
    // and a null oSymbol. The order is the container's, so removing a symbol shifts the positions
    // after it.
    if (iPosition < 1 || iPosition > symbols.Size()) return E_INVALIDARG;
    oSymbol = QorIVynSymbol_var(symbols[iPosition]);
    return S_OK;
  }
  HRESULT ListRoutes(QorListValQorBaseUnknown_var& ioRoutes) override { return List(IID_QorIVynRoute, ioRoutes); }
  HRESULT RemoveRoute(QorBaseUnknown* iRoute) override {
    QorCoreTrace("RemoveRoute", GetImpl(), Label(iRoute));
    if (QorVynSymbolTestSwitches::SymbolSet.ShouldFail()) return E_FAIL;
    return RemoveChild(ViewFeature(this), iRoute, IID_QorIVynRoute);
  }
  HRESULT RemoveSymbol(QorBaseUnknown* iSymbol) override {
    QorCoreTrace("RemoveSymbol", GetImpl(), Label(iSymbol));
    if (QorVynSymbolTestSwitches::SymbolSet.ShouldFail()) return E_FAIL;
    return RemoveChild(ViewFeature(this), iSymbol, IID_QorIVynSymbol);
  }
  QorBaseUnknown_var GetSymbolsOwner() override {
    QorFeatObject* feature = ViewFeature(this);
    return feature ? QorBaseUnknown_var(static_cast<QorBaseUnknown*>(feature)) : QorBaseUnknown_var();
  }

 private:
  HRESULT List(const IID& iIID, QorListValQorBaseUnknown_var& ioList) {
    if (QorVynSymbolTestSwitches::SymbolSet.ShouldFail()) return E_FAIL;
    QorListValQorBaseUnknown_var children = ChildrenOf(ViewFeature(this), iIID);
    // Found members are added to what the caller's list already holds, yet the result looks only
    // at this call: S_FALSE means this view had none.
    ioList.Append(children);
    return children.Size() ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewSymbolSetExt, TypeOfClass_StatelessExtension, QorIVynSymbolSet, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorIVynSymbolSet, QorCoreViewSymbolSetExt)

// ---- symbol containers -------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSymbolContainerAdapter, TypeOfClass_StatelessExtension, QorIVynSymbolContainer,
                                 "QorNull")

QorVynSymbolContainerAdapter::QorVynSymbolContainerAdapter() = default;
QorVynSymbolContainerAdapter::~QorVynSymbolContainerAdapter() = default;

// Resolves three kinds of object. A feature is its own view unless it is a container. Otherwise
// the object is asked for its feature container, through QorIVynCoreFeatContAccess first and the
// view stream interface second, and that container gives its view feature. If neither interface
// answers, no container is found.
QorBaseUnknown_var QorVynSymbolContainerAdapter::ViewFeatureOf(QorBaseUnknown* iObject) {
  if (!iObject) return QorBaseUnknown_var();
  if (QorFeatObject* feature = QorFeatObject::Of(iObject))
    return feature->IsContainer() ? QorBaseUnknown_var() : QorBaseUnknown_var(static_cast<QorBaseUnknown*>(feature));
  QorIContainer_var container;
  if (QorIVynCoreFeatContAccess_var reference = QorIVynCoreFeatContAccess_var(iObject)) {
    container = reference->GetFeatContainer();
  } else if (QorIVynCoreViewStreamFeatContAccess_var stream = QorIVynCoreViewStreamFeatContAccess_var(iObject)) {
    stream->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT);
  }
  QorIVynCoreViewFeatAccess_var access(container);
  return access ? access->GetCoreViewFeature() : QorBaseUnknown_var();
}

HRESULT QorVynSymbolContainerAdapter::ListVynSymbols(QorListValQorBaseUnknown_var& ioSymbols) {
  QorBaseUnknown_var feature = ViewFeatureOf(GetImpl());
  // A missing view gives E_UNEXPECTED even while a failure is forced. A view without symbols gives
  // S_OK with nothing added, where QorCoreViewSymbolSetExt answers S_FALSE.
  if (!feature) return E_UNEXPECTED;
  if (QorVynSymbolTestSwitches::ListVynSymbols.ShouldFail()) return E_FAIL;
  ioSymbols.Append(ChildrenOf(QorFeatObject::Of(feature), IID_QorIVynSymbol));
  return S_OK;
}

HRESULT QorVynSymbolContainerAdapter::ListVynRoutes(QorListValQorBaseUnknown_var& ioRoutes) {
  QorBaseUnknown_var feature = ViewFeatureOf(GetImpl());
  if (!feature) return E_UNEXPECTED;
  if (QorVynSymbolTestSwitches::ListVynRoutes.ShouldFail()) return E_FAIL;
  ioRoutes.Append(ChildrenOf(QorFeatObject::Of(feature), IID_QorIVynRoute));
  return S_OK;
}

/// Core view features list their own symbols and routes.
class QorCoreViewSymbolContainerExt : public QorVynSymbolContainerAdapter {
  // Nothing is overridden: the extended object is itself a feature here, so ViewFeatureOf settles
  // it in its first branch.
  QOR_DECLARE_CLASS(QorCoreViewSymbolContainerExt)
};
QOR_IMPLEMENT_CLASS(QorCoreViewSymbolContainerExt, TypeOfClass_StatelessExtension, QorVynSymbolContainerAdapter,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorIVynSymbolContainer, QorCoreViewSymbolContainerExt)
