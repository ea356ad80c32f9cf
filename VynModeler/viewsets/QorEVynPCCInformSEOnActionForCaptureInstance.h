// What a capture instance does when the PLM client core tells it of an action: a deleted instance
// leaves the group captures of its sheet, and both actions are reported to the PLM event log.
#pragma once

#include "QorPLMClientCoreInformSEOnActionAdaptor.h"

/// Answers `QorIPLMClientCoreInformSEOnAction` on capture instances through a tie; every operation
/// but the two below keeps the platform adaptor's answer. Stateless.
class QorEVynPCCInformSEOnActionForCaptureInstance : public QorPLMClientCoreInformSEOnActionAdaptor {
  QOR_DECLARE_CLASS(QorEVynPCCInformSEOnActionForCaptureInstance)
 public:
  QorEVynPCCInformSEOnActionForCaptureInstance();
  ~QorEVynPCCInformSEOnActionForCaptureInstance() override;

  /// Takes the instance out of every group capture of its father sheet that holds it, then reports
  /// the deletion (action 2, flag 1) with the father, the instance and its event entity type. A
  /// failure while leaving the groups reports nothing; groups already left stay left.
  HRESULT OnDeleteAction() override;
  /// Reports the action (action 8) on the instance.
  HRESULT OnEntityAction() override;

  /// The PLM event entity type of a PLM entity kind code: 0 -> 1, 1 -> 3, 2 -> 2, 3 -> 4, others 0.
  static int EventEntityType(int iEntityKindCode);
};
