#include "QorZebProtectedServices.h"

#include "QorZebModelerProtectedServices.h"

#include "LifeCycleObject.h"
#include "QorFeatObject.h"
#include "QorMetaClass.h"

#include <vector>

QorFailureSwitch QorZebProtectedTestSwitches::DeleteSpec("QorZebProtectedServices::DeleteSpec");
QorFailureSwitch QorZebProtectedTestSwitches::DeleteFeature("QorZebModelerProtectedServices::DeleteFeature");
QorFailureSwitch QorZebProtectedTestSwitches::RetrieveFeatContainer(
    "QorZebModelerProtectedServices::RetrieveFeatContainer");
QorFailureSwitch QorZebProtectedTestSwitches::ListFeatContComponents(
    "QorZebModelerProtectedServices::ListFeatContComponents");

void QorZebProtectedTestSwitches::ResetAll() {
  DeleteSpec.Reset();
  DeleteFeature.Reset();
  RetrieveFeatContainer.Reset();
  ListFeatContComponents.Reset();
}

namespace {
/// The features of a container that the feature aggregates (their father is the feature).
std::vector<QorBaseUnknown_var> AggregatedBy(QorFeatObject* iFeature, QorFeatObject* iContainer) {
  std::vector<QorBaseUnknown_var> children;
  if (!iContainer) return children;
  for (const QorBaseUnknown_var& member : iContainer->Members()) {
    QorFeatObject* candidate = QorFeatObject::Of(member);
    if (candidate && candidate != iFeature && candidate->GetFather().Get() == iFeature) children.push_back(member);
  }
  return children;
}

/// Runs the removal hook, then takes the feature and what it aggregates out of the container.
void Remove(QorFeatObject* iFeature, int iDepth) {
  QorBaseUnknown_var keep(static_cast<QorBaseUnknown*>(iFeature));  // alive for the whole removal
  QorFeatObject* container = QorFeatObject::Of(iFeature->GetContainer());
  std::vector<QorBaseUnknown_var> children = AggregatedBy(iFeature, container);
  if (LifeCycleObject_var hook{keep}) hook->Remove(0);
  // A tree of aggregation is finite; the bound only protects against a father chain gone round.
  if (iDepth < 64)
    for (const QorBaseUnknown_var& child : children)
      if (QorFeatObject* feature = QorFeatObject::Of(child)) Remove(feature, iDepth + 1);
  if (QorFeatObject* holder = QorFeatObject::Of(iFeature->GetContainer())) holder->RemoveMember(keep);
}
}  // namespace

/// The deletion shared by DeleteSpec and DeleteFeature, once their switches have passed.
HRESULT QorZebDeleteFeatureFromModel(QorBaseUnknown* iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  if (!feature || feature->IsContainer()) return E_INVALIDARG;
  const bool inContainer = QorFeatObject::Of(feature->GetContainer()) != nullptr;
  Remove(feature, 0);
  return inContainer ? S_OK : S_FALSE;
}

HRESULT QorZebProtectedServices::DeleteSpec(QorBaseUnknown* iFeature) {
  if (!QorFeatObject::Of(iFeature)) return E_INVALIDARG;
  if (QorZebProtectedTestSwitches::DeleteSpec.ShouldFail()) return E_FAIL;
  return QorZebDeleteFeatureFromModel(iFeature);
}
