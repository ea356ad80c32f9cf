/*
 * Makes the neighbours of annotation sets and layout loaders fail, list extra entries or hand out
 * a test's own bag, and records the notifications a receiver gets about itself. The extension
 * classes are stateless, so their answers sit in the globals below, which the static setters write
 * and the extensions read at call time. The setters also install or remove the extensions on the
 * late type. Because the globals are shared, two objects of the same kind alive together would
 * overwrite each other's settings.
 */
#include "VynLayoutDoubles.h"

#include "QorCoreContentLoading.h"
#include "QorFailureSwitch.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynPresentedComponent.h"
#include "QorIVynSessionBagProvider.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorZebVisuEventsToolbox.h"

namespace {
HRESULT g_listingResult = S_OK;
HRESULT g_currentLayoutResult = S_OK;
std::vector<QorBaseUnknown_WR> g_extraPresenting;
// Runs parallel to g_extraPresenting and tells a null entry asked for by the test from one whose
// reference no longer gives a component. Both give nothing from Get, but only the first is listed.
std::vector<bool> g_extraIsNull;
QorOmbLifeCycleRootsBag* g_sessionBag = nullptr;
int g_sessionBagRequests = 0;
std::vector<std::string> g_notifications;

void KeepNotification(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  // Components are compared through GetImpl, since two interface handles on one component can be
  // different pointers. A change to a view that is also delivered to its sheet is therefore kept
  // only for the view.
  if (!iReceiver || !object || iReceiver->GetImpl() != object->GetImpl()) return;
  g_notifications.push_back(std::string(iNotification.IsA()) + "(" + iNotification.Describe() + ")");
}

/// The doubles that the failure paths of annotation sets install, dropped with the neighbours.
VynKit::Doubles& ListingDouble() {
  static VynKit::Doubles doubles;
  return doubles;
}
VynKit::Doubles& CurrentLayoutDouble() {
  static VynKit::Doubles doubles;
  return doubles;
}
}  // namespace

/// The presented components of an annotation set with a failed listing or with extra entries: the
/// layouts that present the set, as the core lists them, then the extra entries.
class VynSessionKitPresentedComponent : public QorIVynPresentedComponent {
  QOR_DECLARE_CLASS(VynSessionKitPresentedComponent)
 public:
  HRESULT GetPresentedComponents(QorListValQorBaseUnknown_var& ioComponents, QorOmbLifeCycleRootsBag& ioBag) override {
    // A failing result is answered before either output is touched, so the caller's list and bag
    // keep what they had.
    if (FAILED(g_listingResult)) return g_listingResult;
    QorListValQorBaseUnknown_var found;
    QorCoreContentLoading::ListPresentingComponents(GetImpl(), found);
    for (std::size_t i = 0; i < g_extraPresenting.size(); ++i) {
      // A requested null goes into the list as a null handle, while an entry whose reference gives
      // nothing is left out. With one presenting layout and the extras {null, sheet}, the list
      // becomes {layout, null, sheet}.
      if (g_extraIsNull[i])
        found.Append(QorBaseUnknown_var());
      else if (QorBaseUnknown_var entry = g_extraPresenting[i].Get())
        found.Append(entry);
    }
    for (const QorBaseUnknown_var& component : found) {
      // Only real components become roots of the bag; a null is still appended to the list.
      // ioComponents is added to, not cleared first.
      if (component) ioBag.InsertRoot(component);
      ioComponents.Append(component);
    }
    // A success other than S_OK passes through here, for instance S_FALSE set together with an
    // extra entry.
    return g_listingResult;
  }
  HRESULT LoadPresentedComponents(QorListValQorBaseUnknown_var&, QorOmbLifeCycleRootsBag&) override {
    return E_NOTIMPL;
  }
};
QOR_IMPLEMENT_CLASS(VynSessionKitPresentedComponent, TypeOfClass_StatelessExtension, QorIVynPresentedComponent,
                    "QorVynSessionKitNone")

/// The session of an annotation set that refuses every current layout with the result set.
class VynSessionKitRefusingSession : public QorIVynAnnotationSetSession {
  QOR_DECLARE_CLASS(VynSessionKitRefusingSession)
 public:
  QorIVynCapture_var GetCurrentCapture() override { return QorIVynCapture_var(); }
  HRESULT SetCurrentCapture(QorIVynCapture_var) override { return E_NOTIMPL; }
  QorIMBDView_var GetCurrentMBDView() override { return QorIMBDView_var(); }
  HRESULT SetCurrentMBDView(QorIMBDView_var) override { return E_NOTIMPL; }
  QorIMBDView_var GetSecondCurrentMBDView() override { return QorIMBDView_var(); }
  HRESULT SetSecondCurrentMBDView(QorIMBDView_var) override { return E_NOTIMPL; }
  QorIVynLayout_var GetCurrentLayout() override { return QorIVynLayout_var(); }
  // The layout is not looked at, so even a null one gets the result set by the test.
  // SetCurrentLayoutResult installs this class for a failing result only.
  HRESULT SetCurrentLayout(QorIVynLayout_var) override { return g_currentLayoutResult; }
  HRESULT SetVisuMode(const int&) override { return E_NOTIMPL; }
  int GetVisuMode() override { return 1; }
  HRESULT SetGhostMode(const int&) override { return E_NOTIMPL; }
  int GetGhostMode() override { return 0; }
};
QOR_IMPLEMENT_CLASS(VynSessionKitRefusingSession, TypeOfClass_StatelessExtension, QorIVynAnnotationSetSession,
                    "QorVynSessionKitNone")

class VynSessionKitBagProvider : public QorIVynSessionBagProvider {
  QOR_DECLARE_CLASS(VynSessionKitBagProvider)
 public:
  QorOmbLifeCycleRootsBag* GetSessionBag() override {
    // Counted before the bag is looked at, so a request answered with null counts too.
    ++g_sessionBagRequests;
    return g_sessionBag;
  }
};
QOR_IMPLEMENT_CLASS(VynSessionKitBagProvider, TypeOfClass_StatelessExtension, QorIVynSessionBagProvider,
                    "QorVynSessionKitNone")

VynAnnotationSetNeighbours::VynAnnotationSetNeighbours(bool iPresentedComponent, bool iAnnotationSetSession) {
  // The setters are static and work without an object, so the globals may hold values from before
  // this one was made; it starts from the defaults.
  Reset();
  // A neighbour left out answers nothing, whatever the library itself registers for it.
  if (!iPresentedComponent) m_doubles.Refuse("PCCMemVYNAnnotationSet", IID_QorIVynPresentedComponent);
  if (!iAnnotationSetSession) m_doubles.Refuse("PCCMemVYNAnnotationSet", IID_QorIVynAnnotationSetSession);
}

VynAnnotationSetNeighbours::~VynAnnotationSetNeighbours() { Reset(); }

void VynAnnotationSetNeighbours::Reset() {
  g_listingResult = S_OK;
  g_currentLayoutResult = S_OK;
  g_extraPresenting.clear();
  g_extraIsNull.clear();
  ListingDouble().Clear();
  CurrentLayoutDouble().Clear();
}

void VynAnnotationSetNeighbours::SetListingResult(HRESULT iResult) {
  g_listingResult = iResult;
  ListPresentingThroughTheKit();
}

void VynAnnotationSetNeighbours::SetCurrentLayoutResult(HRESULT iResult) {
  g_currentLayoutResult = iResult;
  // Clearing first keeps a repeated failure from adding the extension twice, and makes a success a
  // plain removal: E_FAIL followed by S_OK leaves no refusing session installed.
  CurrentLayoutDouble().Clear();
  if (FAILED(iResult))
    CurrentLayoutDouble().Add<QorIVynAnnotationSetSession, VynSessionKitRefusingSession>("PCCMemVYNAnnotationSet");
}

void VynAnnotationSetNeighbours::AppendPresenting(QorBaseUnknown* iEntryOrNull) {
  // Both vectors must grow together, because the listing reads them by the same index.
  g_extraPresenting.emplace_back(iEntryOrNull);
  g_extraIsNull.push_back(iEntryOrNull == nullptr);
  ListPresentingThroughTheKit();
}

void VynAnnotationSetNeighbours::ListPresentingThroughTheKit() {
  // The installation is redone from the current globals, so SetListingResult and AppendPresenting
  // can come in either order. The kit's listing is needed for a failure or for extra entries;
  // S_FALSE with no extra entry leaves the library's own listing in place.
  ListingDouble().Clear();
  if (FAILED(g_listingResult) || !g_extraPresenting.empty())
    ListingDouble().Add<QorIVynPresentedComponent, VynSessionKitPresentedComponent>("PCCMemVYNAnnotationSet");
}

VynSessionBagProvider::VynSessionBagProvider(bool iGivesBag) {
  // The global points into this object, so the destructor has to set it back to null before m_bag
  // is gone.
  g_sessionBag = iGivesBag ? &m_bag : nullptr;
  g_sessionBagRequests = 0;
  m_double.Add<QorIVynSessionBagProvider, VynSessionKitBagProvider>("QorVynLayoutLoader");
}

VynSessionBagProvider::~VynSessionBagProvider() {
  m_double.Clear();
  g_sessionBag = nullptr;
}

int VynSessionBagProvider::Requests() { return g_sessionBagRequests; }

void VynLayoutSessionTest::SetUp() {
  VynSessionTest::SetUp();
  g_notifications.clear();
  // Installed after the base set-up, whose resets cover events delivery and would take this
  // function away again.
  QorZebVisuEventsToolbox::SetDelivery(&KeepNotification);
}

void VynLayoutSessionTest::TearDown() {
  // Delivery stops before the base closes the session, so nothing sent while closing is kept for
  // the next test.
  QorZebVisuEventsToolbox::SetDelivery(nullptr);
  g_notifications.clear();
  VynSessionTest::TearDown();
}

std::vector<std::string> VynLayoutSessionTest::Notifications() { return g_notifications; }
void VynLayoutSessionTest::ClearNotifications() { g_notifications.clear(); }

std::vector<std::string> VynLayoutSessionTest::Labels(const QorListValQorBaseUnknown_var& iList) {
  return VynKit::Labels(iList);
}

void VynLayoutSessionTest::StoreInDatabase(std::initializer_list<QorBaseUnknown*> iComponents, bool iLoaded) {
  for (QorBaseUnknown* component : iComponents) {
    // Both flags are written on each call, so a second call with the other iLoaded changes the
    // loaded state and leaves the component stored.
    QorPLMComponent::Of(component)->SetStoredInDatabase(true);
    QorPLMComponent::Of(component)->SetLoadedInSession(iLoaded);
  }
}

QorIAdpPLMIdentificator_var VynLayoutSessionTest::IdOf(QorBaseUnknown* iComponent) {
  return QorPLMMakeIdentificator(QorPLMComponent::Of(iComponent)->Identifier());
}

void VynLayoutSessionTest::Present(QorBaseUnknown* iLayout, QorBaseUnknown* iAnnotationSet) {
  QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
  // The connection is built for the layout and the set is then attached to it as the target; that
  // link is what lets the core list this layout among those presenting the set.
  QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
  if (connection) connection->AttachPresentedComponent(QorBaseUnknown_var(iAnnotationSet));
}
