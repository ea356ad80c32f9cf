// Tells a drawing object's standard listeners, then its authored view, that its standard changed.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStandardSwitchNotifier.h"

class ExportedByVynModeler QorEVynViewStandardSwitchNotifier : public QorIVynStandardSwitchNotifier {
  QOR_DECLARE_CLASS(QorEVynViewStandardSwitchNotifier)
 public:
  /// The authored view's answer; 1 when there is no authored view to tell.
  int NotifyStandardSwitch() override;
  /// The same without the object's own listeners, with the two arguments handed on.
  int NotifyStandardSwitchWith(void* iFirst, void* iSecond) override;

 private:
  QorIVynStandardSwitchNotifier_var AuthoredViewNotifier();
};
