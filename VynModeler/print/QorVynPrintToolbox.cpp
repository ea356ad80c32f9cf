/*
 * Prepares the print parameters of a sheet background and wraps view backgrounds and captures in
 * printable objects. The three calls are independent of each other and keep no state between them.
 * Each first asks the object it receives for the interface it needs and stops if there is none:
 * the two object makers then return null, the parameter maker default parameters.
 */
#include "print/QorVynPrintToolbox.h"

#include "QorIVynCapture.h"
#include "QorIVynViewInstance.h"
#include "QorIZebSheetFormat.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "print/QorVynCapturePrintable.h"
#include "print/QorVynSheetBackgroundPrintable.h"

namespace {
QorVynSetting s_noHiddenLinesInDxf("QOR_NO_HLR_IN_DXF");
}  // namespace

QorPrintParameters QorVynPrintToolbox::GetBackGroundPrintParameters(const QorBaseUnknown_var& iObject) {
  QorPrintParameters parameters;
  parameters.SetMapToPaper(1);
  parameters.SetScale(1.0f);
  parameters.SetMargins(0.0f, 0.0f, 0.0f, 0.0f);
  QorIZebSheetFormat_var format(iObject);
  // Each failure returns newly made parameters, so the caller does not get the half-filled ones
  // with the scale and margins set above.
  if (VYN_NULL(format, "NULL handler")) return QorPrintParameters();
  double width = 0.0;
  double height = 0.0;
  format->GetSheetSize(width, height);
  QorPrintForm* form = parameters.GetCurrentForm();
  if (VYN_NULL(form, "")) return QorPrintParameters();
  // A sheet of 420 by 297 gives a form of 420.0f by 297.0f; the sizes are narrowed from double to
  // float.
  form->SetSize(static_cast<float>(width), static_cast<float>(height), 0);
  parameters.SetTextBlanking(0);
  QorPrintVisuParameters* visu = parameters.GetVisuParameters();
  if (VYN_NULL(visu, "")) return QorPrintParameters();
  // With the setting on, the render mode is not touched and keeps its default.
  if (!s_noHiddenLinesInDxf.IsOn()) visu->SetPrintRenderMode(QorPrintVisuParameters::kHiddenLinesRemoved);
  return parameters;
}

QorBaseUnknown* QorVynPrintToolbox::GetBackgroundPrintableObject(const QorBaseUnknown_var& iViewInstance) {
  QorIVynViewInstance_var instance(iViewInstance);
  if (VYN_NULL(instance, "NULL handler")) return nullptr;
  const QorBaseUnknown_var sheet(instance->GetSheet());
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(iViewInstance);
  if (!context) return nullptr;
  const QorBaseUnknown_var background = context->GetVisuBackground(1);
  if (!background) return nullptr;
  return new QorVynSheetBackgroundPrintable(sheet, background);
}

QorBaseUnknown* QorVynPrintToolbox::GetCapturePrintableObject(const QorBaseUnknown_var& iCapture, float iWidth,
                                                              float iHeight) {
  QorIVynCapture_var capture(iCapture);
  if (VYN_NULL(capture, "NULL handler")) return nullptr;
  return new QorVynCapturePrintable(capture, iWidth, iHeight);
}
