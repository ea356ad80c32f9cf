/*
 * Turns the named arguments of an instanciation context into texts, objects, a standard and sheet
 * formats. Two basic readers, one for text and one for objects, fetch a value by name, and the
 * readers of the standard, its version and the formats build on them. A standard format comes from
 * the annotation services' style list, a custom one from the standard-representation object; both
 * are finally built by QorVynFormatFactories. Nothing is kept between calls, so each answer
 * reflects what the context holds at that moment.
 */
#include "factories/QorVynKBEArguments.h"

#include "QorAnnStandardServices.h"
#include "QorDrwStdSheetFormat.h"
#include "QorIValue.h"
#include "QorIVynSheet.h"
#include "QorInstanciationContext.h"
#include "QorZebKBENewAttributes.h"
#include "factories/QorVynFormatFactories.h"
#include "frame/QorVynCheck.h"

QorUnicodeString QorVynFactoryToolbox::GetStringArgument(const QorInstanciationContext* context,
                                                         const QorUnicodeString& name) {
  if (VYN_NULL(context, "")) return QorUnicodeString();
  QorIValue_var value;
  // Any result but S_OK, S_FALSE included, counts as absent and stays silent; a value that is
  // present but null gets a check line below.
  if (context->RetrieveArgument(-1, name, value) != S_OK) return QorUnicodeString();
  if (VYN_NULL(value, "NULL handler")) return QorUnicodeString();
  return value->AsString();
}

QorBaseUnknown_var QorVynFactoryToolbox::GetObjectArgument(const QorInstanciationContext* context,
                                                           const QorUnicodeString& name) {
  if (VYN_NULL(context, "")) return nullptr;
  // Tested before the argument is looked up, so a context without a proxy logs a line even when
  // the argument is absent. The text reader has no such condition.
  if (VYN_NULL(context->RetrieveProxy(), "NULL handler")) return nullptr;
  QorIValue_var value;
  if (context->RetrieveArgument(-1, name, value) != S_OK) return nullptr;
  if (VYN_NULL(value, "NULL handler")) return nullptr;
  return value->AsObject();
}

bool QorVynFactoryToolbox::HasSheetOrientation(const QorInstanciationContext* context) {
  if (VYN_NULL(context, "")) return false;
  QorIValue_var value;
  return context->RetrieveArgument(-1, QorZebKBENewAttributes::ZEB_SHEETORIENT, value) == S_OK;
}

QorIRyxStandard_var QorVynFactoryToolbox::GetStandardRep(const QorInstanciationContext* context) {
  if (VYN_NULL(context, "")) return nullptr;
  QorBaseUnknown_var object = GetObjectArgument(context, QorZebKBENewAttributes::ZEB_STANDARDREP);
  // GetObjectArgument has already logged whatever deserved a line, so an absent argument stays
  // silent here.
  if (!object) return nullptr;
  QorIRyxStandard_var standard(object);
  if (VYN_FALSE(standard, "")) return nullptr;
  return standard;
}

namespace {
// The version of a named standard from the annotation standard services; false after a check.
bool ReadVersion(const QorUnicodeString& name, int& oVersion) {
  QorAnnStandardServices services(name);
  return !VYN_FAILED_HR(services.GetVersion(oVersion), "");
}
}  // namespace

HRESULT QorVynFactoryToolbox::GetStandardVersion(const QorInstanciationContext* context, QorUnicodeString& oName,
                                                 int& oVersion) {
  if (VYN_NULL(context, "")) return E_UNEXPECTED;
  // Both outputs are overwritten before the standard is read, so a caller's old values do not
  // survive an absent standard. A null context returns earlier and leaves them untouched.
  oVersion = 0;
  oName = GetStringArgument(context, QorZebKBENewAttributes::ZEB_STANDARD);
  if (oName.IsEmpty()) return S_FALSE;
  if (!ReadVersion(oName, oVersion)) return E_UNEXPECTED;
  return S_OK;
}

QorIVynSheetFormat_var QorVynFactoryToolbox::GetStandardSheetFormat(const QorInstanciationContext* context) {
  if (VYN_NULL(context, "")) return nullptr;
  QorUnicodeString standardName = GetStringArgument(context, QorZebKBENewAttributes::ZEB_STANDARD);
  if (!standardName.IsEmpty()) {
    int version = 0;
    // The version itself is not used; reading it shows that the named standard is known. A failure
    // logs two lines, one inside ReadVersion and one here. An empty name skips this step and goes
    // on to the style request.
    if (VYN_FALSE(ReadVersion(standardName, version), "")) return nullptr;
  }
  QorUnicodeString styleName = GetStringArgument(context, QorZebKBENewAttributes::ZEB_SHEETSTYLE);
  QorAnnStandardServices services(standardName);
  QorDrwStdSheetStyle* styles = nullptr;
  int count = 0;
  HRESULT hr = services.GetAvailableSheetStyles(styles, count);
  if (VYN_FAILED_HR(hr, "")) {
    // The list is handed back on each way out after the request, a failed request included.
    QorAnnStandardServices::ReleaseSheetStyles(styles);
    return nullptr;
  }
  if (VYN_FALSE(count >= 1, "")) {
    QorAnnStandardServices::ReleaseSheetStyles(styles);
    return nullptr;
  }
  // The whole list is walked: the last style of that name is the one used.
  QorDrwStdSheetStyle match;
  bool found = false;
  for (int i = 0; i < count; ++i)
    if (styles[i].Name == styleName) {
      match = styles[i];
      found = true;
    }
  // The chosen style was copied into match, so the list can go before the format is built; a
  // pointer into styles would dangle at that point.
  QorAnnStandardServices::ReleaseSheetStyles(styles);
  if (!found) {
    VYN_FAILED_POINTER("NULL handler");
    return nullptr;
  }
  QorIVynSheetFormat_var format = QorVynFormatFactories::BuildVynSheetFormat(match);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  return format;
}

QorIVynSheetFormat_var QorVynFactoryToolbox::GetCustomSheetFormat(const QorInstanciationContext* context) {
  if (VYN_NULL(context, "")) return nullptr;
  QorIRyxStandard_var standard = GetStandardRep(context);
  if (!standard) return nullptr;
  QorUnicodeString styleName = GetStringArgument(context, QorZebKBENewAttributes::ZEB_SHEETSTYLE);
  return QorVynFormatFactories::BuildVynSheetCustomFormat(standard, styleName);
}

bool QorVynFactoryToolbox::IsOrientationCompatible(int orientation, QorIVynSheetFormat* format) {
  if (VYN_NULL(format, "")) return false;
  // The format's orientation type, not its format type, is compared with the orientation.
  QorIVynSheetFormat::FmtOrientationType type = format->GetVynFormatProperties().Orientation;
  if (orientation == QorIVynSheet::Landscape && type == QorIVynSheetFormat::FmtPortrait) return false;
  if (orientation == QorIVynSheet::Portrait && type == QorIVynSheetFormat::FmtLandscape) return false;
  return true;
}
