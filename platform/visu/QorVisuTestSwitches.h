// Failure switches of the scene graph, for tests (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorVisuTestSwitches {
 public:
  /// Every CreateRep of a representation class answers null.
  static QorFailureSwitch CreateRep;
  /// QorVisManager::GetVisManager answers null.
  static QorFailureSwitch GetVisManager;
  /// QorVisManager::AttachTo answers E_FAIL and attaches nothing.
  static QorFailureSwitch AttachTo;
  /// QorVisManager::DetachFrom answers E_FAIL and detaches nothing.
  static QorFailureSwitch DetachFrom;
  /// `new QorPixelImage` gives null.
  static QorFailureSwitch PixelImageAllocation;
  /// createSupport answers null.
  static QorFailureSwitch CreateSupport;
  /// QorZebVisuToolbox::Add3DVisuObject and AddVisuObject answer E_FAIL and add nothing.
  static QorFailureSwitch AddVisuObject;
  /// QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport answers E_FAIL and changes nothing.
  static QorFailureSwitch ApplyThicknessAndLinetypesOnSupport;
  /// QorZebCurrentContextServices::PushObjectInContext / PopObjectInContext answer E_FAIL.
  static QorFailureSwitch PushObjectInContext;
  static QorFailureSwitch PopObjectInContext;

  static void ResetAll();
};
