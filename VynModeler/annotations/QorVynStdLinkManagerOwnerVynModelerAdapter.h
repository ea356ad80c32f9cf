// The modeler's answer, for other libraries, to which representation carries an object's standard
// links: the object itself.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStdLinkManagerOwner.h"

class ExportedByVynModeler QorVynStdLinkManagerOwnerVynModelerAdapter : public QorIVynStdLinkManagerOwner {
  QOR_DECLARE_CLASS(QorVynStdLinkManagerOwnerVynModelerAdapter)
 public:
  ~QorVynStdLinkManagerOwnerVynModelerAdapter() override;

  /// The object extended; null, after a failed check, when there is none.
  QorBaseUnknown_var GetRepWithVynStd() override;

 protected:
  QorVynStdLinkManagerOwnerVynModelerAdapter();
};
