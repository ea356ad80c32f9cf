// The data version of an annotation set as the drawing infrastructure reads it: 2 when every capture
// of the set that tells its version is at 2, else 1.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebVersion.h"

class ExportedByVynModeler QorEVynAnnotationSetZebVersion : public QorIZebVersion {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetZebVersion)
 public:
  QorEVynAnnotationSetZebVersion();
  ~QorEVynAnnotationSetZebVersion() override;

  /// 2 for a set without captures; a capture without QorIZebVersion is skipped after a check; the
  /// first capture whose version is not 2 makes it 1. E_UNEXPECTED ("NULL handler") when the set
  /// does not answer QorIVynAnnotationSet.
  HRESULT GetVersion(int& oVersion) override;
};
