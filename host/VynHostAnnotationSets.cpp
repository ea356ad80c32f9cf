// The annotation-set session in the host. The host plays the platform's visualisation: an update-status
// atom of a view stream that hands the object it refreshes to the update's notification manager, and,
// while the library has no visu access of its own, the layout context's visu access of annotation sets
// and captures.
#include "VynHostAnnotationSets.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "VynHostDocument.h"
#include "VynHostSessions.h"

#include "frame/QorVynViewConnectSetting.h"
#include "interfaces/QorIVynReroute.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynNotifManager.h"
#include "QorIVynUpdate.h"
#include "QorIZebUpdateStatusAtom.h"
#include "QorIZebUpdateStatusGatherer.h"
#include "QorIZebUpgrade.h"
#include "QorIZebVersion.h"
#include "QorMetaClass.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypedComponent.h"

#include <string>

namespace {}  // namespace

/// An update-status atom of a view stream whose representation is stale until it is applied; applying
/// it hands the view's core view feature, which it refreshes, to the notification manager it was given.
class VynHostStaleAtom : public QorIZebUpdateStatusAtom {
  QOR_DECLARE_CLASS(VynHostStaleAtom)
 public:
  // Set by the creator after construction, and before any update runs: ApplyUpdate passes whatever
  // it holds at that moment to the manager.
  QorBaseUnknown_WR refreshed;

  // The argument is ignored: the answer is true until the first ApplyUpdate and false from then
  // on, since nothing in the class sets the flag back.
  bool NeedsUpdate(unsigned char) override { return m_stale; }
  // The flag is cleared first, so a NeedsUpdate asked while the manager is being told already
  // answers false. A second call is not filtered: it records and notifies again.
  HRESULT ApplyUpdate(unsigned char) override {
    m_stale = false;
    QorOMRecorder::Record("host", "ApplyUpdate(" + VynHostLabel(refreshed.Get()) + ")");
    // The stored object is asked for its manager interface again on each call. With no manager
    // set, the refresh is recorded but nobody is told, and the answer is still S_OK.
    if (QorIVynNotifManager_var manager{m_manager.Get()}) manager->AddObjectToNotify(refreshed.Get());
    return S_OK;
  }
  HRESULT QueryUpdateInfo(void*) override { return S_OK; }
  HRESULT SetNotifManager(QorBaseUnknown* iManager) override {
    // Keeps the implementation object behind the interface, which ApplyUpdate later queries. A
    // null argument does not reset anything: the manager given earlier stays in use.
    if (iManager) m_manager = iManager->GetImpl();
    return S_OK;
  }

 private:
  bool m_stale = true;
  QorBaseUnknown_WR m_manager;
};
QOR_IMPLEMENT_CLASS(VynHostStaleAtom, TypeOfClass_Implementation, QorIZebUpdateStatusAtom, "QorNull")

namespace {

// Takes the first match in the session's own order, so further components of the same late type
// are ignored. The result is null when none matches, which the caller has to test.
QorBaseUnknown_var FirstOfLateType(QorPLMSession& iSession, const char* iLateType) {
  for (const QorBaseUnknown_var& component : iSession.Components())
    if (QorPLMComponent::Of(component)->LateType() == iLateType) return component;
  return QorBaseUnknown_var();
}

// Null when the object does not offer the access interface or when the access fills in no product.
// The bag is there because the call requires one; its content is dropped on return.
QorBaseUnknown_var AnnotatedProductOf(QorBaseUnknown* iAnnotationSet) {
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  if (QorIVynAnnotatedProductAccess_var access{iAnnotationSet}) access->GetAnnotatedProduct(product, bag);
  return product;
}

}  // namespace

int VynHostRunAnnotationSets(std::ostream& oStream) {
  oStream << "An annotation set made current by the layout that presents it: its current capture, its "
             "visualisation mode, its update, its reroute onto another product and its version.\n";
  VynHostExpectations expect(oStream);
  // Declared before every component handle of the function, so it is destroyed after them. It also
  // has to exist before the document is built, as the annotation set is then looked up among this
  // session's components.
  QorPLMSession session;
  QorBaseUnknown_var layout = VynHostBuildDocument();
  QorBaseUnknown_var annotationSet = FirstOfLateType(session, "PCCMemVYNAnnotationSet");
  QorIVynAnnotationSet_var set(annotationSet);
  // A missing annotation set gives an empty list here, so the single test below covers both a
  // missing set and a set without captures.
  QorListValQorBaseUnknown_var captures = set ? set->GetCaptures() : QorListValQorBaseUnknown_var();
  if (!layout || !annotationSet || captures.Size() == 0) {
    oStream << "no document with an annotation set holding a capture\n";
    return 1;
  }
  QorBaseUnknown_var capture = captures[1];
  QorIVynLayoutSession_var layoutSession(layout);
  QorIVynAnnotationSetSession_var setSession(annotationSet);
  if (!layoutSession || !setSession) {
    oStream << "no layout session or annotation-set session\n";
    return 1;
  }
  {
    // Links the layout to the annotation set. The first checks rely on this link: the layout is
    // expected to accept the set it presents, and the set to find its layout when given none. The
    // block drops the factory and the connection handle before the recording starts.
    QorVynCoreAnnotatedVynLayoutCntFactory connections(layout);
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(connections.BuildVynAnnotatedVynLayoutCnt());
    if (connection) connection->AttachPresentedComponent(annotationSet);
    QorPLMTypedComponent::CreateConnection("PCCMemVYNIsAPresentationOf", layout);
  }
  // Drops what building the document recorded, so that the first step shows only its own calls.
  QorOMRecorder::Clear();
  VynHostPrintChecks(oStream);

  oStream << "-- " << VynHostLabel(layout) << " presents " << VynHostLabel(annotationSet) << " and makes it current\n";
  const HRESULT current = layoutSession->SetCurrentAnnotationSet(set);
  oStream << "  SetCurrentAnnotationSet -> " << VynHostResult(current) << ", current annotation set "
          << VynHostLabel(layoutSession->GetCurrentAnnotationSet()) << "\n";
  // A null layout leaves the choice to the session; the check below expects the layout connected
  // above.
  const HRESULT currentLayout = setSession->SetCurrentLayout(QorIVynLayout_var());
  oStream << "  SetCurrentLayout(null: the first presenting layout) -> " << VynHostResult(currentLayout)
          << ", current layout " << VynHostLabel(setSession->GetCurrentLayout()) << "\n";
  VynHostPrintStep(oStream);
  expect.Check(current == S_OK && layoutSession->GetCurrentAnnotationSet() == set,
               "the layout takes the annotation set it presents as current");
  expect.Check(currentLayout == S_OK && setSession->GetCurrentLayout() == QorIVynLayout_var(layout),
               "the annotation set takes its presenting layout as current");

  oStream << "-- make " << VynHostLabel(capture)
          << " the current capture (VYN_VIEW_CONNECT_QMV = " << GetViewConnectSetting() << ")\n";
  const HRESULT currentCapture = setSession->SetCurrentCapture(QorIVynCapture_var(capture));
  // Counted before the step is printed, because the expected figure is that of this step alone.
  const std::size_t captureNotifications = QorOMRecorder::Texts("notify").size();
  oStream << "  SetCurrentCapture -> " << VynHostResult(currentCapture) << ", current capture "
          << VynHostLabel(setSession->GetCurrentCapture()) << "\n";
  VynHostPrintStep(oStream);
  expect.Check(currentCapture == S_OK && setSession->GetCurrentCapture() == QorIVynCapture_var(capture),
               "the capture is current");
  // The expected count follows the setting: 0 expects no notification, any other value exactly
  // one. The mode switch below expects one whatever the setting.
  expect.Check(captureNotifications == (GetViewConnectSetting() != 0 ? 1u : 0u),
               "the current capture is notified only while VYN_VIEW_CONNECT_QMV is on");

  oStream << "-- switch the visualisation mode from " << setSession->GetVisuMode() << " to 2\n";
  const HRESULT visuMode = setSession->SetVisuMode(2);
  const std::size_t modeNotifications = QorOMRecorder::Texts("notify").size();
  oStream << "  SetVisuMode -> " << VynHostResult(visuMode) << ", visualisation mode " << setSession->GetVisuMode()
          << ", ghost mode " << setSession->GetGhostMode() << "\n";
  VynHostPrintStep(oStream);
  expect.Check(visuMode == S_OK && setSession->GetVisuMode() == 2 && modeNotifications == 1,
               "the mode is kept and notified");

  oStream << "-- the view stream of " << VynHostLabel(capture) << " goes stale; update " << VynHostLabel(annotationSet)
          << "\n";
  QorBaseUnknown_var atom;
  {
    auto* stale = new VynHostStaleAtom;
    // The handle takes its own reference before Release gives back the one from new, so the raw
    // pointer stays usable for filling in the refreshed feature.
    atom = stale;
    stale->Release();
    QorIVynCoreViewFeatAccess_var features(capture);
    if (features) stale->refreshed = features->GetCoreViewFeature().Get();
  }
  QorIVynCoreRefWithStream_var withStream(capture);
  QorIZebUpdateStatusGatherer_var gatherer(withStream ? withStream->GetStreamRep() : QorBaseUnknown_var());
  // Puts the atom on the capture's stream, where the update of the whole set has to find it.
  // Without a gatherer the step still runs, and its check fails.
  if (gatherer) gatherer->AddStatusAtom(atom);
  QorIVynUpdate_var update(annotationSet);
  const bool neededBefore = update && update->NeedsUpdate(true);
  const HRESULT updated = update ? update->Update(true) : E_UNEXPECTED;
  // Taken between Update and the second NeedsUpdate, so that only what the update itself notified
  // is counted.
  const std::size_t updateNotifications = QorOMRecorder::Texts("notify").size();
  const bool neededAfter = update && update->NeedsUpdate(true);
  oStream << "  NeedsUpdate -> " << neededBefore << "; Update -> " << VynHostResult(updated) << "; NeedsUpdate -> "
          << neededAfter << "\n";
  VynHostPrintStep(oStream);
  // Traced through the atom: it starts stale, so the first answer is true; Update reaches
  // ApplyUpdate, which clears the flag; the second answer is then false.
  expect.Check(gatherer && neededBefore && updated == S_OK && !neededAfter, "the stale set is brought up to date");
  expect.Check(updateNotifications == 2, "the refreshed feature and the capture holding its stream are told once");

  QorBaseUnknown_var product1 = session.CreateReference("PCCMemNMVReference", "Product.1");
  QorBaseUnknown_var product2 = session.CreateReference("PCCMemNMVReference", "Product.2");
  // Gives the set a first product, so the reroute has one to leave. This preparation is cleared
  // from the record before the step begins.
  if (QorIVynAnnotatedProductAccess_var access{annotationSet}) access->SetAnnotatedProduct(product1);
  QorOMRecorder::Clear();
  VynHostPrintChecks(oStream);
  // The old product is read here, ahead of the Reroute call, since afterwards the same query gives
  // the new one.
  oStream << "-- reroute " << VynHostLabel(annotationSet) << " from " << VynHostLabel(AnnotatedProductOf(annotationSet))
          << " onto " << VynHostLabel(product2) << "\n";
  QorIVynReroute_var reroute(annotationSet);
  const HRESULT rerouted = reroute ? reroute->Reroute(product2) : E_UNEXPECTED;
  oStream << "  Reroute -> " << VynHostResult(rerouted) << ", annotated product "
          << VynHostLabel(AnnotatedProductOf(annotationSet)) << "\n";
  VynHostPrintStep(oStream);
  expect.Check(rerouted == S_OK && AnnotatedProductOf(annotationSet) == product2,
               "the annotation set annotates the second product");

  oStream << "-- the version of " << VynHostLabel(annotationSet) << "\n";
  QorIZebVersion_var version(annotationSet);
  int before = 0, after = 0;
  // A missing interface becomes E_UNEXPECTED, so the step is printed and its check fails instead
  // of a null handle being called.
  const HRESULT read = version ? version->GetVersion(before) : E_UNEXPECTED;
  QorIZebUpgrade_var upgrade(annotationSet);
  const HRESULT upgraded = upgrade ? upgrade->Upgrade(2) : E_UNEXPECTED;
  // The result of this second read is not kept: if it gives nothing, the variable stays 0 and the
  // comparison with 2 fails.
  if (version) version->GetVersion(after);
  oStream << "  GetVersion -> " << VynHostResult(read) << ", version " << before << "; Upgrade(2) -> "
          << VynHostResult(upgraded) << "; version " << after << "\n";
  VynHostPrintStep(oStream);
  expect.Check(read == S_OK && upgraded == S_OK && after == 2, "the annotation set reports version 2 once upgraded");

  // Zero when every expectation held. The early exits above return 1, so a document that cannot be
  // set up also counts as a failure.
  return expect.Failures();
}

VYN_HOST_SECTION(40, "Annotation-set sessions", nullptr, VynHostRunAnnotationSets)
