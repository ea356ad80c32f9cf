#include "annotations/QorVynStdLinkManagerOwnerVynModelerAdapter.h"

#include "frame/QorVynCheck.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynStdLinkManagerOwnerVynModelerAdapter, TypeOfClass_StatelessExtension,
                                 QorIVynStdLinkManagerOwner, "QorNull")

QorVynStdLinkManagerOwnerVynModelerAdapter::QorVynStdLinkManagerOwnerVynModelerAdapter() = default;
QorVynStdLinkManagerOwnerVynModelerAdapter::~QorVynStdLinkManagerOwnerVynModelerAdapter() = default;

QorBaseUnknown_var QorVynStdLinkManagerOwnerVynModelerAdapter::GetRepWithVynStd() {
  QorBaseUnknown* object = GetImpl();
  if (VYN_NULL(object, "NULL handler")) return QorBaseUnknown_var();
  return QorBaseUnknown_var(object);
}
