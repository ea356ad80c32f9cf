// The modeler's sessions and loaders in the host. The host plays the platform's interactive session:
// it gives layout loaders the session's roots bag, as the platform does.
#include "VynHostSessions.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "VynHostDocument.h"

#include "layout/QorVynAnnotationSetLoader.h"
#include "layout/QorVynLayoutLoader.h"

#include "QorCoreContentLoading.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCoreConnections.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSessionBagProvider.h"
#include "QorIZebSheetsContainer.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypedComponent.h"
#include "QorZebPLMComponentsToolbox.h"
#include "VYNILayout.h"
#include "interfaces/QorIVynSheetsContainer.h"

#include <string>
#include <vector>

namespace {
/// The interactive session's bag while the scenario runs; null otherwise.
QorOmbLifeCycleRootsBag* g_sessionBag = nullptr;
}  // namespace

/// The platform's answer to a layout loader that asks for the session's bag.
class VynHostSessionBagProvider : public QorIVynSessionBagProvider {
  QOR_DECLARE_CLASS(VynHostSessionBagProvider)
 public:
  // Null outside the scenario, so a loader that asks at another time gets no session bag from the
  // host.
  QorOmbLifeCycleRootsBag* GetSessionBag() override { return g_sessionBag; }
};
// Attached to QorVynLayoutLoader as a stateless extension: the class holds no data, and the bag is
// reached through the file's own pointer.
QOR_IMPLEMENT_CLASS(VynHostSessionBagProvider, TypeOfClass_StatelessExtension, QorIVynSessionBagProvider,
                    "QorVynLayoutLoader")
QOR_PLATFORM_REGISTER_BOA(QorIVynSessionBagProvider, VynHostSessionBagProvider)

namespace {

/// The roots of a bag, named in the session's order.
void PrintBag(std::ostream& oStream, const char* iName, const QorOmbLifeCycleRootsBag& iBag, QorPLMSession& iSession) {
  // The count comes from the bag but the names come from the session's components, so a root that
  // is not among those components is counted and not named.
  oStream << "  " << iName << ": " << iBag.Size() << " root(s)";
  const char* separator = " ";
  for (const QorBaseUnknown_var& component : iSession.Components()) {
    // Walking the session rather than the bag gives the names a steady order from one print to the
    // next.
    if (!iBag.Contains(component)) continue;
    oStream << separator << VynHostLabel(component);
    separator = ", ";
  }
  oStream << "\n";
}

// Gives the first match in the session's order, or a null handle when no component has that late
// type.
QorBaseUnknown_var FirstOfLateType(QorPLMSession& iSession, const char* iLateType) {
  for (const QorBaseUnknown_var& component : iSession.Components())
    if (QorPLMComponent::Of(component)->LateType() == iLateType) return component;
  return QorBaseUnknown_var();
}

}  // namespace

// Prints events of every kind, "trace" included, then empties both the recorder and the log;
// anything a caller still needs from them must be read first.
void VynHostPrintStep(std::ostream& oStream) {
  for (const QorOMEvent& event : QorOMRecorder::Events()) oStream << "  " << event.ToString() << "\n";
  for (const std::string& line : QorOMLog::Errors()) oStream << "  check " << line;
  QorOMRecorder::Clear();
  QorOMLog::Clear();
}

// Writes only when the expectation fails and lets the scenario go on; the count becomes the
// section's result.
void VynHostExpectations::Check(bool iHolds, const std::string& iWhat) {
  if (iHolds) return;
  ++m_failures;
  m_stream << "  UNEXPECTED: " << iWhat << "\n";
}

// Builds a document, marks it as stored and not loaded, then opens it through the layout loader
// and works on its session: current sheet, presented annotation set, current annotation set. Last,
// it goes the other way, from the annotation set to the layouts presenting it. The same document
// serves throughout, so each part starts from the state the one before left.
int VynHostRunSessions(std::ostream& oStream) {
  oStream << "A stored layout opened through its loader as the interactive session does: its current sheet, "
             "its current annotation set, the layouts that present the set.\n";
  VynHostExpectations expect(oStream);
  // Created before the document is built, because the components are looked up through it
  // afterwards.
  QorPLMSession session;
  QorOmbLifeCycleRootsBag sessionBag;
  // The global points at a local bag, so each return below resets it first; otherwise it would
  // dangle after the function ends.
  g_sessionBag = &sessionBag;
  QorBaseUnknown_var layout = VynHostBuildDocument();
  QorBaseUnknown_var annotationSet = FirstOfLateType(session, "PCCMemVYNAnnotationSet");
  if (!layout || !annotationSet) {
    oStream << "no document\n";
    g_sessionBag = nullptr;
    return 1;
  }
  QorIVynSheetsContainer_var sheets(layout);
  QorListValQorBaseUnknown_var sheetInstances = sheets ? sheets->GetSheetInstances() : QorListValQorBaseUnknown_var();
  // Guards the indexes 1 and 2 used below; an annotation set or layout that is missing has already
  // ended the run.
  if (sheetInstances.Size() < 2) {
    oStream << "the document has fewer than two sheet instances\n";
    g_sessionBag = nullptr;
    return 1;
  }
  // The list counts from 1, so [2] is the second sheet instance.
  QorIVynSheet_var secondSheet = QorIVynSheetInstance_var(sheetInstances[2])->GetSheet();
  // The document as the database holds it: nothing in memory yet, the second sheet's content too.
  for (const QorBaseUnknown_var& component : session.Components()) {
    QorPLMComponent::Of(component)->SetStoredInDatabase(true);
    QorPLMComponent::Of(component)->SetLoadedInSession(false);
  }
  // Only this sheet's content is unloaded explicitly, so that the later check can show that making
  // the sheet current brought it back.
  QorCoreContentLoading::UnloadContent(secondSheet);
  // Events from building and unloading are dropped so that the first step lists only what opening
  // causes; check lines are printed instead of lost.
  QorOMRecorder::Clear();
  VynHostPrintChecks(oStream);

  oStream << "-- open the layout " << VynHostLabel(layout) << " from its PLM identifier (structure, authoring)\n";
  QorIAdpPLMIdentificator_var layoutId = QorZebPLMComponentsToolbox::GetAdpId(layout);
  // The caller's own bag, separate from the session bag, so the report can show which roots go to
  // each.
  QorOmbLifeCycleRootsBag openerBag;
  QorBaseUnknown_var opened;
  {
    QorVynLayoutLoader opener;
    opener.SetVynLayout(layoutId);
    QorOmbLoadingModeRuleSet rules;
    rules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kStructure);
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    // Rules and completion parameters are given to the loader before LoadVynLayout, which is the
    // call that uses them.
    opener.SetVynLayoutLoadingRules(rules);
    opener.SetVynLayoutCompletionParameters(parameters);
    opened = opener.LoadVynLayout(&openerBag);
  }
  oStream << "  LoadVynLayout -> " << VynHostLabel(opened) << "\n";
  VynHostPrintStep(oStream);
  PrintBag(oStream, "caller's bag", openerBag, session);
  // The underlying objects are compared, because the two handles may hold different interfaces of
  // the same component.
  expect.Check(opened && opened->GetImpl() == layout.Get(), "the loader gives the document's layout");

  QorIVynLayoutSession_var layoutSession(opened);
  expect.Check(layoutSession != nullptr, "the layout has a session");
  if (layoutSession) {
    QorIZebSheetsContainer_var numbering(layout);
    // Position 2 opens the unloaded sheet, the first 1 changes to the other sheet, and the second
    // 1 repeats it to show that choosing the current sheet again does nothing.
    for (int position : {2, 1, 1}) {
      QorIVynSheetInstance_var sheetInstance(sheetInstances[position]);
      int number = 0;
      if (numbering) numbering->GetSheetNumber(sheetInstances[position], number);
      oStream << "-- make sheet instance " << VynHostLabel(sheetInstance) << " (number " << number << ") current\n";
      // Must be read before SetCurrentSheet, after which the answer would be true for a successful
      // change as well.
      const bool same = layoutSession->GetCurrentSheet() == sheetInstance;
      layoutSession->SetCurrentSheet(sheetInstance);
      // Taken before VynHostPrintStep, which clears the recorder.
      std::vector<std::string> notifications = QorOMRecorder::Texts("notify");
      QorIVynSheetInstance_var current = layoutSession->GetCurrentSheet();
      oStream << "  current sheet: " << VynHostLabel(current) << ", sheet state " << layoutSession->GetSheetState()
              << (same ? "  (already current: nothing happens)" : "") << "\n";
      VynHostPrintStep(oStream);
      PrintBag(oStream, "session bag", sessionBag, session);
      expect.Check(current == sheetInstance, "the sheet instance is current");
      // Over positions 2, 1, 1 the expected counts are 1, 1 and 0, provided the second sheet was
      // not current at the start.
      expect.Check(notifications.size() == (same ? 0u : 1u), "one current-sheet notification per change");
    }
    expect.Check(QorCoreContentLoading::IsContentLoaded(secondSheet), "the second sheet's content is loaded");

    oStream << "-- the layout presents " << VynHostLabel(annotationSet) << " (a connection of its PLM data)\n";
    QorVynCoreAnnotatedVynLayoutCntFactory connections(layout);
    QorIVynCoreAnnotatedVynLayoutCnt_var connection(connections.BuildVynAnnotatedVynLayoutCnt());
    // The annotation set is attached to the layout's connection first; the layout is asked what it
    // presents only after the connections are made.
    if (connection) connection->AttachPresentedComponent(annotationSet);
    QorPLMTypedComponent::CreateConnection("PCCMemVYNIsAPresentationOf", layout);
    // Drops the events of this preparation, so the next printed step shows only the change of
    // current annotation set.
    QorOMRecorder::Clear();
    VYNILayout_var presentation(layout);
    // Without the interface the presented set is null, and the check below reports it.
    QorIVynAnnotationSet_var presented = presentation ? presentation->GetAnnotationSet() : QorIVynAnnotationSet_var();
    oStream << "  is a presentation: " << (presentation ? presentation->IsAPresentation() : 0)
            << ", presents the annotation set " << VynHostLabel(presented) << "\n";
    expect.Check(presented && presented->GetImpl() == annotationSet.Get(), "the layout presents the annotation set");

    oStream << "-- make " << VynHostLabel(annotationSet) << " the layout's current annotation set\n";
    HRESULT set = layoutSession->SetCurrentAnnotationSet(QorIVynAnnotationSet_var(annotationSet));
    oStream << "  SetCurrentAnnotationSet -> " << VynHostResult(set) << ", current annotation set "
            << VynHostLabel(layoutSession->GetCurrentAnnotationSet()) << "\n";
    VynHostPrintStep(oStream);
    // Both the result code and the value read back must agree; S_OK alone would not show that the
    // set was kept.
    expect.Check(set == S_OK && layoutSession->GetCurrentAnnotationSet() == QorIVynAnnotationSet_var(annotationSet),
                 "the layout takes the annotation set it presents as current");

    oStream << "-- clear the current annotation set\n";
    // A null handle is the way to ask for no current annotation set.
    HRESULT cleared = layoutSession->SetCurrentAnnotationSet(QorIVynAnnotationSet_var());
    oStream << "  SetCurrentAnnotationSet(null) -> " << VynHostResult(cleared) << "\n";
    VynHostPrintStep(oStream);
    expect.Check(cleared == S_OK, "clearing succeeds");
  }

  oStream << "-- open the layouts that present " << VynHostLabel(annotationSet) << " (content, authoring)\n";
  QorOmbLifeCycleRootsBag presentationsBag;
  {
    // The braces matter: with parentheses, the line would declare a function instead of creating a
    // loader.
    QorVynAnnotationSetLoader setLoader{QorIVynAnnotationSet_var(annotationSet)};
    QorBaseUnknown_var loadedSet = setLoader.LoadAnnotationSet(&presentationsBag);
    // Both calls are given the same bag, so the print below shows the roots of the set and of its
    // presentations together.
    QorListValQorBaseUnknown_var layouts = setLoader.LoadVynPresentationsList(&presentationsBag);
    oStream << "  LoadAnnotationSet -> " << VynHostLabel(loadedSet) << "; LoadVynPresentationsList ->";
    for (const QorBaseUnknown_var& presenting : layouts) oStream << " " << VynHostLabel(presenting);
    oStream << "\n";
    VynHostPrintStep(oStream);
    PrintBag(oStream, "caller's bag", presentationsBag, session);
    // Exactly one layout is expected, and it must be the document's; the size is tested first
    // because [1] needs a first element.
    expect.Check(layouts.Size() == 1 && layouts[1]->GetImpl() == layout.Get(), "the layout presents the set");
  }

  // Emptied and detached before the local bag and session are destroyed, so the provider answers
  // null again.
  sessionBag.RemoveAll();
  g_sessionBag = nullptr;
  return expect.Failures();
}

// Number 30 runs after the road's 20, and the null description leaves the opening line to the
// function.
VYN_HOST_SECTION(30, "Layout sessions and loaders", nullptr, VynHostRunSessions)
