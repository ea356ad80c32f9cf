// The capture-group road in the host, walked only through the modeler's interfaces.
#include "VynHostGroups.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

/// A capture of the view type placed on the sheet at (x, y).
QorBaseUnknown_var PlaceCapture(QorBaseUnknown* iSheet, VynViewType iType, double iX, double iY) {
  // Builds the capture, gives it its view type and then places it, each step needing the one
  // before. Any step that fails answers an empty handle, which VynHostRunGroups tests once for all
  // three captures.
  QorIVynViewFactory_var views = QorVynFactories::VynViewFactory();
  if (!views) return QorBaseUnknown_var();
  // The creation type is a parameter of the next build, so it has to be set before BuildVynView.
  views->SetParamCreationType(QorKBEType::Make("VYNCapture"));
  QorBaseUnknown_var capture = views->BuildVynView();
  QorIVynCapture_var typed(capture);
  if (!typed || FAILED(typed->SetViewType(iType))) return QorBaseUnknown_var();
  QorIVynViewInstanceFactory_var instances = QorVynFactories::VynViewInstanceFactory(capture, iSheet);
  if (!instances) return QorBaseUnknown_var();
  // Like the creation type, the position is handed to the factory ahead of the build.
  instances->SetParamPosition(iX, iY);
  return instances->BuildVynViewInstance();
}

// The view type belongs to the capture and not to its placement, so the instance is first followed
// to its reference.
const char* ViewTypeName(QorBaseUnknown* iInstance) {
  QorIVynPLMInstance_var instance(iInstance);
  QorIVynCapture_var capture(instance ? instance->GetReference() : QorBaseUnknown_var());
  switch (capture ? capture->GetViewType() : 0) {
    case VynFrontView:
      return "FrontView";
    case VynTopView:
      return "TopView";
    case VynRightView:
      return "RightView";
    default:
      return "other";
  }
}

/// One line per node of the group, in node order: the instance, its view type, its father, its
/// positioning type and its origin.
void PrintTree(std::ostream& oStream, const QorIVynGroupCapture_var& iGroup) {
  QorListValQorBaseUnknown_var instances;
  if (FAILED(iGroup->GetCaptureInstances(instances))) {
    oStream << "  the group lists no capture instance\n";
    return;
  }
  for (const QorBaseUnknown_var& instance : instances) {
    QorIVynNodeCapture_var node(instance);
    QorIVynCaptureInstance_var father;
    // An instance that answers no node interface keeps -1 and an empty father, and is printed as a
    // root of type -1.
    int type = -1;
    if (node) {
      node->GetFatherCaptureInstance(father);
      node->GetPositioningType(type);
    }
    QorIRyxViewPositioning_var positioning(instance);
    // Without a positioning interface the line shows a default-constructed point.
    const QorMathPoint2D origin = positioning ? positioning->GetOrigin() : QorMathPoint2D();
    oStream << "  " << VynHostLabel(instance) << " (" << ViewTypeName(instance) << ")"
            << (father ? " under " + VynHostLabel(father) : std::string(" root")) << ", positioning type " << type
            << ", origin (" << VynHostNumber(origin.GetX(), 3) << ", " << VynHostNumber(origin.GetY(), 3) << ")\n";
  }
}

}  // namespace

int VynHostRunGroups(std::ostream& oStream) {
  int failures = 0;
  // Stricter than SUCCEEDED: any result but S_OK counts as a failure, other success codes
  // included, and is printed as a decimal number.
  auto expect = [&](const std::string& iStep, HRESULT iResult) {
    oStream << "  " << iStep << ": " << (iResult == S_OK ? std::string("S_OK") : std::to_string(iResult)) << "\n";
    if (iResult != S_OK) ++failures;
  };
  // Declared ahead of the handles below, so it is destroyed after them and outlives the objects
  // they hold.
  QorPLMSession session;
  QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
  QorBaseUnknown_var sheet = sheets ? QorBaseUnknown_var(sheets->BuildVynSheet()) : QorBaseUnknown_var();
  // The front view gets a position of its own; the other two start at (0, 0) and rely on the
  // grouping for their place.
  QorBaseUnknown_var front = PlaceCapture(sheet, VynFrontView, 100, 50);
  QorBaseUnknown_var top = PlaceCapture(sheet, VynTopView, 0, 0);
  QorBaseUnknown_var right = PlaceCapture(sheet, VynRightView, 0, 0);
  QorIVynGroupCaptureManager_var manager(sheet);
  if (!front || !top || !right || !manager) {
    oStream << "  the captures cannot be placed on a sheet with a group-capture manager\n";
    return 1;
  }

  QorListValQorBaseUnknown_var objects;
  objects.Append(front);
  objects.Append(top);
  objects.Append(right);
  QorIVynGroupCapture_var group;
  expect("GroupCaptureInstances (front, top, right; spacing 20)", manager->GroupCaptureInstances(objects, 20.0, group));
  // Nothing further can run without a group. A failed call that gives none answers 2, one for the
  // result and one for the absent group; S_OK with no group answers 1.
  if (!group) return failures + 1;
  oStream << "  " << VynHostLabel(group) << " of " << VynHostLabel(sheet) << ":\n";
  PrintTree(oStream, group);

  // Moves the root alone, through its own positioning and not through the group. Comparing this
  // tree with the one printed before shows how the other origins follow.
  QorIRyxViewPositioning_var rootPositioning(front);
  expect("SetOrigin of the root to (150, 80)",
         rootPositioning ? rootPositioning->SetOrigin(QorMathPoint2D(150, 80)) : E_UNEXPECTED);
  PrintTree(oStream, group);

  // The front handle stays usable after the removal, as it still holds the instance.
  expect("RemoveCaptureInstance of the root", group->RemoveCaptureInstance(front));
  // Asks the removed instance for its state, while PrintTree reads the group's list, so both sides
  // of the removal are shown. This answer is printed but not counted.
  oStream << "  " << VynHostLabel(front)
          << (QorIVynNodeCapture_var(front)->IsInGroupCapture() ? " is still grouped\n" : " is in no group\n");
  PrintTree(oStream, group);
  return failures;
}

VYN_HOST_SECTION(52, "Capture groups",
                 "Three captures of a sheet grouped around the front view, dragged with it, and re-attached when it "
                 "leaves.",
                 VynHostRunGroups)
