// The modeler's answer, for other libraries, to where an object's standard features live: the
// object's symbol-reference container, made when it has none.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStdLinkManager.h"

class ExportedByVynModeler QorVynStdLinkManagerVynModelerAdapter : public QorIVynStdLinkManager {
  QOR_DECLARE_CLASS(QorVynStdLinkManagerVynModelerAdapter)
 public:
  ~QorVynStdLinkManagerVynModelerAdapter() override;

  /// The symbol-reference container of the object extended (made when missing); null, after a
  /// failed check, when it cannot be had.
  QorIContainer_var GetVynStandardFeatCont() override;

 protected:
  QorVynStdLinkManagerVynModelerAdapter();
};
