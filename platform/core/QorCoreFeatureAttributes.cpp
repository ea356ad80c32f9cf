// The attributes that the modeler's feature types declare for the applicative content of views:
// the applicative starter of views and of the applicative view of captures (a link to the starter
// feature, which its feature container holds), the list of objects of a view root and the
// annotations a capture's core view feature aggregates.
#include "QorFeatAttributes.h"
#include "QorOMClassKit.h"

namespace {
bool DeclareViewAttributes() {
  // A core view feature aggregates its starter: the feature is the starter's father, which the
  // starter asks for the view's private 3D position and tolerances.
  for (const char* type : {"QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"})
    QorFeatAttributeCatalog::Declare(type, "ApplicativeStarter", QorSpecAttrKind::Component);
  for (const char* type : {"VynCaptureApplicativeView", "VynViewRoot"})
    QorFeatAttributeCatalog::Declare(type, "ApplicativeStarter", QorSpecAttrKind::SpecObject);
  QorFeatAttributeCatalog::Declare("VynViewRoot", "BOMList", QorSpecAttrKind::SpecObjectList);
  // A capture's core view feature aggregates the annotations of the view itself (callouts, texts).
  QorFeatAttributeCatalog::Declare("QorVynCoreCaptureFeature", "ChildrenList", QorSpecAttrKind::ComponentList);
  return true;
}
}  // namespace

QOR_OM_STATIC_REGISTRATION(DeclareViewAttributes())
