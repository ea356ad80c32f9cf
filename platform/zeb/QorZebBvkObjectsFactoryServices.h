// The factory of BVK objects.
#pragma once

#include "QorIZebBvkTemplate.h"
#include "QorIZebBvkView.h"

class QOR_OM_EXPORT QorZebBvkObjectsFactoryServices {
 public:
  /// A new, empty BVK view (late type "QorZebBvkView"); S_OK, or E_FAIL and null while
  /// QorZebBvkTestSwitches::CreateVynBvkView is set or the allocation fails.
  static HRESULT CreateVynBvkView(QorIZebBvkView_var& oView);
  /// A new, empty BVK template (late type "QorZebBvkTemplate"); null while
  /// QorZebBvkTestSwitches::CreateBvkVynTemplate is set or the allocation fails.
  static QorIZebBvkTemplate_var CreateBvkVynTemplate();
};
