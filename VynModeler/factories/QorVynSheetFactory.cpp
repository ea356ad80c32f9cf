/*
 * Makes sheets through the core sheet factory and gives them a format and an orientation. A
 * knowledge context can settle both in the constructor; otherwise the first build reads them from
 * the new sheet's own standard formats. Either way they rest in m_sheetFormat and m_orientation,
 * and a null m_sheetFormat is what sends InitializeSpecificProperties looking for a format. The
 * standard setters pass their value on to the core factory and keep nothing here. BuildVynSheet
 * hands the result out as a sheet, or has the built reference removed.
 */
#include "factories/QorVynSheetFactory.h"

#include "QorIDrwStandard.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreSheet.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "QorIZebSheetFormat.h"
#include "QorZebKBENewAttributes.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "factories/QorVynKBEArguments.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynModelerServices.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSheetFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynSheetFactory, QorVynSheetFactory)

QorVynSheetFactory::QorVynSheetFactory() : m_coreFactory(new QorVynCoreSheetFactory) {}

// An early return still leaves a constructed factory: m_sheetFormat is null, so the first build
// falls back to the sheet's first standard format.
QorVynSheetFactory::QorVynSheetFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreSheetFactory) {
  if (!TakeContextProxy(iContext, true)) return;
  // Without an orientation the other arguments are ignored too: a context asking only for the
  // style "ISO A3 Portrait" gets the standard's first format instead.
  if (!QorVynFactoryToolbox::HasSheetOrientation(iContext)) return;

  QorIVynSheetFormat_var format;
  QorIRyxStandard_var standardRep = QorVynFactoryToolbox::GetStandardRep(iContext);
  if (!standardRep) {
    QorUnicodeString name;
    int version = 0;
    // Compared with S_OK itself, so another success code such as S_FALSE also ends the reading
    // here.
    if (VYN_FALSE(QorVynFactoryToolbox::GetStandardVersion(iContext, name, version) == S_OK, "")) return;
    if (VYN_FAILED_HR(SetParamStandardRuntime(name, version), "")) return;
    format = QorVynFactoryToolbox::GetStandardSheetFormat(iContext);
  } else {
    // During construction this virtual call runs this class's version, not an override in a
    // derived class.
    if (VYN_FAILED_HR(SetParamStandard(standardRep), "")) return;
    format = QorVynFactoryToolbox::GetCustomSheetFormat(iContext);
  }
  m_sheetFormat = format;
  if (VYN_NULL(m_sheetFormat, "NULL handler")) return;

  // The comparison is by exact text; another text such as "Sideways" leaves m_orientation at 0,
  // landscape. "Portrait" with the format "ISO A3 Landscape" first gives 1, then the compatibility
  // test below turns it back to 0.
  QorUnicodeString orientation =
      QorVynFactoryToolbox::GetStringArgument(iContext, QorZebKBENewAttributes::ZEB_SHEETORIENT);
  if (orientation == QorZebKBENewAttributes::ZEB_SHEET_ORIENT_PORTRAIT) {
    m_orientation = QorIVynSheet::Portrait;
  } else if (orientation == QorZebKBENewAttributes::ZEB_SHEET_ORIENT_LANDSCAPE) {
    m_orientation = QorIVynSheet::Landscape;
  }
  // An orientation the format cannot take becomes the format's own.
  if (!QorVynFactoryToolbox::IsOrientationCompatible(m_orientation, m_sheetFormat))
    m_orientation = m_orientation == QorIVynSheet::Landscape ? QorIVynSheet::Portrait : QorIVynSheet::Landscape;
}

QorVynSheetFactory::~QorVynSheetFactory() = default;

// The factory keeps ownership; the pointer is valid only as long as this object lives.
QorZebCoreFactory* QorVynSheetFactory::GetCoreFactory() { return m_coreFactory.get(); }

HRESULT QorVynSheetFactory::InitializeSpecificProperties(QorBaseUnknown* iNewSheet) {
  return m_sheetFormat ? ApplyKeptFormat(iNewSheet) : ApplyFirstStandardFormat(iNewSheet);
}

HRESULT QorVynSheetFactory::ApplyFirstStandardFormat(QorBaseUnknown* iNewSheet) {
  QorIZebFormatsManager_var manager(iNewSheet);
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  // This list counts from 1, so formats[1] is the first entry and the size must be tested before
  // it is read.
  QorListValQorBaseUnknown_var formats;
  if (VYN_FAILED_HR(manager->GetStandardFormats(formats), "")) return E_UNEXPECTED;
  // A standard without formats (or a first entry that is no format) gives nothing to apply.
  QorIVynSheetFormat_var first = formats.Size() > 0 ? QorIVynSheetFormat_var(formats[1]) : QorIVynSheetFormat_var();
  // Leaving here keeps m_sheetFormat null, so the next build looks for a format again.
  if (VYN_NULL(first, "NULL handler")) return E_UNEXPECTED;
  // Kept before the core sheet is written: if a later step fails, the next build already goes
  // through ApplyKeptFormat.
  m_sheetFormat = first;
  // The format and the sheet use different orientation enumerations, hence the translation;
  // whatever is not FmtPortrait counts as landscape.
  m_orientation = m_sheetFormat->GetVynFormatProperties().Orientation == QorIVynSheetFormat::FmtPortrait
                      ? QorIVynSheet::Portrait
                      : QorIVynSheet::Landscape;

  QorIZebSheetFormat_var sheetFormat(iNewSheet);
  if (VYN_NULL(sheetFormat, "NULL handler")) return E_UNEXPECTED;
  QorIZebFormat_var format(m_sheetFormat);
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreSheet_var coreSheet(sheetFormat);
  if (VYN_NULL(coreSheet, "NULL handler")) return E_UNEXPECTED;

  if (VYN_FAILED_HR(coreSheet->SetOrientation(QorVynModelerServices::ConvertSheetOrientation(m_orientation)), ""))
    return E_UNEXPECTED;
  QorUnicodeString name;
  if (VYN_FAILED_HR(format->GetName(name), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(coreSheet->SetFormatName(name), "")) return E_UNEXPECTED;
  double width = 0.0, height = 0.0;
  if (VYN_FAILED_HR(format->GetSize(width, height), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(coreSheet->SetFormatSize(width, height), "")) return E_UNEXPECTED;
  // The format comes from the standard's list, so the sheet is marked as not custom.
  if (VYN_FAILED_HR(coreSheet->SetCustomFormat(false), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetFactory::ApplyKeptFormat(QorBaseUnknown* iNewSheet) {
  QorIZebSheetFormat_var sheetFormat(iNewSheet);
  if (VYN_NULL(sheetFormat, "NULL handler")) return E_UNEXPECTED;
  QorIZebFormat_var format(m_sheetFormat);
  if (VYN_NULL(format, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(sheetFormat->SetSheetFormat(format), "")) return E_UNEXPECTED;
  QorIVynCoreSheet_var coreSheet(sheetFormat);
  if (VYN_NULL(coreSheet, "NULL handler")) return E_UNEXPECTED;
  // Set after the format, so the kept orientation has the last word whatever SetSheetFormat
  // writes.
  if (VYN_FAILED_HR(coreSheet->SetOrientation(QorVynModelerServices::ConvertSheetOrientation(m_orientation)), ""))
    return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetFactory::ActivateAlternativeStreams(QorBaseUnknown* iNewSheet) {
  QorIVynCoreSheet_var coreSheet(iNewSheet);
  if (VYN_NULL(coreSheet, "NULL handler")) return E_UNEXPECTED;
  QorIVynAlternativeStream_var stream(coreSheet->GetStream());
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  // The result goes back unchanged, while a missing core sheet or stream gives E_UNEXPECTED.
  return stream->GenerateAlternativeRep("svg");
}

QorIVynSheet_var QorVynSheetFactory::BuildVynSheet() {
  QorBaseUnknown_var reference = BuildVynReference();
  // A null reference gives a null sheet as well, so a failed build and a component that is no
  // sheet end in the same branch. The reference handle is kept apart because the cleanup needs it
  // when the sheet handle is null.
  QorIVynSheet_var sheet(reference);
  if (VYN_NULL(sheet, "NULL handler")) {
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return sheet;
}

HRESULT QorVynSheetFactory::SetParamStandard(QorBaseUnknown* iStandard) {
  QorIDrwStandard_var standard(iStandard);
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  // The core factory's own error code is not passed on; callers see E_UNEXPECTED for each failure.
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandard(standard), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetFactory::SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandardRuntime(iStandardName, iVersion), "")) return E_UNEXPECTED;
  return S_OK;
}
