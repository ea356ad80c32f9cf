// The PLM relations that the view-set links of features make: a feature of one representation whose
// "VYNViewSetLink" attribute holds a universal link to a feature of another representation relates
// the first representation to the second under the name "VYN_ViewSetLink". The relation browsing
// of the client core finds them as inverse relations of the second representation.
#include "QorCoreComponent.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMSession.h"

namespace {

const QorUnicodeString kLinkAttribute("VYNViewSetLink");
const QorUnicodeString kRelationName("VYN_ViewSetLink");

/// The representation that holds a feature: the one a test gave it, else the owner of its container.
QorBaseUnknown_var RepresentationOf(const QorBaseUnknown_var& iFeature) {
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  if (!feature || feature->IsContainer()) return QorBaseUnknown_var();
  if (QorBaseUnknown_var representation = feature->GetRepresentation()) return representation;
  QorFeatObject* container = QorFeatObject::Of(feature->GetContainer());
  return container ? container->GetOwner() : QorBaseUnknown_var();
}

/// For a target representation: one relation from each representation of the current session whose
/// own features link (through "VYNViewSetLink") to a feature of the target.
void ProvideViewSetLinks(QorBaseUnknown* iTarget, std::vector<QorOmbRelationRecord>& ioRelations) {
  if (!iTarget) return;
  // A copy: reading attributes and links below never changes the session, but stays safe if it did.
  const std::vector<QorBaseUnknown_var> components = QorPLMSession::Current()->Components();
  for (const QorBaseUnknown_var& component : components) {
    QorCoreComponent* representation = QorCoreComponent::Of(component);
    if (!representation) continue;
    QorFeatObject* container = QorFeatObject::Of(representation->GetOwnContainer());
    if (!container) continue;
    const QorListValQorBaseUnknown_var members = container->Members();
    for (const QorBaseUnknown_var& feature : members) {
      const QorBaseUnknown_var stored = QorFeatAttributes::GetStoredLink(feature, kLinkAttribute, 1);
      QorOmbCuteUniversalLink* link = QorOmbCuteUniversalLink::Of(stored);
      if (!link) continue;
      QorBaseUnknown_var target = link->GetTarget();
      QorBaseUnknown_var targetRepresentation = RepresentationOf(target);
      if (targetRepresentation && targetRepresentation->GetImpl() == iTarget->GetImpl())
        ioRelations.push_back({kRelationName, component});
    }
  }
}

}  // namespace

QOR_OM_STATIC_REGISTRATION(QorOmbRelationalBrowseServices::AddRelationProvider(&ProvideViewSetLinks))
