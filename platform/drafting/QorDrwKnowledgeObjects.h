// The knowledge side of the modeler's PLM objects: their name as the knowledge language sets it
// (kept as the PLM attribute "V_Name"), and the making of basic standard representations from a
// knowledge instance whose attribute "Standard" names the standard.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorDrwKnowledgeTestSwitches {
 public:
  /// QorIHvlObject::SetName of the modeler's PLM objects (E_FAIL, the name unchanged).
  static QorFailureSwitch SetName;
};
