// The notification channel of an applicative view: wired, before its first delivery, to the view
// or MBD view under which its representation is instantiated.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNApplicativeViewModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNApplicativeViewModelEvents)
 public:
  QorVynExtIVYNApplicativeViewModelEvents();
  ~QorVynExtIVYNApplicativeViewModelEvents() override;

  /// Calls ConnectTo of the father's channel with this one, when the representation has exactly one
  /// instance and its father is a view or an MBD view; a failed check leaves it unconnected.
  void AutoConnect() override;
};
