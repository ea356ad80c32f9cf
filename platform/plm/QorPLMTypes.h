// Plain types of the PLM client core: PLM core types, kinds of components, container descriptions.
#pragma once

#include "QorOMTypes.h"
#include "QorUnicodeString.h"

/// PLM core types. The children of a reference are listed by core type: 1 instances, 3 representation
/// instances, 4 connections. 0 and 2 are the types that `QorIVynPLMEntity` answers for references and
/// representation references themselves.
class QOR_OM_EXPORT QorPLMCoreType {
 public:
  static constexpr int Reference = 0;
  static constexpr int Instance = 1;
  static constexpr int RepReference = 2;
  static constexpr int RepInstance = 3;
  static constexpr int Connection = 4;
};

/// What a component is in the PLM graph. A foreign component lives in the session but is no modeler
/// entity: it answers none of the modeler's PLM interfaces.
enum class QorPLMKind : int {
  Foreign = 0,
  Reference = 1,
  Instance = 2,
  RepReference = 3,
  RepInstance = 4,
  Connection = 5,
};

/// The core library's description of a feature container: three texts, compared as a whole.
class QOR_OM_EXPORT VynFeatContInfo {
 public:
  VynFeatContInfo() = default;
  VynFeatContInfo(QorUnicodeString iType, QorUnicodeString iName, QorUnicodeString iUsage)
      : ContainerType(std::move(iType)), ContainerName(std::move(iName)), ContainerUsage(std::move(iUsage)) {}

  QorUnicodeString ContainerType;
  QorUnicodeString ContainerName;
  QorUnicodeString ContainerUsage;

  friend bool operator==(const VynFeatContInfo& a, const VynFeatContInfo& b) {
    return a.ContainerType == b.ContainerType && a.ContainerName == b.ContainerName &&
           a.ContainerUsage == b.ContainerUsage;
  }
  friend bool operator!=(const VynFeatContInfo& a, const VynFeatContInfo& b) { return !(a == b); }
};
