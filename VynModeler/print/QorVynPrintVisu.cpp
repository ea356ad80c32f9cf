/*
 * Registers the extensions that answer QorIZebPrintGeoVisu for sheets, sheet instances, views and
 * background view instances. The drawing is left to the visualisation adapters they derive from;
 * the classes here mainly supply the sheet or the interface to print through. The sheet instance
 * adds steps of its own, making its layout the current context around the build.
 */
#include "print/QorVynPrintVisu.h"

#include "QorIVynSheetInstance.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorZebCurrentContextServices.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtPrintVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
VYN_REGISTER_TIE(QorIZebPrintGeoVisu, QorVynSheetExtPrintVisu)

QOR_IMPLEMENT_CLASS(QorEVynSheetInstanceZebPrintGeoVisu, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorIZebPrintGeoVisu, QorEVynSheetInstanceZebPrintGeoVisu)

QOR_IMPLEMENT_CLASS(QorEVynViewZebPrintGeoVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNView",
                    "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_TIE(QorIZebPrintGeoVisu, QorEVynViewZebPrintGeoVisu)

QOR_IMPLEMENT_CLASS(QorVynBackgroundViewInstanceExtZebPrint, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemVYNBackgroundViewRepInstance")
VYN_REGISTER_TIE(QorIZebPrintGeoVisu, QorVynBackgroundViewInstanceExtZebPrint)

QorVynSheetExtPrintVisu::QorVynSheetExtPrintVisu() = default;
QorVynSheetExtPrintVisu::~QorVynSheetExtPrintVisu() = default;

QorBaseUnknown_var QorVynSheetExtPrintVisu::GetSheet() { return QorBaseUnknown_var(GetImpl()); }

QorEVynSheetInstanceZebPrintGeoVisu::QorEVynSheetInstanceZebPrintGeoVisu() = default;
QorEVynSheetInstanceZebPrintGeoVisu::~QorEVynSheetInstanceZebPrintGeoVisu() = default;

QorRep* QorEVynSheetInstanceZebPrintGeoVisu::BuildRep() {
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return nullptr;
  QorIVynLayout_var layout = instance->GetLayout();
  if (VYN_NULL(layout, "NULL handler")) return nullptr;
  // Push and pop must stay paired: a failed push leaves before the build, with nothing to pop.
  if (VYN_FAILED_HR(QorZebCurrentContextServices::PushObjectInContext(QorBaseUnknown_var(layout)), "")) return nullptr;
  QorRep* rep = BuildSheetRep();
  // The pop comes before the result is tested, so a failed build does not leave the layout in the
  // context. A failing pop is logged and the representation is still returned.
  if (FAILED(QorZebCurrentContextServices::PopObjectInContext())) VYN_FAILED_BOOL("");
  if (VYN_NULL(rep, "")) return nullptr;
  return rep;
}

// Unlike the sheet extension, which answers its own object, this one goes through the instance to
// the sheet it refers to.
QorBaseUnknown_var QorEVynSheetInstanceZebPrintGeoVisu::GetSheet() {
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "")) return QorBaseUnknown_var();
  return QorBaseUnknown_var(instance->GetSheet());
}

// The adapter receives the identifier of the print interface, which is what sets this class apart
// from the adapter here.
QorEVynViewZebPrintGeoVisu::QorEVynViewZebPrintGeoVisu() : QorVynView2DGeoVisuAdapter(IID_QorIZebPrintGeoVisu) {}
QorEVynViewZebPrintGeoVisu::~QorEVynViewZebPrintGeoVisu() = default;

QorVynBackgroundViewInstanceExtZebPrint::QorVynBackgroundViewInstanceExtZebPrint() = default;
QorVynBackgroundViewInstanceExtZebPrint::~QorVynBackgroundViewInstanceExtZebPrint() = default;
