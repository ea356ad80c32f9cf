// Test kit of the layout sessions, presentations and loaders: stand-ins for the neighbours that these
// call on annotation sets and on the platform's session, a fixture, and small document helpers.
//
// Include it in every test file; define QOR_VYN_LAYOUT_SESSION_TEST_KIT_IMPLEMENTATION in exactly one
// test file of each test program.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMDictionary.h"
#include "QorOmbLifeCycleRootsBag.h"

#include "VynKitBuilders.h"

#include <memory>
#include <string>
#include <vector>

/// While it lives, annotation sets ("PCCMemVYNAnnotationSet") answer, as their own extensions will:
///   QorIVynPresentedComponent::GetPresentedComponents: appends the layouts that present the set
///     (the owners of the annotated-layout connections that target it, in the session's order, see
///     QorCoreContentLoading::ListPresentingComponents), then the extra entries given to
///     `AppendPresenting`, inserting each into the bag; answers the listing result (S_OK by default;
///     a failure appends nothing);
///   QorIVynAnnotationSetSession::SetCurrentLayout: records "test" "SetCurrentLayout(<set>, <layout>)",
///     keeps the layout (weakly) for GetCurrentLayout, and answers the current-layout result.
/// Either can be left out.
class VynAnnotationSetNeighbours {
 public:
  explicit VynAnnotationSetNeighbours(bool iPresentedComponent = true, bool iAnnotationSetSession = true);
  ~VynAnnotationSetNeighbours();
  VynAnnotationSetNeighbours(const VynAnnotationSetNeighbours&) = delete;
  VynAnnotationSetNeighbours& operator=(const VynAnnotationSetNeighbours&) = delete;

  static void SetListingResult(HRESULT iResult);
  static void SetCurrentLayoutResult(HRESULT iResult);
  /// An entry listed after the presenting layouts of every set (any component; null allowed).
  static void AppendPresenting(QorBaseUnknown* iEntryOrNull);

 private:
  std::vector<std::unique_ptr<QorOMScopedDouble>> m_doubles;
};

/// While it lives, layout loaders ("QorVynLayoutLoader") answer QorIVynSessionBagProvider with the
/// bag of this object (or none, when built with false).
class VynSessionBagProvider {
 public:
  explicit VynSessionBagProvider(bool iGivesBag = true);
  ~VynSessionBagProvider();
  VynSessionBagProvider(const VynSessionBagProvider&) = delete;
  VynSessionBagProvider& operator=(const VynSessionBagProvider&) = delete;
  QorOmbLifeCycleRootsBag& Bag() { return m_bag; }

 private:
  QorOmbLifeCycleRootsBag m_bag;
  std::unique_ptr<QorOMScopedDouble> m_double;
};

/// VynSessionTest, with every failure switch reset and the notifications delivered to the receivers
/// kept as "<class>(<describe>)" (only the target's own delivery).
class VynLayoutSessionTest : public VynSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static std::vector<std::string> Notifications();
  static void ClearNotifications();

  /// The labels of a list's components.
  static std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList);
  /// Marks the components as stored in the database (openable) and, when iLoaded is false, as not
  /// loaded in session.
  static void StoreInDatabase(std::initializer_list<QorBaseUnknown*> iComponents, bool iLoaded = true);
  /// A new PLM identifier object of a component.
  static QorIAdpPLMIdentificator_var IdOf(QorBaseUnknown* iComponent);
  /// Makes the layout present the annotation set through a core annotated-layout connection.
  static void Present(QorBaseUnknown* iLayout, QorBaseUnknown* iAnnotationSet);
};

#ifdef QOR_VYN_LAYOUT_SESSION_TEST_KIT_IMPLEMENTATION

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
std::vector<bool> g_extraIsNull;
QorOmbLifeCycleRootsBag* g_sessionBag = nullptr;
std::vector<std::string> g_notifications;

template <class I, class C>
QorBaseUnknown* KitBOA(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  return ToCreateBOA(iObject, iOuter, C::MetaObject(), I::ClassId(), &C::CreateItself);
}

void KeepNotification(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  if (!iReceiver || !object || iReceiver->GetImpl() != object->GetImpl()) return;
  g_notifications.push_back(std::string(iNotification.IsA()) + "(" + iNotification.Describe() + ")");
}
}  // namespace

class VynSessionKitPresentedComponent : public QorIVynPresentedComponent {
  QOR_DECLARE_CLASS(VynSessionKitPresentedComponent)
 public:
  HRESULT GetPresentedComponents(QorListValQorBaseUnknown_var& ioComponents, QorOmbLifeCycleRootsBag& ioBag) override {
    if (FAILED(g_listingResult)) return g_listingResult;
    QorListValQorBaseUnknown_var found;
    QorCoreContentLoading::ListPresentingComponents(GetImpl(), found);
    for (std::size_t i = 0; i < g_extraPresenting.size(); ++i) {
      if (g_extraIsNull[i])
        found.Append(QorBaseUnknown_var());
      else if (QorBaseUnknown_var entry = g_extraPresenting[i].Get())
        found.Append(entry);
    }
    for (const QorBaseUnknown_var& component : found) {
      if (component) ioBag.InsertRoot(component);
      ioComponents.Append(component);
    }
    return g_listingResult;
  }
  HRESULT LoadPresentedComponents(QorListValQorBaseUnknown_var&, QorOmbLifeCycleRootsBag&) override {
    return E_NOTIMPL;
  }
};
QOR_IMPLEMENT_CLASS(VynSessionKitPresentedComponent, TypeOfClass_StatelessExtension, QorIVynPresentedComponent,
                    "QorVynSessionKitNone")

class VynSessionKitAnnotationSetSession : public QorIVynAnnotationSetSession {
  QOR_DECLARE_CLASS(VynSessionKitAnnotationSetSession)
 public:
  QorIVynCapture_var GetCurrentCapture() override { return QorIVynCapture_var(); }
  HRESULT SetCurrentCapture(QorIVynCapture_var) override { return E_NOTIMPL; }
  QorIMBDView_var GetCurrentMBDView() override { return QorIMBDView_var(); }
  HRESULT SetCurrentMBDView(QorIMBDView_var) override { return E_NOTIMPL; }
  QorIMBDView_var GetSecondCurrentMBDView() override { return QorIMBDView_var(); }
  HRESULT SetSecondCurrentMBDView(QorIMBDView_var) override { return E_NOTIMPL; }
  QorIVynLayout_var GetCurrentLayout() override { return QorIVynLayout_var(m_layout.Get()); }
  HRESULT SetCurrentLayout(QorIVynLayout_var iLayout) override {
    QorOMRecorder::Record(
        "test", "SetCurrentLayout(" + QorOMRecorder::Label(GetImpl()) + ", " + QorOMRecorder::Label(iLayout) + ")");
    if (SUCCEEDED(g_currentLayoutResult)) m_layout = iLayout;
    return g_currentLayoutResult;
  }
  HRESULT SetVisuMode(const int&) override { return S_OK; }
  int GetVisuMode() override { return 1; }
  HRESULT SetGhostMode(const int&) override { return S_OK; }
  int GetGhostMode() override { return 0; }

 private:
  QorBaseUnknown_WR m_layout;
};
QOR_IMPLEMENT_CLASS(VynSessionKitAnnotationSetSession, TypeOfClass_DataExtension, QorIVynAnnotationSetSession,
                    "QorVynSessionKitNone")

class VynSessionKitBagProvider : public QorIVynSessionBagProvider {
  QOR_DECLARE_CLASS(VynSessionKitBagProvider)
 public:
  QorOmbLifeCycleRootsBag* GetSessionBag() override { return g_sessionBag; }
};
QOR_IMPLEMENT_CLASS(VynSessionKitBagProvider, TypeOfClass_StatelessExtension, QorIVynSessionBagProvider,
                    "QorVynSessionKitNone")

VynAnnotationSetNeighbours::VynAnnotationSetNeighbours(bool iPresentedComponent, bool iAnnotationSetSession) {
  g_listingResult = S_OK;
  g_currentLayoutResult = S_OK;
  g_extraPresenting.clear();
  g_extraIsNull.clear();
  // A neighbour left out answers nothing, whatever the library itself registers for it.
  QorOMCreator none = [](QorBaseUnknown*, QorBaseUnknown*) -> QorBaseUnknown* { return nullptr; };
  m_doubles.push_back(std::make_unique<QorOMScopedDouble>(
      "PCCMemVYNAnnotationSet", IID_QorIVynPresentedComponent,
      iPresentedComponent ? &KitBOA<QorIVynPresentedComponent, VynSessionKitPresentedComponent> : none));
  m_doubles.push_back(std::make_unique<QorOMScopedDouble>(
      "PCCMemVYNAnnotationSet", IID_QorIVynAnnotationSetSession,
      iAnnotationSetSession ? &KitBOA<QorIVynAnnotationSetSession, VynSessionKitAnnotationSetSession> : none));
}

VynAnnotationSetNeighbours::~VynAnnotationSetNeighbours() {
  g_extraPresenting.clear();
  g_extraIsNull.clear();
}

void VynAnnotationSetNeighbours::SetListingResult(HRESULT iResult) { g_listingResult = iResult; }
void VynAnnotationSetNeighbours::SetCurrentLayoutResult(HRESULT iResult) { g_currentLayoutResult = iResult; }
void VynAnnotationSetNeighbours::AppendPresenting(QorBaseUnknown* iEntryOrNull) {
  g_extraPresenting.emplace_back(iEntryOrNull);
  g_extraIsNull.push_back(iEntryOrNull == nullptr);
}

VynSessionBagProvider::VynSessionBagProvider(bool iGivesBag) {
  g_sessionBag = iGivesBag ? &m_bag : nullptr;
  m_double = std::make_unique<QorOMScopedDouble>("QorVynLayoutLoader", IID_QorIVynSessionBagProvider,
                                                 &KitBOA<QorIVynSessionBagProvider, VynSessionKitBagProvider>);
}

VynSessionBagProvider::~VynSessionBagProvider() {
  m_double.reset();
  g_sessionBag = nullptr;
}

void VynLayoutSessionTest::SetUp() {
  VynSessionTest::SetUp();
  QorFailureSwitch::ResetEverySwitch();
  g_notifications.clear();
  QorZebVisuEventsToolbox::SetDelivery(&KeepNotification);
}

void VynLayoutSessionTest::TearDown() {
  QorZebVisuEventsToolbox::SetDelivery(nullptr);
  QorFailureSwitch::ResetEverySwitch();
  g_notifications.clear();
  VynSessionTest::TearDown();
}

std::vector<std::string> VynLayoutSessionTest::Notifications() { return g_notifications; }
void VynLayoutSessionTest::ClearNotifications() { g_notifications.clear(); }

std::vector<std::string> VynLayoutSessionTest::Labels(const QorListValQorBaseUnknown_var& iList) {
  std::vector<std::string> labels;
  for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
  return labels;
}

void VynLayoutSessionTest::StoreInDatabase(std::initializer_list<QorBaseUnknown*> iComponents, bool iLoaded) {
  for (QorBaseUnknown* component : iComponents) {
    QorPLMComponent::Of(component)->SetStoredInDatabase(true);
    QorPLMComponent::Of(component)->SetLoadedInSession(iLoaded);
  }
}

QorIAdpPLMIdentificator_var VynLayoutSessionTest::IdOf(QorBaseUnknown* iComponent) {
  return QorPLMMakeIdentificator(QorPLMComponent::Of(iComponent)->Identifier());
}

void VynLayoutSessionTest::Present(QorBaseUnknown* iLayout, QorBaseUnknown* iAnnotationSet) {
  QorVynCoreAnnotatedVynLayoutCntFactory factory(iLayout);
  QorIVynCoreAnnotatedVynLayoutCnt_var connection(factory.BuildVynAnnotatedVynLayoutCnt());
  if (connection) connection->AttachPresentedComponent(QorBaseUnknown_var(iAnnotationSet));
}

#endif
