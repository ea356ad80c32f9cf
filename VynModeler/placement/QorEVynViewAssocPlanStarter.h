// The registry of the 3D background contexts that follow an applicative starter (associative-plane
// starters, linked view sets and main-view links): registering a context activates its view
// background, unregistering deactivates it, and a change of the starter's component state shows,
// hides or deactivates every registered background.
#pragma once

#include "interfaces/QorIVynAppliStarter.h"

#include "QorOmxBaseVector.h"

class QorEVynViewAssocPlanStarter : public QorIVynAppliStarter {
  QOR_DECLARE_CLASS(QorEVynViewAssocPlanStarter)
 public:
  QorEVynViewAssocPlanStarter();
  /// Deactivates every registered background, as component state 2 does.
  ~QorEVynViewAssocPlanStarter() override;

  /// S_OK registered and its background activated; S_FALSE already registered; E_UNEXPECTED after a
  /// check (null, no 3D background context, no private side, activation refused: not registered).
  HRESULT RegisterContext(const QorBaseUnknown_var& iContext) override;
  /// S_OK unregistered and deactivated; S_FALSE not registered; E_UNEXPECTED after a check.
  HRESULT UnregisterContext(const QorBaseUnknown_var& iContext) override;
  bool IsContextRegistered(const QorBaseUnknown_var& iObject) override;

  /// Target state 1 shows every background, 0 hides those whose hide/show mode is FALSE, 2
  /// deactivates them all and empties the registry (last registered first). Always S_OK.
  HRESULT ChangeComponentState(int iFromState, int iToState, const void* iContext = nullptr) override;

 private:
  void DeactivateAll();
  QorOmxBaseVector m_contexts;
};
