// The placement part of the host.
#include "VynHostPlacement.h"
#include "VynHostDocument.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIZebPosition2D.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "interfaces/QorIVynViewScaleStatus.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Writes the six coefficients in the order GetCoef fills them, then the image of (1, 0) as a
// readable check. A pure translation by (40, 35) sends that point to (41, 35), and a scaling by
// 0.5 about the origin sends it to (0.5, 0).
std::string Transformation(const QorMathTransformation2D& iTransformation) {
  double c[6];
  iTransformation.GetCoef(c);
  std::string text = "(";
  for (int i = 0; i < 6; ++i) {
    if (i) text += ", ";
    text += VynHostNumber(c[i]);
  }
  QorMathPoint2D image = iTransformation * QorMathPoint2D(1, 0);
  return text + "), the point (1, 0) goes to (" + VynHostNumber(image.GetX()) + ", " + VynHostNumber(image.GetY()) +
         ")";
}

void PrintPosition2D(std::ostream& oOut, QorBaseUnknown* iObject) {
  QorIZebPosition2D_var position(iObject);
  if (!position) {
    oOut << "    2D position: none\n";
    return;
  }
  double radians = 0.0;
  HRESULT rotation = position->Get2DObjectRotation(radians);
  // The angle is printed for S_OK alone; another code, even a successful one, is written in its
  // place. The transformation is printed whatever the rotation answered.
  oOut << "    2D position: rotation " << (rotation == S_OK ? VynHostNumber(radians) + " rad" : VynHostResult(rotation))
       << ", transformation " << Transformation(position->Get2DObjectTransfo()) << "\n";
}

// Writes what the positioning, the make-up and the 2D position of a placed object answer.
void PrintPlaced(std::ostream& oOut, QorBaseUnknown* iObject) {
  // Each interface is asked for separately, so an object without positioning still gets its
  // make-up and 2D position lines. The angle here is in degrees, while the 2D position gives
  // radians.
  QorIRyxViewPositioning_var positioning(iObject);
  if (!positioning) {
    oOut << "    positioning: none\n";
  } else {
    QorMathPoint2D origin = positioning->GetOrigin();
    oOut << "    origin (" << VynHostNumber(origin.GetX()) << ", " << VynHostNumber(origin.GetY()) << "), angle "
         << VynHostNumber(positioning->GetAngle()) << " deg, scale " << VynHostNumber(positioning->GetScale());
    QorIZebViewMakeUp_var makeUp(iObject);
    if (makeUp) {
      // An answer that leaves the byte as it was tells nothing: the object is no view instance.
      unsigned char visible = 2;
      HRESULT frame = makeUp->IsFrameVisible(visible);
      // The result code is tested first, so the byte is read only after S_OK. The starting value 2
      // is neither shown nor hidden and ends up as "not answered".
      oOut << ", frame "
           << (frame != S_OK  ? VynHostResult(frame)
               : visible == 1 ? "shown"
               : visible == 0 ? "hidden"
                              : "not answered");
    }
    oOut << "\n";
  }
  QorIVynWorkingViewInstance_var working(iObject);
  if (working) {
    // The values are printed even when the make-up is not valid, with the word "invalid" after
    // them.
    QorVynMakeup makeup = working->GetMakeup();
    oOut << "    make-up (x " << VynHostNumber(makeup.x) << ", y " << VynHostNumber(makeup.y) << ", angle "
         << VynHostNumber(makeup.angle) << ", scale " << VynHostNumber(makeup.scale) << ")"
         << (makeup.IsValidVynViewMakeup() ? "" : " invalid") << "\n";
  }
  PrintPosition2D(oOut, iObject);
}

// The view an instance places: its scale status, its own scale and its 2D transformation.
void PrintReference(std::ostream& oOut, QorBaseUnknown* iInstance) {
  QorIVynPLMInstance_var instance(iInstance);
  // An object that is no instance, or whose reference is null, prints nothing at all. After that,
  // each missing interface just leaves its own part out of the text.
  QorBaseUnknown_var reference = instance ? instance->GetReference() : QorBaseUnknown_var();
  if (!reference) return;
  oOut << "    view " << VynHostLabel(reference);
  QorIVynViewScaleStatus_var status(reference);
  if (status) oOut << ": holds its own scale " << (status->GetScaleStatus() ? "yes" : "no");
  QorIRyxViewPositioning_var positioning(reference);
  if (positioning) oOut << ", view scale " << VynHostNumber(positioning->GetScale());
  oOut << "\n";
  QorIZebPosition2D_var position(reference);
  if (position) oOut << "    view 2D transformation " << Transformation(position->Get2DObjectTransfo()) << "\n";
}

// Places a view or capture instance through its make-up; the k-th one gets its own values.
void PlaceView(std::ostream& oOut, QorBaseUnknown* iInstance, int iRank) {
  // The rank starts at 1. Rank 1 gives the arguments 40, 35, 0.5 and 30, and rank 2 gives 80, 60,
  // one third and 60, so placements can be told apart in the report.
  QorVynMakeup makeup(40.0 * iRank, 25.0 * iRank + 10.0, 1.0 / (iRank + 1), 30.0 * iRank);
  oOut << VynHostLabel(iInstance) << ": set make-up (x " << VynHostNumber(makeup.x) << ", y " << VynHostNumber(makeup.y)
       << ", angle " << VynHostNumber(makeup.angle) << ", scale " << VynHostNumber(makeup.scale) << ")";
  QorIVynWorkingViewInstance_var working(iInstance);
  // A missing interface is turned into a failure code, so it is reported and led to the core
  // placement below just like a refusal.
  HRESULT result = working ? working->SetMakeup(makeup) : E_NOINTERFACE;
  oOut << " -> " << VynHostResult(result) << "\n";
  if (SUCCEEDED(result)) return;
  // The positioning refused (a capture instance is placed through its node of a group capture);
  // the platform places it in its core, as its view-instance factory does at build.
  QorIVynCoreViewInstance_var core(iInstance);
  if (!core) return;
  core->SetX(makeup.x);
  core->SetY(makeup.y);
  // The make-up holds degrees and the core takes radians: 30 becomes about 0.5236.
  core->SetAngle(makeup.angle * QorDegToRad);
  core->SetScale(makeup.scale);
  oOut << "    placed in the core view instance instead\n";
}

void PlaceSheet(std::ostream& oOut, QorBaseUnknown* iSheetInstance, int iRank) {
  QorIRyxViewPositioning_var positioning(iSheetInstance);
  oOut << VynHostLabel(iSheetInstance);
  if (!positioning) {
    oOut << ": no positioning\n";
    return;
  }
  // Rank 1 keeps the neutral place: origin (0, 0), angle 0, scale 1. Rank 2 gets (500, 0), 90
  // degrees and 1.5, and rank 3 gets (1000, 0), 180 degrees and 2.
  double x = 500.0 * (iRank - 1), y = 0.0, angle = 90.0 * (iRank - 1), scale = 1.0 + 0.5 * (iRank - 1);
  HRESULT result = positioning->SetPosition(x, y);
  // The first failure skips the remaining setters, so the code printed belongs to the step that
  // failed, or to SetScale when all went well.
  if (SUCCEEDED(result)) result = positioning->SetAngle(angle);
  if (SUCCEEDED(result)) result = positioning->SetScale(scale);
  oOut << ": set origin (" << VynHostNumber(x) << ", " << VynHostNumber(y) << "), angle " << VynHostNumber(angle)
       << ", scale " << VynHostNumber(scale) << " -> " << VynHostResult(result) << "\n";
}

// The rank is passed by reference and goes on counting from one call to the next. Null instances
// are skipped before it is raised, so they leave no gap in the values.
void PlaceAndPrintViews(std::ostream& oOut, const QorListValQorBaseUnknown_var& iInstances, int& ioRank) {
  for (const QorBaseUnknown_var& instance : iInstances) {
    if (!instance) continue;
    PlaceView(oOut, instance, ++ioRank);
    PrintPlaced(oOut, instance);
    PrintReference(oOut, instance);
  }
}

}  // namespace

void VynHostPrintPlacements(std::ostream& oOut, const QorBaseUnknown_var& iLayout,
                            const QorBaseUnknown_var& iAnnotationSet) {
  oOut << "Sheet, view and capture instances given their own origin, angle and scale, then what they answer.\n";
  QorIVynCoreSheetsContainer_var sheets(iLayout);
  if (!sheets) {
    oOut << "no layout\n";
    return;
  }
  // Sheets and views are counted apart. If the first sheet has two views with ranks 1 and 2, the
  // views of the second sheet start at 3 and do not repeat the earlier values.
  int sheetRank = 0, viewRank = 0;
  for (const QorBaseUnknown_var& sheetInstance : sheets->ListSheetInstances()) {
    if (!sheetInstance) continue;
    PlaceSheet(oOut, sheetInstance, ++sheetRank);
    PrintPlaced(oOut, sheetInstance);
    QorIVynPLMInstance_var placed(sheetInstance);
    // The views belong to the sheet and not to its instance, so the walk goes through the
    // reference. A missing instance interface gives a null container, and the sheet's views are
    // passed over.
    QorIVynCoreViewsContainer_var views(placed ? placed->GetReference() : QorBaseUnknown_var());
    if (views) PlaceAndPrintViews(oOut, views->ListViewInstances(), viewRank);
  }
  // With the default null annotation set this handle is null and the part is left out. Otherwise
  // its views carry on from the last rank used on the sheets.
  QorIVynCoreViewsContainer_var annotated(iAnnotationSet);
  if (annotated) {
    oOut << VynHostLabel(iAnnotationSet) << ":\n";
    PlaceAndPrintViews(oOut, annotated->ListViewInstances(), viewRank);
  }
}

namespace {

int RunPlacement(std::ostream& oStream) {
  // Passes no annotation set, so this section covers the sheets and what is placed on them. It
  // compares nothing with expected values and so answers 0; failures appear as result codes in the
  // text.
  VynHostPrintPlacements(oStream, VynHostStoryLayout());
  return 0;
}

}  // namespace

VYN_HOST_SECTION(13, "Placement", nullptr, RunPlacement)
