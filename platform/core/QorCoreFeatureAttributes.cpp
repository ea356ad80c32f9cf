// The attributes that the modeler's feature types declare for the applicative content of views:
// the applicative starter of views and of the applicative view of captures (aggregated: the holder
// is the starter's father; its feature container holds it too), and the list of objects of a view root.
#include "QorFeatAttributes.h"
#include "QorOMClassKit.h"

namespace {
bool DeclareViewAttributes() {
  for (const char* type : {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature",
                           "VynCaptureApplicativeView", "VynViewRoot"})
    QorFeatAttributeCatalog::Declare(type, "ApplicativeStarter", QorSpecAttrKind::Component);
  QorFeatAttributeCatalog::Declare("VynViewRoot", "BOMList", QorSpecAttrKind::SpecObjectList);
  return true;
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(DeclareViewAttributes())
