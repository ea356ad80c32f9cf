/*
 * Supplies the container in which the inherited reference-set operations find or make their
 * manager, trying a lookup on the extended representation first and a creation second.
 */
#include "annotations/QorVynSymbolReferenceSetVynModelerAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorVynCoreSymbolRefContainerServices.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSymbolReferenceSetVynModelerAdapter, TypeOfClass_DataExtension,
                                 QorVynSymbolReferenceSetAdapter, "QorNull")

QorVynSymbolReferenceSetVynModelerAdapter::QorVynSymbolReferenceSetVynModelerAdapter() = default;
QorVynSymbolReferenceSetVynModelerAdapter::~QorVynSymbolReferenceSetVynModelerAdapter() = default;

QorIContainer_var QorVynSymbolReferenceSetVynModelerAdapter::GetVynSymbolReferenceContainer() {
  QorBaseUnknown* representation = GetImpl();
  QorIContainer_var container(QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(representation));
  // Readers come through here as well as creators, so merely listing the references of a new
  // representation already leaves a container behind, though no manager in it.
  if (!container) container = QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer(representation);
  if (VYN_NULL(container, "NULL handler")) return QorIContainer_var();
  return container;
}
