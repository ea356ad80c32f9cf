/*
 * Builds the place where a generated table will go, taking an existing sheet or view instance as
 * the model. GenerateTableRoot creates a sheet in this layout and CopySheetFormat gives it the
 * model's format and orientation. When the model is a view instance, CopyViewInstance then adds a
 * view of the same type and placement, and that view instance is the root; otherwise the root is
 * the new sheet instance. The output is written only after all steps have succeeded.
 */
#include "layout/QorVynLayoutExtICsvTableRootGenerator.h"

#include "factories/QorVynFactories.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorHvlObjectTypeAccessProtectedServices.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynViewInstance.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebSheetFormat.h"

QOR_IMPLEMENT_CLASS(QorVynLayoutExtICsvTableRootGenerator, TypeOfClass_StatelessExtension, QorIZebCsvTableRootGenerator,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIZebCsvTableRootGenerator, QorVynLayoutExtICsvTableRootGenerator)

QorVynLayoutExtICsvTableRootGenerator::QorVynLayoutExtICsvTableRootGenerator() = default;
QorVynLayoutExtICsvTableRootGenerator::~QorVynLayoutExtICsvTableRootGenerator() = default;

HRESULT QorVynLayoutExtICsvTableRootGenerator::GenerateTableRoot(const QorBaseUnknown_var& iModel,
                                                                 QorBaseUnknown_var& oRoot) {
  // The new sheet and its instance in this layout.
  QorIVynSheetFactory_var sheetFactory = QorVynFactories::VynSheetFactory();
  if (VYN_NULL(sheetFactory, "NULL handler")) return E_UNEXPECTED;
  QorIVynSheet_var sheet = sheetFactory->BuildVynSheet();
  if (VYN_NULL(sheet, "NULL handler")) return E_UNEXPECTED;
  // GetImpl() is the layout this extension serves, so the new sheet instance is created under it.
  QorIVynSheetInstanceFactory_var sheetInstanceFactory = QorVynFactories::VynSheetInstanceFactory(sheet, GetImpl());
  if (VYN_NULL(sheetInstanceFactory, "NULL handler")) return E_UNEXPECTED;
  const QorBaseUnknown_var builtSheetInstance = sheetInstanceFactory->BuildVynSheetInstance();
  QorIVynSheetInstance_var sheetInstance(builtSheetInstance);
  if (VYN_NULL(sheetInstance, "NULL handler")) return E_UNEXPECTED;

  // The format comes from the model view instance's sheet, or from the model itself.
  QorIVynViewInstance_var modelViewInstance(iModel);
  // A model that is no view instance has to give a sheet format itself, as a sheet would; if it
  // does not, CopySheetFormat fails.
  QorBaseUnknown_var source = modelViewInstance ? QorBaseUnknown_var(modelViewInstance->GetSheet()) : iModel;
  // No check here or after CopyViewInstance: both helpers raise one at the step that failed.
  if (FAILED(CopySheetFormat(source, sheetInstance))) return E_UNEXPECTED;

  QorBaseUnknown_var root;
  if (!modelViewInstance) {
    root = builtSheetInstance;
  } else {
    QorIVynSheet_var newSheet = sheetInstance->GetSheet();
    root = CopyViewInstance(modelViewInstance, modelViewInstance->GetView(), newSheet);
    if (!root) return E_UNEXPECTED;
  }
  if (VYN_NULL(root, "NULL handler")) return E_UNEXPECTED;
  oRoot = root;
  return S_OK;
}

HRESULT QorVynLayoutExtICsvTableRootGenerator::CopySheetFormat(QorBaseUnknown* iSource,
                                                               QorBaseUnknown* iSheetInstance) {
  // Both ends are resolved before anything is changed, so a source or target without a sheet
  // format leaves the new sheet as it was built.
  QorIZebSheetFormat_var sourceFormat(iSource);
  if (VYN_NULL(sourceFormat, "NULL handler")) return E_UNEXPECTED;
  QorIZebSheetFormat_var targetFormat(iSheetInstance);
  if (VYN_NULL(targetFormat, "NULL handler")) return E_UNEXPECTED;

  void* answer = nullptr;
  const HRESULT got = sourceFormat->GetSheetFormat(IID_QorIZebFormat, &answer);
  // The answer holds a reference for us, whatever the result.
  QorBaseUnknown_var formatObject(static_cast<QorBaseUnknown*>(answer));
  // Released once the handle has been made from the pointer and before the result is tested, so
  // that a failed call that still filled the answer leaves no reference behind.
  if (answer) static_cast<QorBaseUnknown*>(answer)->Release();
  if (VYN_FAILED_HR(got, "")) return E_UNEXPECTED;
  QorIZebFormat_var format(formatObject);
  // A format read from a sheet leaves its orientation open, and a sheet applies only a format that
  // its formats manager offers exactly: the new sheet gets its own offered format of that name,
  // size and kind when it has one (the orientation follows below).
  if (QorIZebFormat_var offered = OfferedFormat(targetFormat, format)) format = offered;
  // With no offered match the format read from the source is passed as it is, and SetSheetFormat
  // decides whether to take it.
  if (VYN_FAILED_HR(targetFormat->SetSheetFormat(format), "")) return E_UNEXPECTED;

  int orientation = 0;
  if (VYN_FAILED_HR(sourceFormat->GetOrientation(orientation), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(targetFormat->SetOrientation(orientation), "")) return E_UNEXPECTED;
  return S_OK;
}

QorIZebFormat_var QorVynLayoutExtICsvTableRootGenerator::OfferedFormat(QorIZebSheetFormat* iTarget,
                                                                       QorIZebFormat* iFormat) {
  // Each null answer of this method means "no match" and raises no check, because the caller can
  // go on with the format it already has.
  if (!iFormat) return QorIZebFormat_var();
  QorUnicodeString name;
  double width = 0.0, height = 0.0;
  if (FAILED(iFormat->GetName(name)) || FAILED(iFormat->GetSize(width, height))) return QorIZebFormat_var();
  // Being custom is told by answering QorIZebCustomFormat, so a standard and a custom format of
  // equal name and size remain distinct.
  const bool custom = !QorIZebCustomFormat_var(iFormat).IsNull();
  QorIZebFormatsManager_var manager = iTarget->GetFormatsManager();
  QorListValQorBaseUnknown_var offered;
  if (!manager || FAILED(manager->GetAllFormats(offered))) return QorIZebFormat_var();
  for (const QorBaseUnknown_var& element : offered) {
    QorIZebFormat_var candidate(element);
    if (!candidate) continue;
    QorUnicodeString candidateName;
    double candidateWidth = 0.0, candidateHeight = 0.0;
    if (FAILED(candidate->GetName(candidateName)) || FAILED(candidate->GetSize(candidateWidth, candidateHeight)))
      continue;
    // Sizes are compared exactly and without swapping the sides: a 297 x 210 source does not match
    // a 210 x 297 candidate of the same name. For a custom source the last test needs IsNull() to
    // be false, for a standard one true. The first match wins.
    if (candidateName == name && candidateWidth == width && candidateHeight == height &&
        QorIZebCustomFormat_var(candidate).IsNull() == !custom)
      return candidate;
  }
  return QorIZebFormat_var();
}

QorBaseUnknown_var QorVynLayoutExtICsvTableRootGenerator::CopyViewInstance(QorBaseUnknown* iModel,
                                                                           QorBaseUnknown* iView,
                                                                           QorBaseUnknown* iSheet) {
  // The knowledge type of the model's view.
  QorIInstance_var knowledgeInstance(iView);
  // The type is read from the view itself, not from its instance, and without it no view is
  // created.
  if (VYN_NULL(knowledgeInstance, "NULL handler")) return QorBaseUnknown_var();
  QorIType_var type = QorHvlObjectTypeAccessProtectedServices::GetPrimaryType(knowledgeInstance);
  if (VYN_NULL(type, "NULL handler")) return QorBaseUnknown_var();

  // The new view and its instance on the new sheet.
  QorIVynViewFactory_var viewFactory = QorVynFactories::VynViewFactory();
  if (VYN_NULL(viewFactory, "NULL handler")) return QorBaseUnknown_var();
  // Has to precede BuildVynView, which takes no argument: the factory is told the type beforehand.
  viewFactory->SetParamCreationType(type);
  QorIVynView_var view = viewFactory->BuildVynView();
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  QorIVynViewInstanceFactory_var viewInstanceFactory = QorVynFactories::VynViewInstanceFactory(view, iSheet);
  if (VYN_NULL(viewInstanceFactory, "NULL handler")) return QorBaseUnknown_var();
  // The object is kept as it was built, next to the interface handle used for the test, because it
  // is what becomes the root.
  const QorBaseUnknown_var builtViewInstance = viewInstanceFactory->BuildVynViewInstance();
  QorIVynViewInstance_var viewInstance(builtViewInstance);
  if (VYN_NULL(viewInstance, "NULL handler")) return QorBaseUnknown_var();

  // The model's placement, or the origin at scale 1 without rotation.
  QorMathPoint2D origin(0.0, 0.0);
  double scale = 1.0;
  double angle = 0.0;
  // Positioning is optional on the model, where the defaults above stand in for it, but required
  // on the new instance, where its absence raises a check.
  if (QorIRyxViewPositioning_var modelPositioning(iModel); modelPositioning) {
    origin = modelPositioning->GetOrigin();
    scale = modelPositioning->GetScale();
    angle = modelPositioning->GetAngle();
  }
  QorIRyxViewPositioning_var positioning(viewInstance);
  if (VYN_NULL(positioning, "NULL handler")) return QorBaseUnknown_var();
  // A refused value makes the whole copy answer null, so a view instance with only part of the
  // placement is not returned as the root.
  if (VYN_FAILED_HR(positioning->SetOrigin(origin), "")) return QorBaseUnknown_var();
  if (VYN_FAILED_HR(positioning->SetScale(scale), "")) return QorBaseUnknown_var();
  if (VYN_FAILED_HR(positioning->SetAngle(angle), "")) return QorBaseUnknown_var();
  return builtViewInstance;
}
