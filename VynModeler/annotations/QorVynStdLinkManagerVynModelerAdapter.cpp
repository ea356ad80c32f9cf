#include "annotations/QorVynStdLinkManagerVynModelerAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorVynCoreSymbolRefContainerServices.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynStdLinkManagerVynModelerAdapter, TypeOfClass_StatelessExtension,
                                 QorIVynStdLinkManager, "QorNull")

QorVynStdLinkManagerVynModelerAdapter::QorVynStdLinkManagerVynModelerAdapter() = default;
QorVynStdLinkManagerVynModelerAdapter::~QorVynStdLinkManagerVynModelerAdapter() = default;

QorIContainer_var QorVynStdLinkManagerVynModelerAdapter::GetVynStandardFeatCont() {
  QorBaseUnknown* object = GetImpl();
  QorIContainer_var container(QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(object));
  if (!container) container = QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer(object);
  if (VYN_NULL(container, "NULL handler")) return QorIContainer_var();
  return container;
}
