/*
 * Gives thirteen late types a stateless navigate factory that calls any object navigable but
 * creates no navigate object.
 */
#include "factories/QorEVynImmNavigateFactory.h"

#include "frame/QorVynRegistration.h"

// The first type listed is the one the meta object answers as late type, so the order matters.
QOR_IMPLEMENT_CLASS(QorEVynImmNavigateFactory, TypeOfClass_StatelessExtension, QorIImmNavigateFactory,
                    "VYNLayout_NavigateFactory", "VYNSheet_NavigateFactory", "VYNTableTemplate_NavigateFactory",
                    "VYNTextTemplate_NavigateFactory", "VYNLabelTemplate_NavigateFactory",
                    "VYNDetailTemplate_NavigateFactory", "RYXSheet_NavigateFactory", "VYNSheetInstance_NavigateFactory",
                    "RYXSheetInstance_NavigateFactory", "VYNView_NavigateFactory", "VYNViewInstance_NavigateFactory",
                    "VYNShapeRep_NavigateFactory", "VYNAnnotationSet_NavigateFactory")
VYN_REGISTER_BOA(QorIImmNavigateFactory, QorEVynImmNavigateFactory)

QorEVynImmNavigateFactory::QorEVynImmNavigateFactory() = default;
QorEVynImmNavigateFactory::~QorEVynImmNavigateFactory() = default;

// The output is left as it was, so a caller must go by the result code.
HRESULT QorEVynImmNavigateFactory::CreateNavigateObject(QorBaseUnknown*, QorBaseUnknown_var&) { return E_NOTIMPL; }

int QorEVynImmNavigateFactory::IsNavigable(QorBaseUnknown*) { return 1; }
