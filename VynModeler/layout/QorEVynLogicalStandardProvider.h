// The logical drafting standard of a capture or an MBD view: the standard of the annotation set
// that holds one of its instances.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynLogicalStandardProvider.h"

class ExportedByVynModeler QorEVynLogicalStandardProvider : public QorIVynLogicalStandardProvider {
  QOR_DECLARE_CLASS(QorEVynLogicalStandardProvider)
 public:
  QorEVynLogicalStandardProvider();
  ~QorEVynLogicalStandardProvider() override;

  /// The standard of the father of the first instance (in the reference's order of instances) that
  /// lies in an annotation set; null when no instance lies in one, or that annotation set tells no
  /// standard.
  QorIDrwStandard_var GetLogicalStandard() override;
};
