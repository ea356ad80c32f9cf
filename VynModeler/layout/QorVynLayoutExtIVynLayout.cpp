/*
 * Registers the data extension through which a PCCMemVYNLayout component answers QorIVynLayout,
 * with no state or behaviour added here.
 */
#include "layout/QorVynLayoutExtIVynLayout.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynLayoutExtIVynLayout, TypeOfClass_DataExtension, QorIVynLayout, "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIVynLayout, QorVynLayoutExtIVynLayout)

QorVynLayoutExtIVynLayout::QorVynLayoutExtIVynLayout() = default;
QorVynLayoutExtIVynLayout::~QorVynLayoutExtIVynLayout() = default;
