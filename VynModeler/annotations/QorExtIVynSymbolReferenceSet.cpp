/*
 * Attaches the symbol-reference set to shape representations as a data extension; the behaviour is
 * inherited from the adapter, with only the registration added here.
 */
#include "annotations/QorExtIVynSymbolReferenceSet.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorExtIVynSymbolReferenceSet, TypeOfClass_DataExtension, QorVynSymbolReferenceSetVynModelerAdapter,
                    "PCCMemVYNShapeRep")
VYN_REGISTER_BOA(QorIVynSymbolReferenceSet, QorExtIVynSymbolReferenceSet)

QorExtIVynSymbolReferenceSet::QorExtIVynSymbolReferenceSet() = default;
QorExtIVynSymbolReferenceSet::~QorExtIVynSymbolReferenceSet() = default;
