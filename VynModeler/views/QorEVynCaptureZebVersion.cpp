/*
 * Answers the QorIZebVersion query by asking the same component for its QorIVynVersion. For
 * captures that interface goes on to the core view feature, so both report one number.
 */
#include "views/QorEVynCaptureZebVersion.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureZebVersion, TypeOfClass_StatelessExtension, QorIZebVersion, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebVersion, QorEVynCaptureZebVersion)

QorEVynCaptureZebVersion::QorEVynCaptureZebVersion() = default;
QorEVynCaptureZebVersion::~QorEVynCaptureZebVersion() = default;

HRESULT QorEVynCaptureZebVersion::GetVersion(int& oVersion) {
  QorIVynVersion_var version(GetImpl());
  if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
  return version->GetVersion(oVersion);
}
