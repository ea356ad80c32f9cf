// The feature container of a 3D shape, and the root feature of the core's feature containers.
#include "QorCoreComponent.h"
#include "QorIPrtContainer.h"
#include "QorIVynCoreFeatContAccess.h"

/// A 3D shape (the stream of a supplemental geometry) keeps its own feature container.
class QorCoreShapeFeatContAccessExt : public QorIVynCoreFeatContAccess {
  QOR_DECLARE_CLASS(QorCoreShapeFeatContAccessExt)
 public:
  QorIContainer_var GetFeatContainer() override {
    QorCoreComponent* shape = QorCoreComponent::Of(GetImpl());
    return shape ? QorIContainer_var(shape->GetFeatContainer()) : QorIContainer_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCoreShapeFeatContAccessExt, TypeOfClass_StatelessExtension, QorIVynCoreFeatContAccess,
                    "PCCMemVYN3DShape")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynCoreFeatContAccess, QorCoreShapeFeatContAccessExt)

/// The root feature of a core feature container is its authored view.
class QorCorePrtContainerExt : public QorIPrtContainer {
  QOR_DECLARE_CLASS(QorCorePrtContainerExt)
 public:
  QorBaseUnknown_var GetRootFeature() override {
    QorFeatObject* container = QorFeatObject::Of(GetImpl());
    return container ? container->GetSlot("AuthView") : QorBaseUnknown_var();
  }
};
QOR_IMPLEMENT_CLASS(QorCorePrtContainerExt, TypeOfClass_StatelessExtension, QorIPrtContainer, "QorVynFeatCont")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIPrtContainer, QorCorePrtContainerExt)
