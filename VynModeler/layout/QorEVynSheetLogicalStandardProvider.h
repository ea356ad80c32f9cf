// The drafting standard of what is drawn on a sheet: the standard of the annotation set that the
// sheet's layout presents first.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynLogicalStandardProvider.h"

class ExportedByVynModeler QorEVynSheetLogicalStandardProvider : public QorIVynLogicalStandardProvider {
  QOR_DECLARE_CLASS(QorEVynSheetLogicalStandardProvider)
 public:
  QorEVynSheetLogicalStandardProvider();
  ~QorEVynSheetLogicalStandardProvider() override;

  /// The layout is the first father, in the order of the sheet's PLM instances, that is a layout; its
  /// first loaded presented component, when it is an annotation set, gives the standard. Null when
  /// the sheet is in no layout, the layout presents nothing or its first component is no
  /// annotation set (silently), or the layout has no presentation set ("NULL handler").
  QorIDrwStandard_var GetLogicalStandard() override;
};
