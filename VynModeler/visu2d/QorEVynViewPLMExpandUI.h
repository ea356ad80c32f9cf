// The expand hooks of the PLM navigation for view instances: a view instance adds nothing.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIPLMNavExpandUI.h"

class ExportedByVynModeler QorEVynViewPLMExpandUI : public QorIPLMNavExpandUI {
  QOR_DECLARE_CLASS(QorEVynViewPLMExpandUI)
 public:
  QorEVynViewPLMExpandUI();
  ~QorEVynViewPLMExpandUI() override;

  /// 0, whatever the object.
  int CanExpand(QorBaseUnknown* iObject) override;
  /// 0; nothing is appended.
  int Expand(QorBaseUnknown* iObject, QorListValQorBaseUnknown_var& ioEntries) override;
};
