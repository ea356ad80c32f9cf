// What the model-event extensions share when they wire their channel (AutoConnect): the PLM
// instances of a reference, and the channel of the reference that aggregates an instance.
#pragma once

#include "QorIModelEvents.h"
#include "QorIVynPLMInstance.h"
#include "QorListVal.h"

namespace QorVynModelEventsWiring {

/// The instances of a PLM reference. False, after a check, when the object is no PLM reference or
/// its instances cannot be listed.
bool Instances(QorBaseUnknown* iReference, QorListValQorBaseUnknown_var& oInstances);

/// The same for a reference that is in the PLM structure: false, after a check, when it is no PLM
/// entity either; false without a check when it has no PLM component yet (nothing to wire).
bool InstancesInStructure(QorBaseUnknown* iReference, QorListValQorBaseUnknown_var& oInstances);

/// The one instance of a PLM reference; null, after a check, when its instances cannot be listed,
/// when there is not exactly one, or when it is no PLM instance.
QorIVynPLMInstance_var SingleInstance(QorBaseUnknown* iReference);

/// The channel of the PLM reference that aggregates the instance; null, after a check, when the
/// object is no PLM instance, its father is no PLM reference (without a check when the father may
/// be missing) or the father has no channel.
QorIModelEvents_var FatherEvents(QorBaseUnknown* iInstance, bool iFatherMayBeMissing = false);

}  // namespace QorVynModelEventsWiring
