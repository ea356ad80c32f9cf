/*
 * Links a template feature to its PLM representation's model events: AutoConnect looks the
 * representation up from this extension, then has the representation's events connect to it.
 */
#include "visu2d/QorEVynTemplateForModelEvents.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIModelEvents.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynTemplateForModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "VYNTextTemplate", "VYNTableTemplate", "VYNLabelTemplate", "VYNDetailTemplate")
VYN_REGISTER_TIE(QorIModelEvents, QorEVynTemplateForModelEvents)

QorEVynTemplateForModelEvents::QorEVynTemplateForModelEvents() = default;
QorEVynTemplateForModelEvents::~QorEVynTemplateForModelEvents() = default;

void QorEVynTemplateForModelEvents::AutoConnect() {
  QorBaseUnknown_var representation = QorZebPLMComponentsToolbox::GetPLMRepresentation(QorBaseUnknown_var(this));
  // A missing representation is logged by the check; one that does not answer QorIModelEvents is
  // passed over silently, leaving the template unconnected.
  if (VYN_NULL(representation, "NULL handler")) return;
  if (QorIModelEvents_var representationEvents{representation}) representationEvents->ConnectTo(this);
}
