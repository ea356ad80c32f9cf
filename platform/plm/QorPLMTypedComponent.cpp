// Typed PLM components.
#include "QorPLMTypedComponent.h"

#include "QorPLMSession.h"

QorPLMTypedComponent::QorPLMTypedComponent() = default;
QorPLMTypedComponent::~QorPLMTypedComponent() = default;

int QorPLMTypedComponent::IsAKindOf(const char* iName) const {
  if (iName && LateType() == iName) return 1;
  return QorPLMComponent::IsAKindOf(iName);
}

QorBaseUnknown_var QorPLMTypedComponent::CreateConnection(const char* iLateType, QorBaseUnknown* iOwner,
                                                          const char* iLabel) {
  if (!iOwner || !iLateType) return QorBaseUnknown_var();
  auto* component = new QorPLMTypedComponent;
  if (!component) return QorBaseUnknown_var();
  QorBaseUnknown_var connection = QorPLMSession::Current()->Adopt(component, QorPLMKind::Connection, iLateType, iLabel);
  QorPLMSession::Link(connection, nullptr, iOwner, QorPLMCoreType::Connection);
  return connection;
}
