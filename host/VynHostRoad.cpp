// The typical road of the host: factories, placements and refusals.
#include "VynHostRoad.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "VynHostDocument.h"

#include "QorDrwStandardCatalog.h"
#include "QorIDrwStandard.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreView.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorZebKBENewAttributes.h"
#include "factories/QorVynFactories.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Prints what the recorder and the log received since the last step, then forgets them; each check
/// line of the log comes after the label.
void PrintStep(std::ostream& oStream, const char* iCheckLabel = "check") {
  // Events of kind "trace" are left out of the report but are cleared with the others.
  for (const QorOMEvent& e : QorOMRecorder::Events())
    if (e.kind != "trace") oStream << "    " << e.ToString() << "\n";
  for (const std::string& line : QorOMLog::Errors()) oStream << "    " << iCheckLabel << " " << line;
  QorOMRecorder::Clear();
  QorOMLog::Clear();
}

/// An environment setting for the length of one step.
class ScopedSetting {
 public:
  ScopedSetting(const char* iName, const char* iValue) : m_name(iName) {
    // The old value is copied, since the text getenv points to may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(iName)) m_old = std::make_unique<std::string>(old);
    setenv(iName, iValue, 1);
  }
  // Puts back the old value, or removes the variable if it was not set before, so a variable that
  // was set but empty stays distinct from an absent one.
  ~ScopedSetting() {
    if (m_old)
      setenv(m_name.c_str(), m_old->c_str(), 1);
    else
      unsetenv(m_name.c_str());
  }
  // A copy would restore the setting a second time, perhaps after someone else had changed it.
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string m_name;
  // Null when the variable was not set before.
  std::unique_ptr<std::string> m_old;
};

// The state of one run: the stream written to and the count of steps that missed. Sheet, Built,
// Placed and Refused follow the same order: write the headline, let PrintStep list and clear what
// the step caused, then let Expect judge the result. The work itself is done before they are
// called, so each must be called right after its step, or events would appear under the wrong
// headline.
struct Road {
  std::ostream& out;
  int missed = 0;

  // A miss is counted and reported, but the road goes on, so one run can show several misses.
  void Expect(bool iAsExpected, const char* iWhat) {
    if (iAsExpected) return;
    ++missed;
    out << "  !! not as the road expects: " << iWhat << "\n";
  }

  // Prints the sheet's format only if the sheet gives the core interface; a null sheet still gets
  // its headline and events, then counts as a miss.
  void Sheet(const char* iWhat, const QorBaseUnknown_var& iSheet) {
    out << "build " << iWhat << ": " << VynHostLabel(iSheet);
    QorIVynCoreSheet_var core(iSheet);
    if (core) {
      QorUnicodeString name;
      double width = 0, height = 0;
      int orientation = 0;
      core->GetFormatName(name);
      core->GetFormatSize(width, height);
      core->GetOrientation(orientation);
      // The core keeps the format's size; the sheet lies upright when portrait, on its side else.
      const bool portrait = orientation == QorIVynSheet::Portrait;
      // The smaller side goes across for portrait and the larger one otherwise: a format of 420 x
      // 297 lies 297 x 420 in portrait and 420 x 297 in landscape, whichever way round its size is
      // kept.
      const double across = portrait ? std::min(width, height) : std::max(width, height);
      const double up = portrait ? std::max(width, height) : std::min(width, height);
      out << ", format \"" << name.str() << "\", lies " << across << " x " << up << " ("
          << (portrait ? "portrait" : "landscape") << ")";
    }
    out << "\n";
    PrintStep(out);
    Expect(!!iSheet, iWhat);
  }

  void Built(const char* iWhat, const QorBaseUnknown_var& iObject) {
    out << "build " << iWhat << ": " << VynHostLabel(iObject) << "\n";
    PrintStep(out);
    Expect(!!iObject, iWhat);
  }

  /// Places a reference under a parent through the view-instance entry point (or the result-view one).
  QorBaseUnknown_var Place(QorBaseUnknown* iReference, QorBaseUnknown* iParent, bool iResultViewEntry = false) {
    QorIVynViewInstanceFactory_var factory = iResultViewEntry
                                                 ? QorVynFactories::RYXResultViewInstanceFactory(iReference, iParent)
                                                 : QorVynFactories::VynViewInstanceFactory(iReference, iParent);
    // A missing factory gives a null instance, which Placed and Refused read just like a factory
    // that builds nothing. Nothing is printed here, so the events wait for the caller's next
    // PrintStep.
    return factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
  }

  // The instance is passed in already built, so the recorder holds the events of the placement
  // when PrintStep runs.
  void Placed(const std::string& iWhat, const QorBaseUnknown_var& iInstance) {
    out << "place " << iWhat << ": " << (iInstance ? VynHostLabel(iInstance) : std::string("refused")) << "\n";
    PrintStep(out);
    Expect(!!iInstance, iWhat.c_str());
  }

  // The reverse of Placed: a null instance is the success, and an instance counts as a miss.
  void Refused(const std::string& iWhat, const QorBaseUnknown_var& iInstance) {
    out << "expected refusal: " << iWhat << ": ";
    // The log has to be read here, before PrintStep empties it, to tell a refusal that logged
    // something from a silent one.
    if (iInstance)
      out << "placed as " << VynHostLabel(iInstance);
    else
      out << "refused" << (QorOMLog::Errors().empty() ? " (silently, no check line)" : ", with its check line");
    out << "\n";
    // The check lines of a refusal are the expected ones; of a placement that was not refused, not.
    PrintStep(out, iInstance ? "check" : "expected check line:");
    Expect(!iInstance, iWhat.c_str());
  }
};

}  // namespace

// Plays the steps in an order that later ones rely on: sheets go into the layout before views go
// onto sheets, and the first and fourth refusals need the MBD view and the capture already placed.
// A missed step does not stop the road.
int VynHostRunTypicalRoad(std::ostream& oStream) {
  Road road{oStream};
  oStream << "The modeler's factories as a platform command uses them: builds, placements, then four expected "
             "refusals.\n";
  QorOMRecorder::Clear();
  // Check lines left from before the road are shown rather than mixed into its first step.
  VynHostPrintChecks(oStream);
  {
    // Declared first in the block, so it is destroyed after the handles declared below it, and
    // before the closing line is written.
    QorPLMSession session;

    QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
    road.Built("layout", layout);

    // The first sheet takes the first standard format of its standard; the second comes from a
    // knowledge context naming an ISO sheet style and an orientation.
    QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
    QorBaseUnknown_var sheet1 = sheets->BuildVynSheet();
    road.Sheet("sheet (first standard format)", sheet1);
    QorInstanciationContext context;
    // The proxy carries the type VYNSheet into the context; the three text arguments then name the
    // standard, the sheet style and the orientation.
    QorIInstance_var proxy = QorKBEInstance::Make("Sheet.Proxy", QorKBEType::Make("VYNSheet"));
    context.SetProxy(proxy);
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, "ISO");
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETSTYLE, "ISO A3 Portrait");
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, QorZebKBENewAttributes::ZEB_SHEET_ORIENT_PORTRAIT);
    QorBaseUnknown_var sheet2 = QorVynFactories::VynSheetFactory(&context)->BuildVynSheet();
    road.Sheet("sheet (knowledge context: ISO A3 Portrait)", sheet2);

    QorIVynSheetInstanceFactory_var si1 = QorVynFactories::VynSheetInstanceFactory(sheet1, layout);
    // A null factory becomes a null instance, which Placed reports as refused instead of the call
    // failing on a null handle.
    QorBaseUnknown_var sheetInstance1 = si1 ? si1->BuildVynSheetInstance() : QorBaseUnknown_var();
    road.Placed(VynHostLabel(sheet1) + " in " + VynHostLabel(layout), sheetInstance1);
    QorIVynSheetInstanceFactory_var si2 = QorVynFactories::VynSheetInstanceFactory(sheet2, layout);
    QorBaseUnknown_var sheetInstance2 = si2 ? si2->BuildVynSheetInstance() : QorBaseUnknown_var();
    road.Placed(VynHostLabel(sheet2) + " in " + VynHostLabel(layout), sheetInstance2);

    // Kept for later use: the view for the third refusal is built by this factory too.
    QorIVynViewFactory_var views = QorVynFactories::VynViewFactory();
    QorBaseUnknown_var view1 = views->BuildVynView();
    road.Built("view", view1);
    QorBaseUnknown_var view2 = views->BuildVynView();
    road.Built("view", view2);
    QorIVynViewFactory_var captures = QorVynFactories::VynViewFactory();
    // The creation type is set on a separate factory, so the settings of the shared one stay as
    // they are for the plain views.
    captures->SetParamCreationType(QorKBEType::Make("VYNCapture"));
    QorBaseUnknown_var capture = captures->BuildVynView();
    road.Built("capture", capture);
    QorIVynAnnotationSetFactory_var annotationSets = QorVynFactories::VynAnnotationSetFactory();
    QorIDrwStandard_var iso(QorDrwStandardCatalog::GetStandard("ISO", -1));
    annotationSets->SetParamStandard(iso);
    QorBaseUnknown_var annotationSet = annotationSets->BuildVynAnnotationSet();
    road.Built("annotation set (standard ISO)", annotationSet);
    // The MBD view shares the standard representation of the annotation set it goes into.
    QorIVynViewFactory_var mbdViews = QorVynFactories::VynViewFactory();
    mbdViews->SetParamCreationType(QorKBEType::Make("MBDView"));
    // Stays null when the annotation set does not give the interface, and the factory is then
    // handed a null standard.
    QorIRyxStandard* setStandard = nullptr;
    if (QorIRyxElementWithStandard_var element(annotationSet); element) element->GetStandard(&setStandard);
    mbdViews->SetParamStandard(setStandard);
    // Gives back the reference obtained from GetStandard, once the factory has been handed the
    // pointer.
    if (setStandard) setStandard->Release();
    QorBaseUnknown_var mbdView = mbdViews->BuildMBDView();
    road.Built("MBD view (standard of the annotation set)", mbdView);

    // Placements.
    QorIVynViewInstanceFactory_var placeView1 = QorVynFactories::VynViewInstanceFactory(view1, sheet1);
    if (placeView1) {
      // Position and scale are set on the factory before it builds; the views placed through Place
      // set neither.
      placeView1->SetParamPosition(120.0, 80.0);
      placeView1->SetParamScale(0.5);
    }
    road.Placed(VynHostLabel(view1) + " on " + VynHostLabel(sheet1) + " at (120, 80), scale 0.5",
                placeView1 ? placeView1->BuildVynViewInstance() : QorBaseUnknown_var());
    road.Placed(VynHostLabel(view2) + " on " + VynHostLabel(sheet2), road.Place(view2, sheet2));
    road.Placed(VynHostLabel(capture) + " on " + VynHostLabel(sheet1), road.Place(capture, sheet1));
    road.Placed(VynHostLabel(mbdView) + " in " + VynHostLabel(annotationSet), road.Place(mbdView, annotationSet));

    // Refusal 1: a second instance of the MBD view under the same annotation set.
    road.Refused("second instance of " + VynHostLabel(mbdView) + " in " + VynHostLabel(annotationSet),
                 road.Place(mbdView, annotationSet));

    // Refusal 2: a view whose standard is not the sheet's; placed once the setting is present.
    QorIVynViewFactory_var ansiViews = QorVynFactories::VynViewFactory();
    // This standard differs from the ISO of the first sheet, which is what the refusal below
    // depends on.
    ansiViews->SetParamStandardRuntime("ANSI", -1);
    QorBaseUnknown_var ansiView = ansiViews->BuildVynView();
    road.Built("view (standard ANSI)", ansiView);
    road.Refused(VynHostLabel(ansiView) + " (ANSI) on " + VynHostLabel(sheet1) + " (ISO)",
                 road.Place(ansiView, sheet1));
    {
      // The block limits the setting to this one placement. The same view and sheet were refused
      // just above, so the setting is the only thing changed between the two attempts.
      ScopedSetting stream("ActivateStreamOnLayoutAndOnAS", "1");
      road.Placed(VynHostLabel(ansiView) + " on " + VynHostLabel(sheet1) + " with ActivateStreamOnLayoutAndOnAS set",
                  road.Place(ansiView, sheet1));
    }

    // Refusal 3: a view whose scale is held by its instances.
    QorBaseUnknown_var scaledView = views->BuildVynView();
    road.Built("view", scaledView);
    int onInstances = 2;
    // The status has to be set on the view before it is placed, since the placement is what should
    // be refused.
    if (QorIVynCoreView_var core(scaledView); core) core->SetScaleStatus(onInstances);
    road.Refused(VynHostLabel(scaledView) + " (scale on its instances) on " + VynHostLabel(sheet2),
                 road.Place(scaledView, sheet2));

    // Refusal 4: the capture is already on the sheet for the result-view entry point.
    road.Refused(VynHostLabel(capture) + " again on " + VynHostLabel(sheet1) + " (result-view entry point)",
                 road.Place(capture, sheet1, true));

    oStream << "-- the document tree at the end of the road\n";
    // Printed inside the block, while the session and the layout still exist.
    VynHostPrintDocumentTree(oStream, layout);
    // Events raised while the tree was printed are dropped, but its check lines are still shown.
    QorOMRecorder::Clear();
    VynHostPrintChecks(oStream, "    ");
  }
  oStream << "-- end of the road: " << (road.missed == 0 ? "every step as expected" : "some steps not as expected")
          << "\n";
  return road.missed;
}

// Adds the road to the host's sections when the library is loaded; 20 puts it ahead of the section
// numbered 30. The description is null because the function writes its own opening line.
VYN_HOST_SECTION(20, "Typical road", nullptr, VynHostRunTypicalRoad)
