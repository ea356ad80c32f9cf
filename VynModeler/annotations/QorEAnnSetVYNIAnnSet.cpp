#include "annotations/QorEAnnSetVYNIAnnSet.h"

#include "frame/QorVynRegistration.h"

// An extension without fields: made once per annotation set, like the set's data extensions.
QOR_IMPLEMENT_CLASS(QorEAnnSetVYNIAnnSet, TypeOfClass_DataExtension, VYNIAnnotationSet, "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(VYNIAnnotationSet, QorEAnnSetVYNIAnnSet)

QorEAnnSetVYNIAnnSet::QorEAnnSetVYNIAnnSet() = default;
QorEAnnSetVYNIAnnSet::~QorEAnnSetVYNIAnnSet() = default;
