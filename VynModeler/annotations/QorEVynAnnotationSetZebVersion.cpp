#include "annotations/QorEVynAnnotationSetZebVersion.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAnnotationSet.h"

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetZebVersion, TypeOfClass_StatelessExtension, QorIZebVersion,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIZebVersion, QorEVynAnnotationSetZebVersion)

namespace {
constexpr int kCurrentVersion = 2;
constexpr int kOlderVersion = 1;
}  // namespace

QorEVynAnnotationSetZebVersion::QorEVynAnnotationSetZebVersion() = default;
QorEVynAnnotationSetZebVersion::~QorEVynAnnotationSetZebVersion() = default;

HRESULT QorEVynAnnotationSetZebVersion::GetVersion(int& oVersion) {
  QorIVynAnnotationSet_var set(GetImpl());
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  oVersion = kCurrentVersion;
  for (const QorBaseUnknown_var& capture : set->GetCaptures()) {
    QorIZebVersion_var version(capture);
    if (VYN_NULL(version, "NULL handler")) continue;
    int captureVersion = 0;
    version->GetVersion(captureVersion);
    if (captureVersion != kCurrentVersion) {
      oVersion = kOlderVersion;
      break;
    }
  }
  return S_OK;
}
