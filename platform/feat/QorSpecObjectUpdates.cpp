/*
 * Keeps an up-to-date state on each feature as a text attribute and uses it to decide whether
 * Update has to run the feature's build. The public operations first narrow their object to a
 * feature that is no container. Those that change something then record the call, consult their
 * failure switch and only then act, so a simulated failure still leaves its event but changes
 * nothing.
 */
#include "QorSpecObjectUpdates.h"

#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIBuild.h"
#include "QorISpecAttrAccess.h"
#include "QorOMRecorder.h"

QorFailureSwitch QorSpecObjectUpdates::SetUpToDateSwitch("QorISpecObject::SetUpToDate");
QorFailureSwitch QorSpecObjectUpdates::UpdateSwitch("QorISpecObject::Update");
QorFailureSwitch QorSpecObjectUpdates::AddAttributeSwitch("QorISpecObject::AddAttribute");

namespace {
// The state is kept with the feature, as one of its text attributes.
const char kUpToDate[] = "UpToDate";

// QorFeatObject stands for containers too, so they are filtered out here and treated like an
// object that is no feature.
QorFeatObject* FeatureOf(QorBaseUnknown* iObject) {
  QorFeatObject* feature = QorFeatObject::Of(iObject);
  return feature && !feature->IsContainer() ? feature : nullptr;
}

void Keep(QorFeatObject* iFeature, bool iUpToDate) { iFeature->SetAttribute(kUpToDate, iUpToDate ? "1" : "0"); }

// A missing attribute means up to date, so a new feature needs no initial mark; only "0" means out
// of date.
bool UpToDate(const QorFeatObject* iFeature) {
  QorUnicodeString value;
  return !iFeature->GetAttribute(kUpToDate, value) || value != "0";
}
}  // namespace

HRESULT QorSpecObjectUpdates::SetUpToDate(QorBaseUnknown* iFeature, int iUpToDate) {
  QorFeatObject* feature = FeatureOf(iFeature);
  if (!feature) return E_INVALIDARG;
  QorOMRecorder::Record("update",
                        "SetUpToDate(" + QorOMRecorder::Label(feature) + ", " + (iUpToDate ? "1" : "0") + ")");
  if (SetUpToDateSwitch.ShouldFail()) return E_FAIL;
  Keep(feature, iUpToDate != 0);
  return S_OK;
}

int QorSpecObjectUpdates::IsUpToDate(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = FeatureOf(iFeature);
  return feature && UpToDate(feature) ? 1 : 0;
}

HRESULT QorSpecObjectUpdates::Update(QorBaseUnknown* iFeature, const QorBaseUnknown_var&) {
  QorFeatObject* feature = FeatureOf(iFeature);
  if (!feature) return E_INVALIDARG;
  QorOMRecorder::Record("update", "Update(" + QorOMRecorder::Label(feature) + ")");
  if (UpdateSwitch.ShouldFail()) return E_FAIL;
  if (UpToDate(feature)) return S_OK;
  if (QorIBuild_var build{static_cast<QorBaseUnknown*>(feature)}) {
    HRESULT hr = build->Build();
    if (FAILED(hr)) return hr;
  }
  // The mark is set only after the build succeeded: during Build the feature still reads as out of
  // date, and a failed build can be tried again by the next Update.
  Keep(feature, true);
  return S_OK;
}

QorISpecAttrKey_var QorSpecObjectUpdates::AddAttribute(QorBaseUnknown* iFeature, const QorUnicodeString& iName,
                                                       TCKind iKind, int) {
  QorFeatObject* feature = FeatureOf(iFeature);
  if (!feature) return QorISpecAttrKey_var();
  QorOMRecorder::Record("update", "AddAttribute(" + QorOMRecorder::Label(feature) + ", " + iName.str() + ")");
  if (AddAttributeSwitch.ShouldFail()) return QorISpecAttrKey_var();
  // Kinds without a case return before anything is declared, so the feature stays unchanged.
  QorSpecAttrKind kind;
  switch (iKind) {
    case tk_boolean:
      kind = QorSpecAttrKind::Boolean;
      break;
    case tk_long:
      kind = QorSpecAttrKind::Integer;
      break;
    case tk_double:
      kind = QorSpecAttrKind::Double;
      break;
    case tk_string:
      kind = QorSpecAttrKind::String;
      break;
    default:
      return QorISpecAttrKey_var();
  }
  if (FAILED(QorFeatAttributes::DeclareOn(feature, iName.ConvertToChar(), kind))) return QorISpecAttrKey_var();
  QorISpecAttrAccess_var access{static_cast<QorBaseUnknown*>(feature)};
  return access ? access->GetAttrKey(iName) : QorISpecAttrKey_var();
}
