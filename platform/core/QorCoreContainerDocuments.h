// The documents of the core's feature containers: every container ("QorVynFeatCont") answers the
// linkable-object protocol (QorILinkableObject, withholdable) with the document that holds it, made at
// the first request and kept by the container. Its identifier, naming context, modification id,
// locator type and infos are those of QorLinkableServicesForCInstance for the container.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorCoreContainerDocuments {
 public:
  /// QorILinkableObject::GetDocument of a container answers null (nothing made).
  static QorFailureSwitch GetDocument;
  /// The container's document, or null when none was made yet.
  static QorBaseUnknown_var DocumentOf(QorBaseUnknown* iContainer);
  /// Makes the container forget its document (which dies when nobody else holds it); the next
  /// request makes a new one. E_INVALIDARG when the object is no core container.
  static HRESULT DropDocument(QorBaseUnknown* iContainer);
};
