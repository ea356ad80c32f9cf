/*
 * Answers questions about a feature, and builds or removes it, through the QorFeatObject behind
 * the extension's implementation object. The virtual Remove and CanRemove only forward to static
 * versions, so code without an extension instance gets the same behaviour. Removal answers and
 * start-up marks are kept as text attributes on the feature itself.
 */
#include "QorSpecObjectExt.h"

#include "QorFeatObject.h"
#include "QorIBuild.h"
#include "QorOMRecorder.h"
#include "QorOsmFeatureRemoval.h"

#include <string>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorSpecObjectExt, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorSpecObjectExt::QorSpecObjectExt() = default;
QorSpecObjectExt::~QorSpecObjectExt() = default;

QorBaseUnknown_var QorSpecObjectExt::GetFather() {
  QorFeatObject* f = QorFeatObject::Of(GetImpl());
  return f ? f->GetFather() : QorBaseUnknown_var();
}

// On E_UNEXPECTED oType keeps whatever the caller had in it.
HRESULT QorSpecObjectExt::GetSpecType(QorUnicodeString& oType) {
  QorFeatObject* f = QorFeatObject::Of(GetImpl());
  if (!f) return E_UNEXPECTED;
  oType = f->LateType();
  return S_OK;
}

QorBaseUnknown_var QorSpecObjectExt::GetFeatContainer() {
  QorFeatObject* f = QorFeatObject::Of(GetImpl());
  return f ? f->GetContainer() : QorBaseUnknown_var();
}

// A type without a QorIBuild has nothing to build, which counts as success.
HRESULT QorSpecObjectExt::Build() {
  QorIBuild_var build(GetImpl());
  return build ? build->Build() : S_OK;
}

void QorSpecObjectExt::Remove(const QorBaseUnknown_var& iObject, int iFlag) { BaseRemove(iObject, iFlag); }
int QorSpecObjectExt::CanRemove(const QorBaseUnknown_var& iObject) { return BaseCanRemove(iObject); }
HRESULT QorSpecObjectExt::Update(const QorBaseUnknown_var&) { return S_OK; }

// The removal is recorded before it is attempted, so the event appears even if it fails, and its
// result is not passed on.
void QorSpecObjectExt::BaseRemove(const QorBaseUnknown_var& iObject, int iFlag) {
  if (!iObject) return;
  QorOMRecorder::Record("remove", QorOMRecorder::Label(iObject) + " " + std::to_string(iFlag));
  QorOsmFeatureRemoval::RemoveFeature(iObject, iFlag);
}

// Containers are refused first. For a feature only the stored text "0" forbids removal; a missing
// attribute or other text answers 1.
int QorSpecObjectExt::BaseCanRemove(const QorBaseUnknown_var& iObject) {
  QorFeatObject* feature = QorFeatObject::Of(iObject);
  if (!feature || feature->IsContainer()) return 0;
  QorUnicodeString answer;
  if (feature->GetAttribute("QorSpecCanRemove", answer)) return answer == "0" ? 0 : 1;
  return 1;
}

void QorSpecObjectExt::SetCanRemoveAnswer(QorBaseUnknown* iFeature, int iAnswer) {
  if (QorFeatObject* feature = QorFeatObject::Of(iFeature))
    feature->SetAttribute("QorSpecCanRemove", iAnswer ? "1" : "0");
}

// Only the presence of the mark counts; its value is not looked at.
HRESULT QorSpecIsAStartUp(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  QorUnicodeString mark;
  return feature && feature->GetAttribute("QorSpecStartUp", mark) ? S_OK : E_FAIL;
}

void QorSpecMarkStartUp(QorBaseUnknown* iFeature) {
  if (QorFeatObject* feature = QorFeatObject::Of(iFeature)) feature->SetAttribute("QorSpecStartUp", "1");
}
