#include "QorPLMClientCoreInformSEOnActionAdaptor.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMClientCoreInformSEOnActionAdaptor, TypeOfClass_DataExtension, QorBaseUnknown,
                                 "QorNull")

QorPLMClientCoreInformSEOnActionAdaptor::QorPLMClientCoreInformSEOnActionAdaptor() = default;
QorPLMClientCoreInformSEOnActionAdaptor::~QorPLMClientCoreInformSEOnActionAdaptor() = default;

HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeDelete() { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::CheckBeforeDeleteInContext(QorBaseUnknown*) { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::OnDeleteAction() { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeSynchronize() { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeSynchronize(QorBaseUnknown*) { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeBreak() { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeBreak(QorBaseUnknown*) { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::AfterReplace(QorBaseUnknown*) { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::BeforeReplace(QorBaseUnknown*) { return S_OK; }
HRESULT QorPLMClientCoreInformSEOnActionAdaptor::OnEntityAction() { return S_OK; }
