/*
 * Binds the sheet drawing to its two objects. For a sheet, the adapter QorVynSheetVisuAdapt builds
 * the representation and asks GetSheet for its subject, which is the extended object itself. For a
 * sheet instance, the sheet is handed over as the child to draw, and picking can put the owning
 * layout into the path.
 */
#include "visu2d/QorVynSheetExt2DVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"

#include "QorI2DGeoVisu.h"
#include "QorIVynSheetInstance.h"
#include "QorPathElement.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExt2DVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynSheetExt2DVisu)

QOR_IMPLEMENT_CLASS(QorVynSheetInstanceExt2DVisu, TypeOfClass_DataExtension, QorZebVisuAdapt, "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynSheetInstanceExt2DVisu)

namespace {
QorVynSetting s_layoutInDecode("QOR_VYN_ADD_LAYOUT_IN_DECODE_SHEET_INSTANCE");
}

QorVynSheetExt2DVisu::QorVynSheetExt2DVisu() = default;
QorVynSheetExt2DVisu::~QorVynSheetExt2DVisu() = default;

QorBaseUnknown_var QorVynSheetExt2DVisu::GetSheet() { return QorBaseUnknown_var(GetImpl()); }

QorVynSheetInstanceExt2DVisu::QorVynSheetInstanceExt2DVisu() = default;
QorVynSheetInstanceExt2DVisu::~QorVynSheetInstanceExt2DVisu() = default;

HRESULT QorVynSheetInstanceExt2DVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  // With the setting off the layout is not even looked up, so an instance without layout decodes
  // normally.
  if (!s_layoutInDecode.IsOn()) return QorExtIVisu::DecodeGraphic(iPick, oPath);
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIVynLayout_var layout = instance->GetLayout();
  if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
  // Must come before the base decode, as the father has to precede what that call adds.
  oPath.AddFatherElement(layout.Get(), nullptr);
  return QorExtIVisu::DecodeGraphic(iPick, oPath);
}

// If instance or sheet is missing, no child is added and the check is reported.
void QorVynSheetInstanceExt2DVisu::GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return;
  QorIVynSheet_var sheet = instance->GetSheet();
  if (VYN_NULL(sheet, "NULL handler")) return;
  ioChildren.Append(QorBaseUnknown_var(sheet));
}
