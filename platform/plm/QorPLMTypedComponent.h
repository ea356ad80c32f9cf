// A PLM component that is also a kind of its late type, as the platform's typed PLM objects are:
// `IsAKindOf("<late type>")` answers 1 (connections of a type are told apart by their type name).
#pragma once

#include "QorPLMComponent.h"

class QOR_OM_EXPORT QorPLMTypedComponent : public QorPLMComponent {
 public:
  QorPLMTypedComponent();
  ~QorPLMTypedComponent() override;
  int IsAKindOf(const char* iName) const override;

  /// A typed connection (core type 4) of the late type aggregated under the owner, made in the
  /// current session; null when the owner is null.
  static QorBaseUnknown_var CreateConnection(const char* iLateType, QorBaseUnknown* iOwner,
                                             const char* iLabel = nullptr);
};
