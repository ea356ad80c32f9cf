#include "views/QorEVynCaptureZebUpgrade.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureZebUpgrade, TypeOfClass_StatelessExtension, QorIZebUpgrade, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebUpgrade, QorEVynCaptureZebUpgrade)

QorEVynCaptureZebUpgrade::QorEVynCaptureZebUpgrade() = default;
QorEVynCaptureZebUpgrade::~QorEVynCaptureZebUpgrade() = default;

// Raises the capture to the current version, whatever version is asked for; a capture at a higher
// version (written by a later release) keeps it: an upgrade never lowers a version. A version that
// cannot be read is not overwritten.
HRESULT QorEVynCaptureZebUpgrade::Upgrade(int) {
  QorIVynVersion_var version(GetImpl());
  if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
  int current = 0;
  HRESULT read = version->GetVersion(current);
  if (FAILED(read)) return read;
  if (current > kVynCurrentCaptureVersion) return S_OK;
  return version->SetVersion(kVynCurrentCaptureVersion);
}
