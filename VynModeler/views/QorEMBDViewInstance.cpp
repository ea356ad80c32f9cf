#include "views/QorEMBDViewInstance.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewInstance, TypeOfClass_StatelessExtension, QorIMBDViewInstance, "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIMBDViewInstance, QorEMBDViewInstance)

QorEMBDViewInstance::QorEMBDViewInstance() = default;
QorEMBDViewInstance::~QorEMBDViewInstance() = default;
