/*
 * Ties the platform's replace-reference adapter to supplemental geometries, in the same way as for
 * captures. The class supplies just the PLM type name, taken from the VYNSupplementalGeometry
 * definition, and the call reports S_OK whatever that name is.
 */
#include "views/QorEVynSupplementalGeometryPLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometryPLMReplaceReference, TypeOfClass_StatelessExtension,
                    PLMReplaceReferenceAdapter, "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEVynSupplementalGeometryPLMReplaceReference)

QorEVynSupplementalGeometryPLMReplaceReference::QorEVynSupplementalGeometryPLMReplaceReference() = default;
QorEVynSupplementalGeometryPLMReplaceReference::~QorEVynSupplementalGeometryPLMReplaceReference() = default;

HRESULT QorEVynSupplementalGeometryPLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNSupplementalGeometry.GetTypeName();
  return S_OK;
}
