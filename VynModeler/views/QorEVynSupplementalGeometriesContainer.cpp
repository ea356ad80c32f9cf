/*
 * Collects the supplemental geometry under annotation sets, MBD views and captures with one
 * implementation for all five component types. The instance list is built first, from the children
 * of the owner's reference; the geometry list is then derived from it by following each instance
 * to its reference. Nothing is stored, so each call reads the current children.
 */
#include "views/QorEVynSupplementalGeometriesContainer.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSupplementalGeometry.h"
#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometriesContainer, TypeOfClass_StatelessExtension,
                    QorIVynSupplementalGeometriesContainer, "PCCMemVYNAnnotationSet", "PCCMemMBDViewInstance",
                    "PCCMemMBDView", "PCCMemVYNCaptureInstance", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynSupplementalGeometriesContainer, QorEVynSupplementalGeometriesContainer)

QorEVynSupplementalGeometriesContainer::QorEVynSupplementalGeometriesContainer() = default;
QorEVynSupplementalGeometriesContainer::~QorEVynSupplementalGeometriesContainer() = default;

QorListValQorBaseUnknown_var QorEVynSupplementalGeometriesContainer::ListSupplementalGeometryInstances() {
  QorListValQorBaseUnknown_var instances;
  QorBaseUnknown* component = GetImpl();
  QorIVynPLMReference_var reference;
  // Children hang under references, so an instance is first exchanged for its reference; a
  // component that is no instance is taken as the reference itself.
  if (QorIVynPLMInstance_var instance{component})
    reference = QorIVynPLMReference_var(instance->GetReference());
  else
    reference = QorIVynPLMReference_var(component);
  if (VYN_NULL(reference, "NULL handler")) return instances;
  QorListValQorBaseUnknown_var children;
  const int coreType = VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType();
  if (VYN_FAILED_HR(reference->ListChildren(coreType, children), "")) return instances;
  // The listing selects by core type alone, so each child must also answer to the
  // supplemental-geometry instance interface to be kept.
  for (const QorBaseUnknown_var& child : children)
    if (QorIVynSupplementalGeometryInstance_var(child)) instances.Append(child);
  return instances;
}

QorListValQorBaseUnknown_var QorEVynSupplementalGeometriesContainer::ListSupplementalGeometries() {
  QorListValQorBaseUnknown_var geometries;
  for (const QorBaseUnknown_var& element : ListSupplementalGeometryInstances()) {
    QorIVynPLMInstance_var instance(element);
    // A broken entry is reported and skipped, so this list can be shorter than the instance list,
    // and positions in the two need not match.
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIVynSupplementalGeometry_var geometry(instance->GetReference());
    if (VYN_NULL(geometry, "NULL handler")) continue;
    geometries.Append(geometry);
  }
  return geometries;
}
