#include "annotations/QorEVynAnnotationSetZebUpgrade.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorCoreAnnotationSetData.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCoreContainers.h"

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetZebUpgrade, TypeOfClass_StatelessExtension, QorIZebUpgrade,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIZebUpgrade, QorEVynAnnotationSetZebUpgrade)

namespace {
/// What the core side of an annotation set is always brought to.
constexpr int kCoreVersion = 2;
}  // namespace

QorEVynAnnotationSetZebUpgrade::QorEVynAnnotationSetZebUpgrade() = default;
QorEVynAnnotationSetZebUpgrade::~QorEVynAnnotationSetZebUpgrade() = default;

HRESULT QorEVynAnnotationSetZebUpgrade::Upgrade(int iVersion) {
  QorIVynAnnotationSet_var set(GetImpl());
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& capture : set->GetCaptures()) {
    QorIZebUpgrade_var upgrade(capture);
    if (VYN_NULL(upgrade, "NULL handler")) continue;
    if (VYN_FAILED_HR(upgrade->Upgrade(iVersion), "")) return E_UNEXPECTED;
  }
  QorIVynCoreAnnotationSet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  // The core side is brought to 2 whatever version was asked, but, as for captures, a set written by
  // a later release keeps its higher version: an upgrade never lowers one.
  int current = 0;
  if (VYN_FAILED_HR(QorCoreAnnotationSetData::GetDataVersion(core, current), "")) return E_UNEXPECTED;
  if (current > kCoreVersion) return S_OK;
  // The core annotation set's second operation: its data version.
  if (VYN_FAILED_HR(QorCoreAnnotationSetData::SetDataVersion(core, kCoreVersion), "")) return E_UNEXPECTED;
  return S_OK;
}
