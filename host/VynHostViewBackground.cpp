// The 3D background of a view of the typical road: the view is tied to a product's plane, its
// background is shown and its tree printed; then the placed view moves on its sheet and the
// modifications the background dispatches are printed with the tree's new make-up.
#include "VynHostReportText.h"
#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorI3DGeoVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIRyxViewPositioning.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVyn3DBagReps.h"
#include "QorZebPLMComponentsToolbox.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Follows a view's 3D background from activation to removal, printing its tree and matrices and
// checking each step. The view is tied to a product first, then the background is activated on the
// placed instance. The move is made in two parts, a change of the placement and then a call to its
// observers, and the recorder shows what the background dispatches in answer. Representations
// obtained at activation are kept as plain pointers and read again after the move, so they must
// not be used once the background is let go at the end. RepName gives the tree dump its names,
// answering an empty one for labels that contain '#'.
std::string RepName(const QorRep* iRep) {
  const std::string label = VynHostLabel(const_cast<QorRep*>(iRep));
  return label.find('#') == std::string::npos ? label : std::string();
}

void PrintTree(std::ostream& oStream, const QorRep* iRoot) {
  const std::string dump = QorDumpRepTree(iRoot, &RepName);
  std::size_t start = 0;
  while (start < dump.size()) {
    const std::size_t end = dump.find('\n', start);
    oStream << "    " << dump.substr(start, end - start) << "\n";
    start = end + 1;
  }
}

std::string Coefficients(const Qor3DBagRep* iBag) {
  // Three axis vectors come first and the translation last, three numbers each.
  double c[12] = {};
  iBag->GetMatrix().GetCoefficients(c);
  std::string text;
  for (double value : c) {
    char number[32];
    // The text is compared later, so noise would break the match: the cosine of 90 degrees comes
    // out near 6e-17 in floating point, and times scale 2 it is still far below 1e-12, so it
    // prints as 0.
    const double shown = std::fabs(value) < 1e-12 ? 0.0 : value;  // no "-0", no rounding noise
    std::snprintf(number, sizeof number, "%g", shown);
    text += (text.empty() ? "" : " ") + std::string(number);
  }
  return text;
}

/// What the platform does once a placed view moved: it tells the observers of its placement.
int TellPositionObservers(const QorBaseUnknown_var& iInstance) {
  QorIVynCoreViewInstance_var core(iInstance);
  QorListValQorBaseUnknown_var observers;
  // -1 tells a missing list from an empty one, which answers 0.
  if (!core || FAILED(core->ListPositionObservers(observers))) return -1;
  for (const QorBaseUnknown_var& observer : observers)
    if (QorIRyxViewPositioningObserver_var told{observer}) told->OnPositionModified(iInstance);
  // Counts the observers listed, including one that lacks the positioning observer interface and
  // was not told.
  return observers.Size();
}

int VynHostRunViewBackground(std::ostream& oStream) {
  VynHostExpectations expect(oStream);
  // Opened before the factories run, because what they build belongs to the current session.
  QorPLMSession session;
  QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
  QorBaseUnknown_var sheet = QorVynFactories::VynSheetFactory()->BuildVynSheet();
  QorIVynSheetInstanceFactory_var sheetInstances = QorVynFactories::VynSheetInstanceFactory(sheet, layout);
  QorBaseUnknown_var sheetInstance = sheetInstances ? sheetInstances->BuildVynSheetInstance() : QorBaseUnknown_var();
  QorBaseUnknown_var view = QorVynFactories::VynViewFactory()->BuildVynView();
  QorIVynViewInstanceFactory_var place = QorVynFactories::VynViewInstanceFactory(view, sheet);
  if (place) {
    // Position and scale are parameters of the build, so they are set before BuildVynViewInstance.
    // They are the values the later move starts from.
    place->SetParamPosition(10.0, 20.0);
    place->SetParamScale(2.0);
  }
  QorBaseUnknown_var instance = place ? place->BuildVynViewInstance() : QorBaseUnknown_var();
  QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference");
  // The scenario cannot go on without these two. No check has counted this yet, hence the added 1.
  if (!sheetInstance || !instance) {
    oStream << "  the road's sheet or view instance could not be built\n";
    return expect.Failures() + 1;
  }

  // The view is tied to the product: its plane lies at z = 5 of the product.
  QorIVynViewAssocPlane3DBackgroundContextPriv_var viewContext(view), context(instance);
  QorIVynView3DPositionPrivate_var position(viewContext ? viewContext->GetCoreViewFeature() : QorBaseUnknown_var());
  // Position and matrix are both set before the activation below, so the background is built for a
  // view that already has its plane.
  expect.Check(position && position->SetPositionReferenceId(QorZebPLMComponentsToolbox::GetAdpId(product)) == S_OK,
               "the view is positioned on the product");
  expect.Check(position && position->Set3DMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, 5))) == S_OK,
               "the view's plane is placed in the product");
  oStream << "-- " << VynHostLabel(view) << " on " << VynHostLabel(sheet) << " at (10, 20), scale 2, tied to "
          << VynHostLabel(product) << "\n";
  expect.Check(context && context->ActivateVisuBackground() == S_OK, "the background of the placed view is activated");
  // The road's view has no authored view, hence no visual filter: the listener connection stops there.
  oStream << "  activation, with what it logged:\n";
  // Printed and cleared here, so that the second listing shows just what was logged while the
  // background was fetched and gave its representation.
  for (const std::string& line : QorOMLog::Errors()) oStream << "  check " << line;
  QorOMLog::Clear();
  QorBaseUnknown_var background = context ? context->GetVisuBackground(0) : QorBaseUnknown_var();
  QorI3DGeoVisu_var visu(background);
  QorRep* root = visu ? visu->GiveRep() : nullptr;
  expect.Check(root != nullptr, "the background gives its 3D representation");
  // The check above has already counted this failure, so nothing is added. Past this point
  // context, visu and background are known to be set, since root came through them.
  if (!root) return expect.Failures();
  auto* rootBag = dynamic_cast<Qor3DBagRep*>(root);
  // The cast answers null when the child is missing or is no bag; the placement line is then left
  // out.
  auto* placementBag = rootBag ? dynamic_cast<Qor3DBagRep*>(rootBag->GetChild(1)) : nullptr;
  for (const std::string& line : QorOMLog::Errors()) oStream << "  check " << line;
  QorOMLog::Clear();
  oStream << "  tree of the background:\n";
  PrintTree(oStream, root);
  if (rootBag) oStream << "  root bag make-up: " << Coefficients(rootBag) << "\n";
  if (placementBag) oStream << "  placement bag (inverse view matrix): " << Coefficients(placementBag) << "\n";
  const QorListValQorBaseUnknown_var providers = QorRyxFrameMiniBoxProviders::Of(instance);
  oStream << "  frame mini-box providers of " << VynHostLabel(instance) << ": " << providers.Size() << "\n";
  expect.Check(providers.Size() == 1, "the background provides the view's frame mini-box");

  oStream << "-- " << VynHostLabel(instance) << " moves to (40, 60) and turns by 90 degrees\n";
  QorIRyxViewPositioning_var positioning(instance);
  // The angle is set only when the origin was accepted, and one check covers both.
  expect.Check(
      positioning && positioning->SetOrigin(QorMathPoint2D(40, 60)) == S_OK && positioning->SetAngle(90.0) == S_OK,
      "the view instance is moved");
  // Drops the events of the build, the activation and the move itself, so the loop below sees what
  // the notification caused.
  QorOMRecorder::Clear();
  // Setting the origin and angle is followed by this explicit call, which plays the platform's
  // part. Exactly one observer is expected; two would mean the background was connected twice.
  expect.Check(TellPositionObservers(instance) == 1, "the background observes the placement once");
  // Start of the event text for this background; the label keeps out dispatches on other objects.
  const std::string dispatched = "Dispatch(" + VynHostLabel(background) + ", ";
  for (const QorOMEvent& event : QorOMRecorder::Events()) {
    if (event.kind == "undo") oStream << "  told the undo service\n";
    // rfind from position 0 tests for a prefix. The cut then drops the prefix and the closing
    // parenthesis: "Dispatch(B, M)" has 14 characters and its prefix 12, so 14 - 12 - 1 leaves the
    // one character "M".
    if (event.kind == "modelevent" && event.text.rfind(dispatched, 0) == 0)
      oStream << "  dispatched on the background: "
              << event.text.substr(dispatched.size(), event.text.size() - dispatched.size() - 1) << "\n";
  }
  // Reads the bag obtained before the move, so the check holds only if the background updates that
  // bag in place.
  const std::string makeup = rootBag ? Coefficients(rootBag) : std::string();
  oStream << "  root bag make-up: " << makeup << "\n";
  // Scale 2 turned by 90 degrees sends the first axis to (0, 2, 0) and the second to (-2, 0, 0);
  // the third is (0, 0, 2) and the translation is the new origin (40, 60, 0).
  expect.Check(makeup == "0 2 0 -2 0 0 0 0 2 40 60 0", "the make-up follows the placement");

  // Gives back the representation taken with GiveRep, then drops both handles, so that this
  // function no longer holds the background when it is deactivated. root and the bag pointers are
  // not to be used from here on.
  visu->UnreferenceRep();
  visu = nullptr;
  background = nullptr;
  expect.Check(context->DeactivateVisuBackground() == S_OK, "the background is deactivated");
  VynHostPrintChecks(oStream);
  return expect.Failures();
}

}  // namespace

VYN_HOST_SECTION(85, "View background",
                 "A view of the typical road tied to a product's plane: its 3D background's tree, then the "
                 "modifications it dispatches when the placed view moves.",
                 VynHostRunViewBackground)
