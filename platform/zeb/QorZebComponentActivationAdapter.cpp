/*
 * Supplies success as the default answer to both activation calls, so a derived class may override
 * just one and the other still returns S_OK.
 */
#include "QorZebComponentActivationAdapter.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebComponentActivationAdapter, TypeOfClass_DataExtension,
                                 QorIZebComponentActivation, "QorNull")

QorZebComponentActivationAdapter::QorZebComponentActivationAdapter() = default;
QorZebComponentActivationAdapter::~QorZebComponentActivationAdapter() = default;

HRESULT QorZebComponentActivationAdapter::ActivateComponent() { return S_OK; }
HRESULT QorZebComponentActivationAdapter::DeactivateComponent() { return S_OK; }
