/*
 * Attaches the base visu access to the PCCMemVYNAnnotationSet type and adds no behaviour of its
 * own: the construction and the getters are inherited from VYNEVisuAccessAdapter.
 */
#include "layoutcontext/VYNEVisuAccessForAnnotationSet.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(VYNEVisuAccessForAnnotationSet, TypeOfClass_DataExtension, VYNEVisuAccessAdapter,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_TIE(VYNIVisuAccess, VYNEVisuAccessForAnnotationSet)

VYNEVisuAccessForAnnotationSet::VYNEVisuAccessForAnnotationSet() = default;
VYNEVisuAccessForAnnotationSet::~VYNEVisuAccessForAnnotationSet() = default;
