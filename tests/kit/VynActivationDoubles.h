// Doubles of the platform's side of activations and updates: update-status atoms, the activation of
// components that are not the library's, the objects that lie on a support plane, the standard of an
// element, and observers of clippings and of view positionings that take no notice of what they are
// told. The scripted ones answer on the late types given while their set lives; the doubles follow
// the script of the set made last.
//
//   QorBaseUnknown_var held;
//   VynStatusAtom* atom = VynStatusAtom::New(held, "Atom.1");
//   atom->needs = true;
//   VynScriptedStatusAtom atoms({"PCCMemVYNAnnotationSet"});
//   VynScriptedComponentActivation activation({"PCCMemVYNAnnotationSet"});
//   activation.script.result = E_FAIL;
//   VynScriptedObjectsOnPlane objects({"PCCMemVYNAnnotationSet"});
//   objects.script.objects = [&](QorBaseUnknown*, const QorBaseUnknown_var&) { return onPlane; };
//   auto observer = VynKit::Double<QorIWxnClippingObserver, VynClippingObserverDouble>("VynViewRoot");
#pragma once

#include "QorIRyxElementWithStandard.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorIWxnClippingObserver.h"
#include "QorIZebComponentActivation.h"
#include "QorIZebObjectsOnSupportPlane.h"
#include "QorIZebUpdateStatusAtom.h"
#include "VynDoubles.h"
#include "VynInterfaceStubs.h"

#include <functional>
#include <string>

/// An update-status atom of its own, labelled. NeedsUpdate answers `needs`; an update clears it when
/// `satisfiedByUpdate`, then hands `refreshed` (when set) to the notification manager last given,
/// keeping the manager's answer in `added`, and counting the answers other than S_OK in `refused`.
/// Traced, it records "NeedsUpdate(<label>, <flag>)", "ApplyUpdate(<label>, <flag>)" and
/// "SetNotifManager(<label>, <manager>)" as "trace".
class VynStatusAtom : public QorIZebUpdateStatusAtom {
  QOR_DECLARE_CLASS(VynStatusAtom)
 public:
  /// A new atom; the handle holds it, the pointer is lent.
  static VynStatusAtom* New(QorBaseUnknown_var& oHeld, const std::string& iLabel, bool iNeeds = false);

  bool NeedsUpdate(unsigned char iFlag) override;
  HRESULT ApplyUpdate(unsigned char iFlag) override;
  HRESULT QueryUpdateInfo(void*) override { return S_OK; }
  HRESULT SetNotifManager(QorBaseUnknown* iManager) override;

  bool needs = false;
  bool satisfiedByUpdate = false;
  bool traced = false;
  int asked = 0;
  int applied = 0;
  QorBaseUnknown_WR refreshed;
  HRESULT added = E_UNEXPECTED;  // no manager offered yet
  int refused = 0;
  QorBaseUnknown_WR manager;
  /// Called at the end of each update.
  std::function<void(VynStatusAtom&)> onApply;
};

/// What the atoms standing in on late types answer: whether an update is needed (recorded as
/// "trace" "NeedsUpdate(<component>, <flag>)" when traced).
struct VynStatusAtomScript {
  bool needs = false;
  bool traced = true;
};

class VynStatusAtomDouble : public QorIZebUpdateStatusAtom {
  QOR_DECLARE_CLASS(VynStatusAtomDouble)
 public:
  bool NeedsUpdate(unsigned char iFlag) override;
  HRESULT ApplyUpdate(unsigned char) override { return S_OK; }
  HRESULT QueryUpdateInfo(void*) override { return S_OK; }
  HRESULT SetNotifManager(QorBaseUnknown*) override { return S_OK; }

  static VynStatusAtomScript*& Script();
};
using VynScriptedStatusAtom = VynScripted<QorIZebUpdateStatusAtom, VynStatusAtomDouble, VynStatusAtomScript>;

/// What the activation of a component answers: each activation is recorded as "trace"
/// "ActivateComponent(<component>)", then the hook runs (when set) and `result` is answered.
struct VynComponentActivationScript {
  HRESULT result = S_OK;
  std::function<void(QorBaseUnknown* iComponent)> onActivate;
};

class VynComponentActivationDouble : public QorIZebComponentActivation {
  QOR_DECLARE_CLASS(VynComponentActivationDouble)
 public:
  HRESULT ActivateComponent() override;
  HRESULT DeactivateComponent() override { return S_OK; }

  static VynComponentActivationScript*& Script();
};
using VynScriptedComponentActivation =
    VynScripted<QorIZebComponentActivation, VynComponentActivationDouble, VynComponentActivationScript>;

/// The objects on a plane, as the hook gives them for the component asked and the plane (none when
/// unset); traced, each request is recorded as "trace" "ListObjectsOnSupportPlane(<component>, <plane>)".
struct VynObjectsOnPlaneScript {
  std::function<QorListValQorBaseUnknown_var(QorBaseUnknown* iComponent, const QorBaseUnknown_var& iPlane)> objects;
  bool traced = false;
};

class VynObjectsOnPlaneDouble : public QorIZebObjectsOnSupportPlane {
  QOR_DECLARE_CLASS(VynObjectsOnPlaneDouble)
 public:
  QorListValQorBaseUnknown_var ListObjectsOnSupportPlane(const QorBaseUnknown_var& iPlane) override;

  static VynObjectsOnPlaneScript*& Script();
};
using VynScriptedObjectsOnPlane =
    VynScripted<QorIZebObjectsOnSupportPlane, VynObjectsOnPlaneDouble, VynObjectsOnPlaneScript>;

/// The standard of an element, as the hook gives it (E_NOTIMPL and none when unset).
struct VynElementWithStandardScript {
  std::function<HRESULT(QorIRyxStandard** oStandard)> standard;
};

class VynElementWithStandardDouble : public QorIRyxElementWithStandard {
  QOR_DECLARE_CLASS(VynElementWithStandardDouble)
 public:
  HRESULT GetStandard(QorIRyxStandard** oStandard) override;

  static VynElementWithStandardScript*& Script();
};
using VynScriptedElementWithStandard =
    VynScripted<QorIRyxElementWithStandard, VynElementWithStandardDouble, VynElementWithStandardScript>;

/// An observer of clippings that takes no notice of what it is told (VynKit::Double on a late type).
class VynClippingObserverDouble : public QorIWxnClippingObserver {
  QOR_DECLARE_CLASS(VynClippingObserverDouble)
  VYN_STUB_OPERATIONS(QorIWxnClippingObserver)
};

/// An observer of view positionings that takes no notice of what it is told (VynKit::Double on a
/// late type).
class VynPositionObserverDouble : public QorIRyxViewPositioningObserver {
  QOR_DECLARE_CLASS(VynPositionObserverDouble)
  VYN_STUB_OPERATIONS(QorIRyxViewPositioningObserver)
};
