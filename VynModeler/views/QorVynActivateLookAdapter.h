// The activate look of an object: a one-byte flag kept by reference objects; an instance shows the
// flag of the reference it instantiates.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynActivateLook.h"

/// Base of the activate-look extensions. The flag lives in the extension: it lasts as long as the
/// object's extension and is not stored with the object (a reopened object starts with 0).
class ExportedByVynModeler QorVynActivateLookAdapter : public QorIVynActivateLook {
  QOR_DECLARE_CLASS(QorVynActivateLookAdapter)
 public:
  QorVynActivateLookAdapter();
  ~QorVynActivateLookAdapter() override;

  /// On an instance: sets the flag of its reference when that answers (else does nothing); on any
  /// other object: its own flag.
  void SetActivateLook(unsigned char iFlag) override;
  /// On an instance whose reference answers: the reference's flag; else the object's own flag.
  unsigned char GetActivateLook() override;

 private:
  /// The activate look of the reference an instance instantiates; null for a non-instance, or when
  /// the reference does not answer.
  QorIVynActivateLook_var ReferenceLook(bool& oIsInstance);

  unsigned char m_flag = 0;
};
