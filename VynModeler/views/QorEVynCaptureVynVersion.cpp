/*
 * Passes version reads and writes on a capture to the version interface of its core view feature,
 * so the number has a single home. Both calls go through FeatureVersion, which looks the feature
 * up each time.
 */
#include "views/QorEVynCaptureVynVersion.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureVynVersion, TypeOfClass_StatelessExtension, QorIVynVersion, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynVersion, QorEVynCaptureVynVersion)

QorEVynCaptureVynVersion::QorEVynCaptureVynVersion() = default;
QorEVynCaptureVynVersion::~QorEVynCaptureVynVersion() = default;

QorIVynVersion_var QorEVynCaptureVynVersion::FeatureVersion() {
  QorIVynCoreViewFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIVynVersion_var();
  QorIVynVersion_var version(access->GetCoreViewFeature());
  if (VYN_NULL(version, "NULL handler")) return QorIVynVersion_var();
  return version;
}

HRESULT QorEVynCaptureVynVersion::SetVersion(int iVersion) {
  QorIVynVersion_var version = FeatureVersion();
  if (!version) return E_UNEXPECTED;
  return version->SetVersion(iVersion);
}

HRESULT QorEVynCaptureVynVersion::GetVersion(int& oVersion) {
  QorIVynVersion_var version = FeatureVersion();
  // Without a feature version oVersion is left untouched, so a caller must test the result before
  // using the number.
  if (!version) return E_UNEXPECTED;
  return version->GetVersion(oVersion);
}
