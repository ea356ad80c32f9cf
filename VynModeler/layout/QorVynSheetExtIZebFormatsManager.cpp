/*
 * Offers a sheet's standard and custom formats from two lists built on first request and searched
 * by name. Requests for a list first compare the sheet's standard with the weakly remembered one
 * and drop both lists when it differs, so formats kept for another standard are not handed out.
 * Lookups go through the combined list, standard formats first; a name found nowhere leads to a
 * new custom format, which joins the custom list. Positions in the lists count from 1, and
 * callers' lists share the format objects with the kept ones.
 */
#include "layout/QorVynSheetExtIZebFormatsManager.h"

#include "QorDrwStdSheetFormat.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIRyxStyleManager.h"
#include "QorIZebFormat.h"
#include "QorIZebSheetFormat.h"
#include "QorOMQuery.h"
#include "QorRyxStandardServices.h"
#include "factories/QorVynFormat.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include <new>

QOR_IMPLEMENT_CLASS(QorVynSheetExtIZebFormatsManager, TypeOfClass_DataExtension, QorIZebFormatsManager,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIZebFormatsManager, QorVynSheetExtIZebFormatsManager)

namespace {

// The current format of the sheet asked for one interface; S_OK with null when the sheet has no
// format; a failure when it does not answer that interface. False (after a check) when the sheet
// has no sheet format.
bool CurrentFormat(QorBaseUnknown* sheet, const IID& iid, QorBaseUnknown_var& oFormat, HRESULT& oResult) {
  QorIZebSheetFormat_var sheetFormat(sheet);
  if (VYN_NULL(sheetFormat, "NULL handler")) return false;
  void* raw = nullptr;
  oResult = sheetFormat->GetSheetFormat(iid, &raw);
  auto* object = static_cast<QorBaseUnknown*>(raw);
  // The handle takes a reference of its own, after which the one GetSheetFormat gave out is
  // released; the other order could destroy the object first.
  oFormat = object;
  if (object) object->Release();
  return true;
}

// A new format made from the values, as its QorIZebFormat (the handle holds its only reference).
QorIZebFormat_var MakeFormat(const QorUnicodeString& name, double width, double height,
                             QorIVynSheetFormat::FmtType type, int orientationCode) {
  QorVynFormat* format =
      QorVynFormat::CreateVynFormat(name, width, height, type, QorVynFormat::OrientationFromCode(orientationCode));
  if (!format) return nullptr;
  QorIZebFormat_var handle(static_cast<QorBaseUnknown*>(format));
  format->Release();
  return handle;
}

}  // namespace

QorVynSheetExtIZebFormatsManager::QorVynSheetExtIZebFormatsManager() = default;

QorVynSheetExtIZebFormatsManager::~QorVynSheetExtIZebFormatsManager() {
  m_standard.Reset();
  DropLists();
}

void QorVynSheetExtIZebFormatsManager::DropLists() {
  if (m_standardFormats) m_standardFormats->RemoveAll();
  delete m_standardFormats;
  m_standardFormats = nullptr;
  if (m_customFormats) m_customFormats->RemoveAll();
  delete m_customFormats;
  m_customFormats = nullptr;
}

HRESULT QorVynSheetExtIZebFormatsManager::UpdateCache() {
  QorIRyxElementWithStandard_var element(this);
  if (VYN_NULL(element, "NULL handler")) return E_UNEXPECTED;
  QorIRyxStandard* raw = nullptr;
  element->GetStandard(&raw);
  QorIRyxStandard_var standard(raw);
  if (raw) raw->Release();
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  // The standard is held weakly: once it is gone, Get() gives null and the lists are made anew.
  if (QorBaseUnknown_var remembered = m_standard.Get(); remembered && remembered->IsEqual(standard)) return S_OK;
  // Dropped before the style manager check and before the new standard is remembered, so a failure
  // in between leaves no list belonging to the former standard.
  DropLists();
  QorIRyxStyleManager_var styles(standard);
  if (VYN_NULL(styles, "NULL handler")) return E_UNEXPECTED;
  m_standard = standard;
  return S_OK;
}

HRESULT QorVynSheetExtIZebFormatsManager::FillStandardFormats() {
  QorIRyxStandard_var standard(m_standard.Get());
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  QorDrwStdSheetFormat* records = nullptr;
  int count = 0;
  QorRyxStandardServices::GetSheetFormats(standard, records, count);
  if (VYN_NULL(records, "")) return E_UNEXPECTED;
  for (int i = 0; i < count; ++i) {
    // Standard formats keep the orientation of the standard's records.
    QorIZebFormat_var format = MakeFormat(records[i].Name, records[i].Width, records[i].Height,
                                          QorIVynSheetFormat::FmtStandard, records[i].OrientationCode);
    if (VYN_NULL(format, "NULL handler")) continue;
    m_standardFormats->Append(format);
  }
  // Released before the count is judged, so that the records are freed on both ways out.
  QorRyxStandardServices::ReleaseSheetFormats(records);
  if (VYN_FALSE(count >= 1, "")) return E_UNEXPECTED;
  // The sheet's current format is read (and let go): the read changes nothing.
  QorBaseUnknown_var current;
  HRESULT hr = S_OK;
  if (!CurrentFormat(this, IID_QorIZebFormat, current, hr)) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynSheetExtIZebFormatsManager::GetStandardFormats(QorListValQorBaseUnknown_var& oFormats) {
  if (VYN_FAILED_HR(UpdateCache(), "")) return E_UNEXPECTED;
  if (!m_standardFormats) {
    m_standardFormats = new (std::nothrow) QorListValQorBaseUnknown_var;
    if (VYN_NULL(m_standardFormats, "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(FillStandardFormats(), "")) return E_UNEXPECTED;
  }
  // Adds to what the caller's list holds and copies no format: ten kept formats asked for twice
  // make twenty entries over ten objects.
  oFormats.Append(*m_standardFormats);
  return S_OK;
}

HRESULT QorVynSheetExtIZebFormatsManager::GetCustomFormats(QorListValQorBaseUnknown_var& oFormats) {
  if (VYN_FAILED_HR(UpdateCache(), "")) return E_UNEXPECTED;
  if (!m_customFormats) {
    m_customFormats = new (std::nothrow) QorListValQorBaseUnknown_var;
    if (VYN_NULL(m_customFormats, "")) return E_UNEXPECTED;
    // The sheet's own format starts the list when it is custom.
    QorBaseUnknown_var current;
    HRESULT hr = S_OK;
    if (!CurrentFormat(this, IID_QorIZebCustomFormat, current, hr)) return E_UNEXPECTED;
    // A standard format does not answer QorIZebCustomFormat, so current stays null and the list
    // begins empty; the failure in hr is expected then and is not passed on.
    if (current) {
      QorIZebFormat_var format(current);
      if (VYN_NULL(format, "")) return E_UNEXPECTED;
      m_customFormats->Append(format);
    }
  }
  oFormats.Append(*m_customFormats);
  return S_OK;
}

HRESULT QorVynSheetExtIZebFormatsManager::GetAllFormats(QorListValQorBaseUnknown_var& oFormats) {
  oFormats.RemoveAll();
  // The standard formats must come first: FindFormat takes the first entry as its default model
  // and stops at the first match of a name.
  HRESULT hr = GetStandardFormats(oFormats);
  if (FAILED(hr)) return hr;
  return GetCustomFormats(oFormats);
}

HRESULT QorVynSheetExtIZebFormatsManager::FindFormat(const QorUnicodeString& name, QorIZebCustomFormat** oFormat,
                                                     QorBaseUnknown* iTemplate) {
  // The output must start as null, because a reference already in it would be overwritten and
  // could no longer be released through it.
  if (!oFormat || *oFormat) return E_INVALIDARG;
  QorListValQorBaseUnknown_var formats;
  if (VYN_FAILED_HR(GetAllFormats(formats), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : formats) {
    QorIZebFormat_var format(element);
    if (VYN_NULL(format, "NULL handler")) continue;
    QorUnicodeString formatName;
    if (VYN_FAILED_HR(format->GetName(formatName), "")) return E_UNEXPECTED;
    if (formatName != name) continue;
    // A standard format does not answer QorIZebCustomFormat: the output stays null.
    void* custom = nullptr;
    format->QueryInterface(IID_QorIZebCustomFormat, &custom);
    *oFormat = static_cast<QorIZebCustomFormat*>(static_cast<QorBaseUnknown*>(custom));
    // S_FALSE marks a name that was found, S_OK one that was made. When a custom format was found,
    // the caller owns the reference that QueryInterface added.
    return S_FALSE;
  }
  // No format of that name: a new custom one, made from the template.
  QorIZebFormat_var model;
  if (iTemplate) {
    QorQueryAnswer<QorIZebFormat> answer = QorQueryHandle<QorIZebFormat>(iTemplate);
    if (VYN_FAILED_HR(answer.hr, "")) return E_INVALIDARG;
    model = answer.handle;
    if (VYN_NULL(model, "")) return E_INVALIDARG;
  } else {
    if (VYN_FALSE(formats.Size() > 0, "")) return E_UNEXPECTED;
    // Entry 1 is the first. Where the list begins with ISO A0 Landscape, 1189 by 841 with code 3,
    // the new format takes that size and orientation.
    model = formats[1];
  }
  double width = 0.0, height = 0.0;
  int orientationCode = 0;  // an unreadable orientation leaves the new format's orientation open
  // A model whose size cannot be read gives a format of 0 by 0, not a failure.
  if (!model || FAILED(model->GetSize(width, height))) width = height = 0.0;
  if (model) model->GetOrientation(orientationCode);
  QorIZebFormat_var made = MakeFormat(name, width, height, QorIVynSheetFormat::FmtCustom, orientationCode);
  if (VYN_NULL(made, "")) return E_UNEXPECTED;
  void* custom = nullptr;
  if (VYN_FAILED_HR(made->QueryInterface(IID_QorIZebCustomFormat, &custom), "")) return E_UNEXPECTED;
  // GetAllFormats has made the custom list by now; should it be null all the same, the reference
  // just obtained is given back, since the caller gets no format.
  if (VYN_NULL(m_customFormats, "NULL handler")) {
    static_cast<QorBaseUnknown*>(custom)->Release();
    return E_UNEXPECTED;
  }
  *oFormat = static_cast<QorIZebCustomFormat*>(static_cast<QorBaseUnknown*>(custom));
  m_customFormats->Append(made);
  return S_OK;
}

// Goes by name, not by object: the argument has to be a custom format, but it need not be the
// listed one to remove the entry of its name. A name in use by the sheet or not in the custom list
// gives E_FAIL.
HRESULT QorVynSheetExtIZebFormatsManager::RemoveCustomFormat(QorBaseUnknown* iFormat) {
  if (VYN_NULL(iFormat, "")) return E_INVALIDARG;
  QorQueryAnswer<QorIZebCustomFormat> custom = QorQueryHandle<QorIZebCustomFormat>(iFormat);
  if (VYN_FAILED_HR(custom.hr, "")) return E_UNEXPECTED;
  if (VYN_NULL(custom.handle, "")) return E_INVALIDARG;
  QorIZebFormat_var removed(iFormat);
  if (VYN_NULL(removed, "NULL handler")) return E_UNEXPECTED;
  QorUnicodeString name;
  if (VYN_FAILED_HR(removed->GetName(name), "")) return E_UNEXPECTED;

  // The format in use is not removed.
  QorBaseUnknown_var current;
  HRESULT hr = S_OK;
  if (!CurrentFormat(this, IID_QorIZebCustomFormat, current, hr)) return E_UNEXPECTED;
  // A failure is read as a sheet whose format is not custom, in which case no custom entry can be
  // the one in use.
  if (SUCCEEDED(hr)) {
    QorIZebFormat_var currentFormat(current);
    if (VYN_NULL(currentFormat, "")) return E_UNEXPECTED;
    QorUnicodeString currentName;
    currentFormat->GetName(currentName);
    if (currentName == name) return E_FAIL;
  }

  QorListValQorBaseUnknown_var customs;
  if (VYN_FAILED_HR(GetCustomFormats(customs), "")) return E_UNEXPECTED;
  if (customs.Size() == 0) return E_FAIL;
  for (int i = 1; i <= customs.Size(); ++i) {
    QorIZebFormat_var format(customs[i]);
    if (VYN_NULL(format, "NULL handler")) continue;
    QorUnicodeString formatName;
    if (VYN_FAILED_HR(format->GetName(formatName), "")) return E_UNEXPECTED;
    if (formatName != name) continue;
    // customs was empty before it was filled from m_customFormats, so position i is the same entry
    // in both lists.
    m_customFormats->RemovePosition(i);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QorVynSheetExtIZebFormatsManager::Reserved() { return S_OK; }
