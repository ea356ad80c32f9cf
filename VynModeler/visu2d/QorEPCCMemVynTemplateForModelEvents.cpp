/*
 * Ties one extension class to QorIModelEvents for four template types. It adds no behaviour to the
 * channel, so what the channel does comes from the QorZebModelEventsAutoConnectAdapt base.
 */
#include "visu2d/QorEPCCMemVynTemplateForModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEPCCMemVynTemplateForModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
VYN_REGISTER_TIE(QorIModelEvents, QorEPCCMemVynTemplateForModelEvents)

QorEPCCMemVynTemplateForModelEvents::QorEPCCMemVynTemplateForModelEvents() = default;
QorEPCCMemVynTemplateForModelEvents::~QorEPCCMemVynTemplateForModelEvents() = default;
