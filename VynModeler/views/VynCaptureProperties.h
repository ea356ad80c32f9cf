// The table of view types of captures: a view-type code and the text kept in "V_ViewType".
#pragma once

#include "frame/QorVynExport.h"

#include "QorUnicodeString.h"
#include "VynViewType.h"

class ExportedByVynModeler VynCaptureProperties {
 public:
  /// The text of a code; the empty text (after a check "Invalid args") for a code outside 1-12 and
  /// 16-20.
  static QorUnicodeString GetViewTypeName(const VynViewType& iCode);
  /// The code of a text, compared exactly; 12 (after a check "Internal error") for any other text.
  static VynViewType GetViewTypeFromName(const QorUnicodeString& iName);
};
