/*
 * Keeps a list, per component, of the interfaces it must not answer; the creation functions
 * generated by the header's macros consult it through ObjectAnswers. A missing list and an empty
 * one mean the same, so Restore can leave an emptied list in place.
 */
#include "QorWithholdingComponent.h"

#include <algorithm>

QorWithholdingComponent::~QorWithholdingComponent() = default;

void QorWithholdingComponent::Withhold(const IID& iIID) {
  if (!Answers(iIID)) return;
  if (!m_withheld) m_withheld = std::make_unique<std::vector<IID>>();
  m_withheld->push_back(iIID);
}

void QorWithholdingComponent::Restore(const IID& iIID) {
  if (m_withheld) m_withheld->erase(std::remove(m_withheld->begin(), m_withheld->end(), iIID), m_withheld->end());
}

bool QorWithholdingComponent::Answers(const IID& iIID) const {
  return !m_withheld || std::find(m_withheld->begin(), m_withheld->end(), iIID) == m_withheld->end();
}

bool QorWithholdingComponent::ObjectAnswers(QorBaseUnknown* iObject, const IID& iIID) {
  if (!iObject) return false;
  // An implementation object without this base makes the cast null and therefore counts as
  // answering everything.
  auto* component = dynamic_cast<QorWithholdingComponent*>(iObject->GetImpl());
  return !component || component->Answers(iIID);
}
