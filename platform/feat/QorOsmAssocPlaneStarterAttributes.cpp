// The attributes of the associative-plane starter of the catalog "VynModelerCore.feat" that tie a
// view to a plane of the product: the external link to the plane and the inversion flag.
#include "QorFeatAttributes.h"
#include "QorOMClassKit.h"

namespace {
bool DeclarePlaneAttributes() {
  QorFeatAttributeCatalog::Declare("VynViewAssocPlanStarter", "Plane", QorSpecAttrKind::ExternalLink);
  QorFeatAttributeCatalog::Declare("VynViewAssocPlanStarter", "PlaneInversion", QorSpecAttrKind::Boolean);
  return true;
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(DeclarePlaneAttributes())
