// The client core's factory of virtual-object descriptors. Callers reach it as the platform component
// "PLMOmbVirtualObjectDescriptorFactory" (QorInstantiateComponent); each instantiation is a new factory.
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"

#define PLMIOmbVirtualObjectDescriptorFactory_OPS(X)                                                \
  /** position 1: a new descriptor that designates nothing yet (its objects are set afterwards). */ \
  X(HRESULT, CreateDescriptor, (PLMIOmbVirtualObjectDescriptor_var & oDescriptor), (oDescriptor))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIOmbVirtualObjectDescriptorFactory, QorBaseUnknown,
                      PLMIOmbVirtualObjectDescriptorFactory_OPS)

/// The name under which the factory is registered as a platform component.
inline constexpr char kPLMOmbVirtualObjectDescriptorFactory[] = "PLMOmbVirtualObjectDescriptorFactory";

/// The factory component: an implementation object that answers the factory interface itself.
class QOR_OM_EXPORT QorPLMVirtualObjectDescriptorFactory : public PLMIOmbVirtualObjectDescriptorFactory {
  QOR_DECLARE_CLASS(QorPLMVirtualObjectDescriptorFactory)
 public:
  QorPLMVirtualObjectDescriptorFactory();
  ~QorPLMVirtualObjectDescriptorFactory() override;

  /// S_OK with a new, empty descriptor (QorPLMVirtualObjectDescriptor); E_FAIL and a null handle while
  /// CreateDescriptorSwitch is set or when no descriptor can be allocated.
  HRESULT CreateDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) override;

  /// Makes CreateDescriptor fail.
  static QorFailureSwitch CreateDescriptorSwitch;
};
