// The annotation set an MBD view (or an instance of it) belongs to, as the MBD view's root feature
// answers it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAnnotationSetFeatAccess.h"

class ExportedByVynModeler QorEMBDViewVynAnnotationSetFeatAccess : public QorIVynAnnotationSetFeatAccess {
  QOR_DECLARE_CLASS(QorEMBDViewVynAnnotationSetFeatAccess)
 public:
  QorEMBDViewVynAnnotationSetFeatAccess();
  ~QorEMBDViewVynAnnotationSetFeatAccess() override;

  /// The root feature's answer; E_UNEXPECTED (after a check) when the way to it breaks.
  HRESULT GetAnnotationSet(QorIVynAnnotationSet_var& oAnnotationSet) override;
};
