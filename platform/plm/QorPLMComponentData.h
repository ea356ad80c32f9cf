// What an opening gave: the components opened, found by their PLM identifiers.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorListVal.h"

#include <string>
#include <vector>

/// The class identifier that asks a component data for the component itself.
extern QOR_OM_EXPORT const CLSID CLSID_QorBaseUnknown;

class QOR_OM_EXPORT QorPLMComponentData {
 public:
  QorPLMComponentData();
  ~QorPLMComponentData();
  QorPLMComponentData(const QorPLMComponentData&) = delete;
  QorPLMComponentData& operator=(const QorPLMComponentData&) = delete;

  /// The opened component of an identifier, as the object that answers the interface (the component
  /// itself for CLSID_QorBaseUnknown). E_INVALIDARG for a null identifier, E_FAIL when the identifier
  /// was not opened into this data or the switch QorAdpTestSwitches::GetComponent is set,
  /// E_NOINTERFACE when the component does not answer; the handle is null on failure.
  HRESULT GetComponent(const QorIAdpPLMIdentificator_var& iIdentifier, const CLSID& iInterface,
                       QorBaseUnknown_var& oComponent) const;
  /// The components opened, in the order they were opened.
  const QorListValQorBaseUnknown_var& Components() const { return m_components; }
  int Size() const { return m_components.Size(); }

  /// Kept by the opener: a component opened under its identifier text (once each).
  void Add(const std::string& iIdentifier, QorBaseUnknown* iComponent);
  void Clear();

 private:
  std::vector<std::string> m_identifiers;
  QorListValQorBaseUnknown_var m_components;
};
