/*
 * Registers the adapter's positioning, with nothing overridden, for three instance types; the same
 * class also answers for QorIZebViewMakeUp, so a change in the adapter reaches both interfaces.
 */
#include "placement/QorVynViewInstanceExtIViewPositioning.h"

#include "frame/QorVynRegistration.h"

#include "QorIZebViewMakeUp.h"

QOR_IMPLEMENT_CLASS(QorVynViewInstanceExtIViewPositioning, TypeOfClass_DataExtension, QorVynViewPositioningAdapter,
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIRyxViewPositioning, QorVynViewInstanceExtIViewPositioning)
VYN_REGISTER_TIE(QorIZebViewMakeUp, QorVynViewInstanceExtIViewPositioning)

QorVynViewInstanceExtIViewPositioning::QorVynViewInstanceExtIViewPositioning() = default;
QorVynViewInstanceExtIViewPositioning::~QorVynViewInstanceExtIViewPositioning() = default;
