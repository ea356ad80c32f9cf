/*
 * Holds a sheet format: a name, a size, a type and an orientation. Creation and resizing both
 * demand positive sizes, and the type, fixed at construction, decides whether the name and size
 * may change later. The same type test governs whether the custom-format interface is answered, so
 * the two cannot disagree. Two static conversions link the orientation to the integer codes of the
 * drafting standard.
 */
#include "factories/QorVynFormat.h"

#include "QorDrwStdSheetFormat.h"
#include "QorIZebCustomFormat.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynFormat, TypeOfClass_Implementation, QorIVynSheetFormat, "QorNull")
VYN_REGISTER_BOA(QorIVynSheetFormat, QorVynFormat)

// Only a custom format can be renamed and resized, so only a custom format answers
// QorIZebCustomFormat: the creator of its tie refuses a standard format. Callers tell a custom
// format by that answer (the sheet format and the formats manager of a sheet).
class ExportedByVynModeler TIEQorIZebCustomFormatQorVynFormat final
    : public QorTieFwd_QorIZebCustomFormat<QorIZebCustomFormat,
                                           QorTiePolicy<QorIZebCustomFormat, QorVynFormat, TypeOfClass_LinkedTie>> {
 public:
  static QorMetaClass* MetaObject() {
    return QorTiePolicy<QorIZebCustomFormat, QorVynFormat, TypeOfClass_LinkedTie>::TieMeta();
  }
};

extern "C" ExportedByVynModeler QorBaseUnknown* CreateTIEQorIZebCustomFormatQorVynFormat(QorBaseUnknown* iObject,
                                                                                         QorBaseUnknown* iOuter) {
  // A null object and an implementation of another class both end as a null pointer here, so the
  // next line refuses them together with standard formats.
  auto* format = dynamic_cast<QorVynFormat*>(iObject ? iObject->GetImpl() : nullptr);
  if (!format || !format->IsCustom()) return nullptr;
  return QorOMCreateTie<TIEQorIZebCustomFormatQorVynFormat,
                        QorTiePolicy<QorIZebCustomFormat, QorVynFormat, TypeOfClass_LinkedTie>>(iObject, iOuter);
}
VYN_REGISTER_EXTENSION_ENTRY(QorIZebCustomFormat, QorVynFormat, CreateTIEQorIZebCustomFormatQorVynFormat)

QorVynFormat::QorVynFormat(const QorUnicodeString& name, double width, double height, FmtType type,
                           FmtOrientationType orientation)
    : m_name(name), m_width(width), m_height(height), m_type(type), m_orientation(orientation) {}

QorVynFormat::~QorVynFormat() = default;

// The condition is written as "greater than zero" so that a width that is not a number fails it as
// well. On success the caller receives a newly allocated object.
QorVynFormat* QorVynFormat::CreateVynFormat(const QorUnicodeString& name, double width, double height, FmtType type,
                                            FmtOrientationType orientation) {
  if (VYN_FALSE(width > 0.0, "")) return nullptr;
  if (VYN_FALSE(height > 0.0, "")) return nullptr;
  return new QorVynFormat(name, width, height, type, orientation);
}

QorIVynSheetFormat::VynFmtDescription QorVynFormat::GetVynFormatProperties() {
  VynFmtDescription description;
  description.FormatName = m_name;
  description.Width = m_width;
  description.Height = m_height;
  description.FormatType = m_type;
  description.Orientation = m_orientation;
  return description;
}

HRESULT QorVynFormat::SetFormatName(const QorUnicodeString& name) {
  // S_FALSE counts as success for the SUCCEEDED macro, so a caller that must know whether the name
  // changed has to compare with S_OK.
  if (!IsCustom()) return S_FALSE;
  m_name = name;
  return S_OK;
}

HRESULT QorVynFormat::SetFormatSize(double width, double height) {
  if (!IsCustom()) return S_FALSE;
  // A format is made only with positive sizes; a resize keeps it so (not a number is refused too).
  if (VYN_FALSE(width > 0.0, "")) return E_INVALIDARG;
  if (VYN_FALSE(height > 0.0, "")) return E_INVALIDARG;
  // Both sizes are tested before either is stored: a call with 300 and -1 returns E_INVALIDARG and
  // leaves the old width in place too. The orientation is not derived from the sizes and stays as
  // it was.
  m_width = width;
  m_height = height;
  return S_OK;
}

unsigned char QorVynFormat::IsCustom() { return m_type == FmtCustom ? 1 : 0; }

// Any code other than landscape or portrait reads as open, so converting an unknown code and back
// gives the open code, not the original number.
QorIVynSheetFormat::FmtOrientationType QorVynFormat::OrientationFromCode(int code) {
  if (code == QorDrwOrientationCode::Landscape) return FmtLandscape;
  if (code == QorDrwOrientationCode::Portrait) return FmtPortrait;
  return FmtOrientationOpen;
}

int QorVynFormat::CodeFromOrientation(FmtOrientationType orientation) {
  if (orientation == FmtLandscape) return QorDrwOrientationCode::Landscape;
  if (orientation == FmtPortrait) return QorDrwOrientationCode::Portrait;
  return QorDrwOrientationCode::Open;
}

// A null format counts as not custom.
int QorIsAZebCustomFormat(QorVynFormat* format) { return format && format->IsCustom() ? 1 : 0; }
