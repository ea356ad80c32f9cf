/*
 * Gives the doubles their behaviour. An atom made by VynStatusAtom::New carries its state in its
 * own fields, whereas the scripted extensions hold none and read a static script pointer at each
 * call, so a change of script shows at once on the components they stand on. A call goes from the
 * platform interface to the double, then to the script's hook or value, with GetImpl() naming the
 * component asked. With no script in place, each scripted double still gives a fixed answer.
 */
#include "VynActivationDoubles.h"

#include "QorIVynNotifManager.h"
#include "QorOMRecorder.h"

// An implementation is a component of its own, so its methods label `this`; the scripted
// extensions below label GetImpl(), the component they are attached to.
QOR_IMPLEMENT_CLASS(VynStatusAtom, TypeOfClass_Implementation, QorIZebUpdateStatusAtom, "QorNull")
QOR_IMPLEMENT_CLASS(VynStatusAtomDouble, TypeOfClass_StatelessExtension, QorIZebUpdateStatusAtom, "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynComponentActivationDouble, TypeOfClass_StatelessExtension, QorIZebComponentActivation,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynObjectsOnPlaneDouble, TypeOfClass_StatelessExtension, QorIZebObjectsOnSupportPlane,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynElementWithStandardDouble, TypeOfClass_StatelessExtension, QorIRyxElementWithStandard,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynClippingObserverDouble, TypeOfClass_StatelessExtension, QorIWxnClippingObserver,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynPositionObserverDouble, TypeOfClass_StatelessExtension, QorIRyxViewPositioningObserver,
                    "QorVynTestNone")

namespace {
std::string L(QorBaseUnknown* iObject) { return QorOMRecorder::Label(iObject); }
}  // namespace

// ---- atoms of their own ----------------------------------------------------------------------------

VynStatusAtom* VynStatusAtom::New(QorBaseUnknown_var& oHeld, const std::string& iLabel, bool iNeeds) {
  auto* atom = new VynStatusAtom;
  // The handle must take its reference before the Release below, or the count would reach zero and
  // the atom would be destroyed.
  oHeld = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(atom));
  atom->Release();  // the handle keeps the one reference
  QorOMRecorder::SetLabel(oHeld, iLabel);
  atom->needs = iNeeds;
  return atom;
}

// Counts the question even when untraced and leaves `needs` as it is, so asking twice gives the
// same answer. The flag does not affect the answer; std::to_string writes it as a number, so flag
// 2 on "Atom.1" records "NeedsUpdate(Atom.1, 2)".
bool VynStatusAtom::NeedsUpdate(unsigned char iFlag) {
  ++asked;
  if (traced) QorOMRecorder::Record("trace", "NeedsUpdate(" + L(this) + ", " + std::to_string(iFlag) + ")");
  return needs;
}

HRESULT VynStatusAtom::ApplyUpdate(unsigned char iFlag) {
  ++applied;
  if (traced) QorOMRecorder::Record("trace", "ApplyUpdate(" + L(this) + ", " + std::to_string(iFlag) + ")");
  if (satisfiedByUpdate) needs = false;
  // The hook runs once `needs` is settled and before the manager is read, so it can still change
  // `needs`, `refreshed` or `manager` for this same update.
  if (onApply) onApply(*this);
  QorIVynNotifManager_var given(manager.Get());
  // Without both a manager and an object, `added` keeps its former value, which is E_UNEXPECTED
  // until a first offer is made.
  if (given && !refreshed.IsNull()) {
    added = given->AddObjectToNotify(refreshed.Get());
    // The update itself still answers S_OK. Two updates answered S_OK then E_FAIL leave `added` at
    // E_FAIL and `refused` at 1; S_FALSE would count too, as the comparison is with S_OK.
    if (added != S_OK) ++refused;
  }
  return S_OK;
}

HRESULT VynStatusAtom::SetNotifManager(QorBaseUnknown* iManager) {
  if (traced) QorOMRecorder::Record("trace", "SetNotifManager(" + L(this) + ", " + L(iManager) + ")");
  // A null manager is traced but does not erase the one given before.
  if (iManager) manager = iManager->GetImpl();
  return S_OK;
}

// ---- atoms standing in on late types -------------------------------------------------------------

VynStatusAtomScript*& VynStatusAtomDouble::Script() {
  // Returned by reference so that callers can replace the pointer as well as read it. It starts
  // null, and each double class has a pointer of its own.
  static VynStatusAtomScript* s_script = nullptr;
  return s_script;
}

bool VynStatusAtomDouble::NeedsUpdate(unsigned char iFlag) {
  // Stands in when no script is set: its defaults answer false and still trace the question.
  static const VynStatusAtomScript s_unscripted;
  const VynStatusAtomScript& script = Script() ? *Script() : s_unscripted;
  if (script.traced) QorOMRecorder::Record("trace", "NeedsUpdate(" + L(GetImpl()) + ", " + std::to_string(iFlag) + ")");
  return script.needs;
}

// ---- activation ------------------------------------------------------------------------------------

VynComponentActivationScript*& VynComponentActivationDouble::Script() {
  static VynComponentActivationScript* s_script = nullptr;
  return s_script;
}

HRESULT VynComponentActivationDouble::ActivateComponent() {
  // Recorded before the script is looked at, so an activation leaves its trace even when
  // unscripted.
  QorOMRecorder::Record("trace", "ActivateComponent(" + L(GetImpl()) + ")");
  VynComponentActivationScript* script = Script();
  if (!script) return S_OK;
  if (script->onActivate) script->onActivate(GetImpl());
  // Read after the hook, which can therefore still change the answer of this activation. The
  // script must outlive the hook.
  return script->result;
}

// ---- objects on planes -----------------------------------------------------------------------------

VynObjectsOnPlaneScript*& VynObjectsOnPlaneDouble::Script() {
  static VynObjectsOnPlaneScript* s_script = nullptr;
  return s_script;
}

QorListValQorBaseUnknown_var VynObjectsOnPlaneDouble::ListObjectsOnSupportPlane(const QorBaseUnknown_var& iPlane) {
  VynObjectsOnPlaneScript* script = Script();
  if (!script) return QorListValQorBaseUnknown_var();
  if (script->traced)
    QorOMRecorder::Record("trace", "ListObjectsOnSupportPlane(" + L(GetImpl()) + ", " + L(iPlane) + ")");
  return script->objects ? script->objects(GetImpl(), iPlane) : QorListValQorBaseUnknown_var();
}

// ---- standards -------------------------------------------------------------------------------------

VynElementWithStandardScript*& VynElementWithStandardDouble::Script() {
  static VynElementWithStandardScript* s_script = nullptr;
  return s_script;
}

HRESULT VynElementWithStandardDouble::GetStandard(QorIRyxStandard** oStandard) {
  VynElementWithStandardScript* script = Script();
  // Without a hook `oStandard` is not written, so the caller's pointer keeps the value it had.
  return script && script->standard ? script->standard(oStandard) : E_NOTIMPL;
}
