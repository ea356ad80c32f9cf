// Failure switches of the XML library, for tests (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorXMLTestSwitches {
 public:
  /// CreateQorIXMLDOMDocumentBuilder answers E_FAIL and no builder.
  static QorFailureSwitch CreateBuilder;
  /// QorIXMLDOMDocumentBuilder::write answers E_FAIL and writes nothing.
  static QorFailureSwitch Write;
};
