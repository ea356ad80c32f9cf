#include "views/QorEVynCaptureZebUpgrade.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureZebUpgrade, TypeOfClass_StatelessExtension, QorIZebUpgrade, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebUpgrade, QorEVynCaptureZebUpgrade)

QorEVynCaptureZebUpgrade::QorEVynCaptureZebUpgrade() = default;
QorEVynCaptureZebUpgrade::~QorEVynCaptureZebUpgrade() = default;

HRESULT QorEVynCaptureZebUpgrade::Upgrade(int) {
  QorIVynVersion_var version(GetImpl());
  if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
  return version->SetVersion(kVynCurrentCaptureVersion);
}
