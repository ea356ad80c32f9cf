// The host's print of the sheets' 2D representations, through the platform's interfaces only.
#include "VynHostVisu2D.h"
#include "VynHostDocument.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "Qor2DCustomRep.h"
#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebSheetsContainer.h"
#include "QorOMRecorder.h"
#include "QorZebFrameReps.h"

#include <cmath>
#include <iomanip>
#include <set>
#include <string>

namespace {

// Prints one line for the representation, then calls itself for its children one level deeper.
// iRep must not be null. The indent is 2 * iDepth + 2 spaces: 2 for the sheet's own
// representation, 6 for a grandchild.
void PrintRep(std::ostream& out, QorRep* iRep, int iDepth) {
  const std::string indent(static_cast<std::size_t>(2 * iDepth + 2), ' ');
  out << indent << iRep->IsA();
  if (auto* bag = dynamic_cast<Qor2DBagRep*>(iRep)) {
    double c[6];
    bag->GetMatrix().GetCoef(c);
    // An identity matrix is left out of the line. In a printed one, coefficients below 1e-12 in
    // size become 0.0, so that rounding residue such as -1e-17 does not appear.
    if (!bag->GetMatrix().IsIdentity(1e-12)) {
      out << " matrix (";
      for (int i = 0; i < 6; ++i)
        out << (i ? ", " : "") << std::setprecision(6) << (std::abs(c[i]) < 1e-12 ? 0.0 : c[i]);
      out << ")";
    }
    out << ", " << bag->GetChildCount() << " child(ren)";
  }
  // Tested apart from the bag case above, so a representation of both kinds gets both parts.
  // Within this chain the first matching type wins.
  if (auto* frame = dynamic_cast<QorZebViewFrameRep*>(iRep)) {
    const ColorRGB colour = frame->GetNormalFrameColor();
    const Qor2DBoundingBox box = frame->GetFrameBox();
    out << ", colour (" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
    if (!box.IsEmpty())
      out << ", box (" << box.GetXMin() << ", " << box.GetYMin() << ") - (" << box.GetXMax() << ", " << box.GetYMax()
          << ")";
    out << ", " << frame->GetGPSize() << " primitive(s)";
  } else if (auto* custom = dynamic_cast<Qor2DCustomRep*>(iRep)) {
    QorGraphicAttributeSet set;
    custom->GetAttribut(1, set);
    out << ", " << custom->GetGPSize() << " primitive(s), colour index " << set.GetColorIndex();
  } else if (auto* plain = dynamic_cast<QorZebSheetFrameRep*>(iRep)) {
    out << " " << plain->GetWidth() << " x " << plain->GetHeight() << ", colour index "
        << plain->GetGraphicAttributes().colorIndex;
  }
  if (iDepth == 0) out << ", visual priority " << iRep->GetVisualPriority();
  if (iDepth == 1 && iRep->GetChildCount() >= 0 && dynamic_cast<Qor2DBagRep*>(iRep))
    out << ", pick mode " << iRep->GetPickMode();
  out << "\n";
  // Children are numbered from 1 to GetChildCount() included; a count of 0 ends the recursion.
  for (int i = 1; i <= iRep->GetChildCount(); ++i) PrintRep(out, iRep->GetChild(i), iDepth + 1);
}

}  // namespace

int VynHostPrint2DVisualisation(std::ostream& out, const QorBaseUnknown_var& iLayout) {
  QorIZebSheetsContainer_var sheets(iLayout);
  QorListValQorBaseUnknown_var instances;
  // A layout that gives no sheet list counts as one failure.
  if (!sheets || FAILED(sheets->GetSheetList(instances))) {
    out << "the layout lists no sheets\n";
    return 1;
  }
  int failures = 0;
  std::set<std::string> shown;
  for (const QorBaseUnknown_var& instance : instances) {
    QorIVynSheetInstance_var sheetInstance(instance);
    QorIVynSheet_var sheet = sheetInstance ? sheetInstance->GetSheet() : QorIVynSheet_var();
    if (!sheet) continue;
    // Several instances can show the same sheet. The label serves as its identity, and a second
    // insert of it fails, so a sheet is printed once and a missing representation is counted once.
    const std::string label = VynHostLabel(sheet.Get());
    if (!shown.insert(label).second) continue;
    QorI2DGeoVisu_var visu(sheet);
    // The representation given here is handed back by UnreferenceRep after printing, so rep must
    // not be used past that call.
    QorRep* rep = visu ? visu->GiveRep() : nullptr;
    if (!rep) {
      out << "sheet " << label << ": no 2D representation\n";
      ++failures;
      continue;
    }
    // The boxes (and the frames sized from them) as a viewer computes them before it draws.
    if (auto* rep2D = dynamic_cast<Qor2DRep*>(rep)) rep2D->ComputeBoundingElement(1);
    out << "sheet " << label << ":\n";
    PrintRep(out, rep, 0);
    visu->UnreferenceRep();
  }
  return failures;
}

namespace {

// The section callback takes a stream alone, so the layout is fetched here.
int RunVisualisation(std::ostream& oStream) { return VynHostPrint2DVisualisation(oStream, VynHostStoryLayout()); }

}  // namespace

VYN_HOST_SECTION(12, "2D visualisation",
                 "Each sheet's 2D representation as the modeler builds it: bags, matrices, frames, colours.",
                 RunVisualisation)
