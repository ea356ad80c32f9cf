// Failure switches of the BVK stand-in (see QorFailureSwitch): each makes the operation of its name
// fail (E_FAIL, nothing changed) or, for the two creations, answer null.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorZebBvkTestSwitches {
 public:
  static QorFailureSwitch CreateVynBvkView;
  static QorFailureSwitch CreateBvkVynTemplate;
  static QorFailureSwitch SetViewOptions;
  static QorFailureSwitch Set2DTransformation;
  static QorFailureSwitch SetTemplateType;
  static QorFailureSwitch SetTransformation;
  static QorFailureSwitch SetGraphicRep;
  static QorFailureSwitch SetName;
  static QorFailureSwitch StreamInto;
  static QorFailureSwitch WriteByteStream;
  static QorFailureSwitch GetFeatureUUID;

  static void ResetAll();
};
