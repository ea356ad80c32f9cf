#include "QorIPLMTemplate.h"

QOR_DEFINE_INTERFACE(QorIPLMTemplateBehavior, QorBaseUnknown, "QorPLM",
                     {0x504c4d54, 0x0001, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMTemplateBehavior)
QOR_DEFINE_INTERFACE(QorIPLMTemplateRootIntegration, QorBaseUnknown, "QorPLM",
                     {0x504c4d54, 0x0001, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMTemplateRootIntegration)
