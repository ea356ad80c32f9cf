#include "QorEPCCMemVynTemplateForModelEvents.h"

#include "QorVynCheck.h"
#include "QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEPCCMemVynTemplateForModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
VYN_REGISTER_TIE(QorIModelEvents, QorEPCCMemVynTemplateForModelEvents)

QorEPCCMemVynTemplateForModelEvents::QorEPCCMemVynTemplateForModelEvents() = default;
QorEPCCMemVynTemplateForModelEvents::~QorEPCCMemVynTemplateForModelEvents() = default;
