// Services of the modeler's core on feature containers met by the authoring toolboxes: cloning a
// feature into a container, and activating a view's feature container after its content changed
// (the container's core view feature becomes the core view feature among its members).
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorOsmCloningService {
 public:
  /// A copy of a core feature (its late type, role, owner object and view type) added to the
  /// container; null for a null or foreign feature or container, or under the switch
  /// QorCoreAuthoringTestSwitches::SimpleClone.
  static QorBaseUnknown_var SimpleClone(QorBaseUnknown* iFeature, QorBaseUnknown* iContainer);
};

class QOR_OM_EXPORT QorVynCoreFeatContServices {
 public:
  /// The container's core view feature (and authored view) become its first member of the role
  /// "CoreViewFeature" (none when it has no such member). S_OK; E_INVALIDARG for an object that is
  /// no feature container; E_FAIL under QorCoreAuthoringTestSwitches::ActivateVynFeatContainer.
  static HRESULT ActivateVynFeatContainer(QorBaseUnknown* iContainer);
};

class QOR_OM_EXPORT QorCoreAuthoringTestSwitches {
 public:
  static QorFailureSwitch CreateCaptureAuxiliary;
  static QorFailureSwitch SimpleClone;
  static QorFailureSwitch ActivateVynFeatContainer;
};
