/*
 * Offers starter creation on captures by handing the extended component to the shared toolbox. The
 * toolbox's result code and starter go back to the caller unaltered, so the rules for existing
 * starters are kept there.
 */
#include "views/QorEVynCaptureStarterFactory.h"

#include "frame/QorVynRegistration.h"
#include "views/QorVynAppliStarterToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureStarterFactory, TypeOfClass_StatelessExtension, QorIVynAssocPlaneViewStarterFactory,
                    "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynAssocPlaneViewStarterFactory, QorEVynCaptureStarterFactory)

QorEVynCaptureStarterFactory::QorEVynCaptureStarterFactory() = default;
QorEVynCaptureStarterFactory::~QorEVynCaptureStarterFactory() = default;

HRESULT QorEVynCaptureStarterFactory::CreateAppliStarter(QorBaseUnknown_var& oStarter) {
  return QorVynAppliStarterToolbox::CreateAppliStarter(GetImpl(), oStarter);
}
