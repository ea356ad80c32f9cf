/*
 * Walks the PLM structure for the model-event extensions, downwards from a reference to its
 * instances and upwards from an instance to the channel of its father. The functions keep no state
 * and signal failure by false or a null handler, so callers test the answer before they wire
 * anything.
 */
#include "visu2d/QorVynModelEventsWiring.h"

#include "frame/QorVynCheck.h"

#include "QorIVynPLMEntity.h"
#include "QorIVynPLMReference.h"

namespace {
// Both list functions end here, so a failed listing is reported in one place.
bool ListInstancesOf(const QorIVynPLMReference_var& iReference, QorListValQorBaseUnknown_var& oInstances) {
  return !VYN_FAILED_HR(iReference->ListInstances(oInstances), "");
}
}  // namespace

bool QorVynModelEventsWiring::Instances(QorBaseUnknown* iReference, QorListValQorBaseUnknown_var& oInstances) {
  QorIVynPLMReference_var reference(iReference);
  if (VYN_NULL(reference, "NULL handler")) return false;
  return ListInstancesOf(reference, oInstances);
}

bool QorVynModelEventsWiring::InstancesInStructure(QorBaseUnknown* iReference,
                                                   QorListValQorBaseUnknown_var& oInstances) {
  QorIVynPLMReference_var reference(iReference);
  if (VYN_NULL(reference, "NULL handler")) return false;
  QorIVynPLMEntity_var entity(reference);
  if (VYN_NULL(entity, "NULL handler")) return false;
  // Tested before the listing, so that a reference not yet in the structure is passed over
  // quietly.
  if (!entity->GetPLMComponent()) return false;
  return ListInstancesOf(reference, oInstances);
}

QorIVynPLMInstance_var QorVynModelEventsWiring::SingleInstance(QorBaseUnknown* iReference) {
  QorListValQorBaseUnknown_var instances;
  if (!Instances(iReference, instances)) return QorIVynPLMInstance_var();
  // Zero instances fail here as well as two or more, which also guarantees that index 1 exists
  // below; the list counts from 1.
  if (VYN_FALSE(instances.Size() == 1, "")) return QorIVynPLMInstance_var();
  QorIVynPLMInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return QorIVynPLMInstance_var();
  return instance;
}

QorIModelEvents_var QorVynModelEventsWiring::FatherEvents(QorBaseUnknown* iInstance, bool iFatherMayBeMissing) {
  QorIVynPLMInstance_var instance(iInstance);
  if (VYN_NULL(instance, "NULL handler")) return QorIModelEvents_var();
  QorIVynPLMReference_var father(instance->GetFather());
  // With iFatherMayBeMissing the null test is silent; otherwise the same null is reported. The
  // answer is a null channel either way.
  if (iFatherMayBeMissing ? !father : VYN_NULL(father, "NULL handler")) return QorIModelEvents_var();
  QorIModelEvents_var fatherEvents(father);
  if (VYN_NULL(fatherEvents, "NULL handler")) return QorIModelEvents_var();
  return fatherEvents;
}
