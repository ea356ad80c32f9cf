// Services of the feature modeler on links held by feature attributes.
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorSpecLinkServices {
 public:
  /// The descriptor of what the link at a position (1-based; 0 is the same as 1) of a feature's
  /// external-link attribute designates, as a new descriptor in oDescriptor (emptied first).
  /// Answers 0 with the descriptor; 1 when the attribute holds no link there; E_INVALIDARG when the
  /// object is no feature with such an attribute. The flag, proxy specification and function are not
  /// used by this modeler. Failure switch: QorFeatTestSwitches::GetVODescriptor (E_FAIL).
  static HRESULT GetVODescriptor(QorBaseUnknown* iFeature, const QorUnicodeString& iLinkName, int iPosition,
                                 PLMIOmbVirtualObjectDescriptor_var& oDescriptor, unsigned char iFlag = 1,
                                 void* iProxySpecification = nullptr, void* iFunction = nullptr);
};
