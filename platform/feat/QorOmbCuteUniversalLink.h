// Universal links: the value of an external-link attribute. A link designates a PLM object across
// representations, as the virtual-object descriptor it was made from designated it.
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

#include <vector>

/// A link is a component of its own, held by the attribute that stores it (and by its handles). It
/// keeps the designated objects weakly, root first, so that it never keeps them loaded.
class QOR_OM_EXPORT QorOmbCuteUniversalLink : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorOmbCuteUniversalLink)
 public:
  QorOmbCuteUniversalLink();
  ~QorOmbCuteUniversalLink() override;

  /// Makes a link from a descriptor into oLink (emptied first). The function, proxy specifications
  /// and update flavour are not used by this modeler. S_OK; E_INVALIDARG and no link for a null
  /// descriptor or one that designates nothing loaded. Failure switch:
  /// QorFeatTestSwitches::CreateUniversalLink (E_FAIL, no link).
  static HRESULT Create(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, QorBaseUnknown_var& oLink,
                        void* iFunction = nullptr, void* iProxySpecifications = nullptr,
                        void* iUpdateFlavour = nullptr);
  /// The link object of any interface pointer of a link; null for anything else.
  static QorOmbCuteUniversalLink* Of(QorBaseUnknown* iObject);

  /// The designated objects, root first; a null entry where one is gone.
  QorListValQorBaseUnknown_var GetDesignatedObjects() const;
  /// The designated object (the last one) when it is loaded; null otherwise.
  QorBaseUnknown_var GetTarget() const;
  /// A new descriptor designating what the link designates.
  PLMIOmbVirtualObjectDescriptor_var MakeDescriptor() const;

 private:
  std::vector<QorBaseUnknown_WR> m_designated;
};
