// Failure switches of the drafting stand-in (see QorFailureSwitch). Each fails the operation it is
// named after with E_FAIL.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorDrwTestSwitches {
 public:
  /// QorRyxStandardServices::GetSheetFormats: fails with no array.
  static QorFailureSwitch GetSheetFormats;
  /// QorAnnStandardServices::GetVersion.
  static QorFailureSwitch GetVersion;
  /// QorAnnStandardServices::GetAvailableSheetStyles: fails with no array.
  static QorFailureSwitch GetAvailableSheetStyles;
  /// QorIVynStandardRuntime::SetStandardInfo of a representation (nothing written).
  static QorFailureSwitch SetStandardInfo;
  /// QorPLMClientCore::GetCurrent: no transaction.
  static QorFailureSwitch GetCurrentTransaction;
  /// QorIPLMClientCoreTransaction::DeleteEntities (nothing deleted).
  static QorFailureSwitch DeleteEntities;
  /// QorIPLMClientCoreReference::InstantiateRepresentation: fails, nothing made.
  static QorFailureSwitch InstantiateRepresentation;
  /// QorIPLMClientCoreReference::InstantiateRepresentation: succeeds and gives nothing.
  static QorFailureSwitch InstantiateRepresentationNull;
  /// QorIAnnViewTextFactory::CreateViewText of a capture's core view feature (nothing made).
  static QorFailureSwitch CreateViewText;
  /// QorIVynActivateVisualization::SetActivation of annotation-set features and annotation sets (the
  /// visualisation stays as it was).
  static QorFailureSwitch SetActivation;

  static void ResetAll();
};
