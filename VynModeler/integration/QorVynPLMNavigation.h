// What the navigation extensions of instances and of representation instances share.
#pragma once

#include "QorIPLMNavReference.h"

namespace QorVynPLMNavigation {

/// The navigation reference that aggregates the PLM instance, handed out with a reference for the
/// caller. The out pointer is set to null first. E_UNEXPECTED after a check when the out pointer is
/// null, the object is no PLM instance, it has no father or its father is no navigation reference.
HRESULT GetAggregatingReference(QorBaseUnknown* iInstance, QorIPLMNavReference** oFather);

}  // namespace QorVynPLMNavigation
