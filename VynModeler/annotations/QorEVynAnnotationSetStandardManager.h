// The standard manager of annotation sets: replaces the annotation set's single representation
// instance by an instance of the new standard representation.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStandardManager.h"

/// The replacement runs in the current PLM transaction under a components cleaner that holds what
/// the call made: a call that fails after the new representation instance exists takes that
/// instance away again, so the annotation set is left as it was.
class ExportedByVynModeler QorEVynAnnotationSetStandardManager : public QorIVynStandardManager {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetStandardManager)
 public:
  /// S_OK; S_FALSE when the annotation set instantiates that representation already; E_FAIL when it
  /// has not exactly one representation instance; E_UNEXPECTED on a broken link. The flag is not used.
  HRESULT SetVynStandardRep(QorBaseUnknown* iStandardRep, bool iFlag) override;
};
