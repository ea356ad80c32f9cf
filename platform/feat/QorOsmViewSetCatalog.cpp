#include "QorOsmViewSetCatalog.h"

#include "QorFeatAttributes.h"
#include "QorOMClassKit.h"
#include "QorOsmSUHandler.h"

namespace {
constexpr char kCatalog[] = "VynModelerCore.feat";

struct AttributeRow {
  const char* featureType;
  const char* name;
  QorSpecAttrKind kind;
};

// Feature types and their attributes, in the order of the catalog.
constexpr AttributeRow kAttributes[] = {
    {"VynMainViewSet", "ViewBoxOrientationMatrix", QorSpecAttrKind::Double},
    {"VynMainViewSet", "ViewBoxPosition", QorSpecAttrKind::Double},
    {"VynMainViewSet", "ViewBoxDim", QorSpecAttrKind::Double},
    {"VynMainViewSet", "ViewBoxPosMode", QorSpecAttrKind::Integer},
    {"VynLinkedViewSet", "VYNViewSetLink", QorSpecAttrKind::ExternalLink},
    {"VynGroupManagerViewSet", "GroupsViewSet", QorSpecAttrKind::ComponentList},
    {"VynGroupViewSet", "NodesViewSet", QorSpecAttrKind::ComponentList},
    {"VynNodeViewSet", "X", QorSpecAttrKind::Double},
    {"VynNodeViewSet", "Y", QorSpecAttrKind::Double},
    {"VynNodeViewSet", "PositioningType", QorSpecAttrKind::Integer},
    {"VynNodeViewSet", "FatherNode", QorSpecAttrKind::SpecObject},
    {"VynNodeViewSet", "VYNViewSetNodeLink", QorSpecAttrKind::ExternalLink},
    // Holders on the features of captures and sheets.
    {"QorVynCoreCaptureFeature", "MainViewSet", QorSpecAttrKind::Component},
    {"QorVynCoreViewFeature", "GroupViewSetManager", QorSpecAttrKind::Component},
};

constexpr const char* kStartups[] = {"VynMainViewSet", "VynLinkedViewSet", "VynGroupManagerViewSet", "VynGroupViewSet",
                                     "VynNodeViewSet"};
}  // namespace

void QorOsmViewSetCatalog::Declare() {
  for (const char* startup : kStartups)
    if (!QorOsmCatalogs::HasStartup(kCatalog, startup)) QorOsmCatalogs::DeclareStartup(kCatalog, startup);
  for (const AttributeRow& row : kAttributes) QorFeatAttributeCatalog::Declare(row.featureType, row.name, row.kind);
}

QOR_OM_STATIC_REGISTRATION(QorOsmViewSetCatalog::Declare())
