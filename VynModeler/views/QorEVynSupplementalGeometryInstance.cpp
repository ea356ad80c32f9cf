/*
 * Registers the marker for PCCMemVYNSupplementalGeometryInstance components; the class adds
 * nothing to the interface except its defaulted constructor and destructor.
 */
#include "views/QorEVynSupplementalGeometryInstance.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometryInstance, TypeOfClass_DataExtension, QorIVynSupplementalGeometryInstance,
                    "PCCMemVYNSupplementalGeometryInstance")
VYN_REGISTER_BOA(QorIVynSupplementalGeometryInstance, QorEVynSupplementalGeometryInstance)

QorEVynSupplementalGeometryInstance::QorEVynSupplementalGeometryInstance() = default;
QorEVynSupplementalGeometryInstance::~QorEVynSupplementalGeometryInstance() = default;
