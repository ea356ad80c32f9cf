// Data that another layer of the platform keeps on a component, for the component's life.
#pragma once

#include "QorOMTypes.h"

#include <memory>

class QorBaseUnknown;

/// Base of what a layer keeps on a component. The runtime destroys it when the component goes,
/// after the component's extensions.
class QOR_OM_EXPORT QorOMSideData {
 public:
  virtual ~QorOMSideData();
};

namespace QorOMRuntime {
/// The side data kept under the key on the object's component, or null when none (or the
/// component is being destroyed).
QOR_OM_EXPORT QorOMSideData* SideDataOf(QorBaseUnknown* iObject, const void* iKey);
/// Keeps side data under the key on the object's component, replacing what was kept under it.
/// Answers the data kept, or null (the data destroyed) when the object is null or its component is
/// being destroyed.
QOR_OM_EXPORT QorOMSideData* KeepSideData(QorBaseUnknown* iObject, const void* iKey,
                                          std::unique_ptr<QorOMSideData> iData);
}  // namespace QorOMRuntime
