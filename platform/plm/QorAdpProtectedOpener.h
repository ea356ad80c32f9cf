// The PLM opener: brings identified objects from the database into the session, completed by its
// parameters and extended by loading rules, and keeps them loaded in a roots bag.
#pragma once

#include "QorIAdpErrorMonitor.h"
#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorPLMComponentData.h"

#include <vector>

/// The database is the current PLM session's components that are stored in it
/// (`QorPLMComponent::IsStoredInDatabase`); a component made in the session and never stored cannot
/// be opened, though it is in memory (`QorZebPLMComponentsToolbox::FindInSession` finds it).
///
/// `CompleteAndOpen` opens every element, then by the rules the children aggregated under it, then,
/// when the parameters complete instances, the reference of every opened instance. Each opened
/// component is marked loaded in session, inserted into the bag, kept in the component data and
/// handed to the open handlers of the libraries above (the core loads a reference's content there).
/// Each call is recorded (kind "open"): "CompleteAndOpen(<element labels>; <rules>; <parameters>)".
class QOR_OM_EXPORT QorAdpProtectedOpener {
 public:
  /// Parameters may be null (no completion); the monitor may be null and is not kept counted.
  QorAdpProtectedOpener(const QorIAdpProtectedCompletionParameters_var& iParameters, QorIAdpErrorMonitor* iMonitor);
  ~QorAdpProtectedOpener();
  QorAdpProtectedOpener(const QorAdpProtectedOpener&) = delete;
  QorAdpProtectedOpener& operator=(const QorAdpProtectedOpener&) = delete;

  /// Adds an element to open. E_INVALIDARG for a null identifier; E_FAIL when the switch
  /// QorAdpTestSwitches::AddElement is set.
  HRESULT AddElement(const QorIAdpPLMIdentificator_var& iIdentifier);
  /// Opens the elements. E_FAIL, with nothing opened, when there is no element, when an element is
  /// unknown or not stored in the database, or when the switch QorAdpTestSwitches::CompleteAndOpen is
  /// set; each error also goes to the monitor.
  HRESULT CompleteAndOpen(QorPLMComponentData& oData, QorOmbLifeCycleRootsBag& ioBag,
                          const QorOmbLoadingModeRuleSet& iRules);

  /// Called for every component opened, with the rules of the opening.
  using OpenHandler = void (*)(QorBaseUnknown* iOpened, const QorOmbLoadingModeRuleSet& iRules);
  /// Installed by a library above the client core when it loads (once each).
  static void AddOpenHandler(OpenHandler iHandler);

 private:
  void Report(const std::string& iMessage);

  QorIAdpProtectedCompletionParameters_var m_parameters;
  QorIAdpErrorMonitor* m_monitor;
  std::vector<QorIAdpPLMIdentificator_var> m_elements;
};
