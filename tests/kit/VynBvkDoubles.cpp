/*
 * Makes seven manager interfaces answer FillBvkView through one function. Building a
 * VynBvkManagers makes its script current, and AnswerOn attaches the double of one interface to a
 * late type. A call on that type reaches Fill, which picks the manager's entry in the current
 * script, notes the call, fills the view and answers. The doubles hold no state, so they follow
 * whichever set is current when called. Sets nest like a stack and must be destroyed in reverse
 * order of construction.
 */
#include "VynBvkDoubles.h"

#include "QorIZebBvkAnnotationsManager.h"
#include "QorIZebBvkPresentedAnnotationsManager.h"
#include "QorIZebBvkRoutesManager.h"
#include "QorIZebBvkSupportPlanesManager.h"
#include "QorIZebBvkSymbolsManager.h"
#include "QorIZebBvkTPSAnnotationsManager.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkWxnFiltersManager.h"
#include "QorOMRecorder.h"
#include "QorZebBvkObject.h"

// Gives a reference into the script, so changes made through it count for later calls. The last
// enumerator leaves the switch so that the function returns on every path.
VynBvkManagersScript::Manager& VynBvkManagersScript::Of(VynBvkManager iManager) {
  switch (iManager) {
    case VynBvkManager::Routes:
      return routes;
    case VynBvkManager::Symbols:
      return symbols;
    case VynBvkManager::Annotations:
      return annotations;
    case VynBvkManager::PresentedAnnotations:
      return presented;
    case VynBvkManager::WxnFilters:
      return filters;
    case VynBvkManager::SupportPlanes:
      return supportPlanes;
    case VynBvkManager::TPSAnnotations:
      break;
  }
  return tpsAnnotations;
}

VynBvkManagersScript*& VynBvkManagers::Current() {
  static VynBvkManagersScript* s_script = nullptr;
  return s_script;
}

// The former script is saved before this one replaces it. With set A and then set B, destroying B
// makes A's script current again, and destroying A restores null.
VynBvkManagers::VynBvkManagers() : m_previous(Current()) { Current() = &script; }

VynBvkManagers::~VynBvkManagers() {
  // The doubles go first, while this script is still current, so that they never answer from the
  // previous set's script.
  m_doubles.Clear();
  Current() = m_previous;
}

namespace {
/// The call of a manager of the current script; S_OK, and nothing noted, when no script is current.
HRESULT Fill(VynBvkManager iManager, QorBaseUnknown* iObject, QorIZebBvkView_var& ioView) {
  VynBvkManagersScript* script = VynBvkManagers::Current();
  if (!script) return S_OK;
  // Runs before the entry is read, so the hook can still change the content or result of this very
  // call.
  if (script->onAsk) script->onAsk(iManager);
  const VynBvkManagersScript::Manager& manager = script->Of(iManager);
  script->calls.push_back(manager.call);
  // Pushed together with the call, so equal indices in `calls` and `askedOn` match as long as
  // nothing else adds to `calls`.
  script->askedOn.push_back(QorOMRecorder::Label(iObject));
  script->lastView = ioView.Get();
  if (QorZebBvkObject* object = QorZebBvkObject::Of(ioView)) object->AddContent(manager.content);
  return manager.result;
}
}  // namespace

// Each interface needs a class of its own to be declared as its extension; only the name, the
// interface and the enumerator given to Fill differ.
#define VYN_BVK_MANAGER_DOUBLE(NAME, I, WHICH)                                                          \
  class NAME : public I {                                                                               \
    QOR_DECLARE_CLASS(NAME)                                                                             \
   public:                                                                                              \
    HRESULT FillBvkView(QorIZebBvkView_var& ioView) override { return Fill(WHICH, GetImpl(), ioView); } \
  };                                                                                                    \
  QOR_IMPLEMENT_CLASS(NAME, TypeOfClass_StatelessExtension, I, "QorVynTestNone")

VYN_BVK_MANAGER_DOUBLE(VynBvkRoutesDouble, QorIZebBvkRoutesManager, VynBvkManager::Routes)
VYN_BVK_MANAGER_DOUBLE(VynBvkSymbolsDouble, QorIZebBvkSymbolsManager, VynBvkManager::Symbols)
VYN_BVK_MANAGER_DOUBLE(VynBvkAnnotationsDouble, QorIZebBvkAnnotationsManager, VynBvkManager::Annotations)
VYN_BVK_MANAGER_DOUBLE(VynBvkPresentedDouble, QorIZebBvkPresentedAnnotationsManager,
                       VynBvkManager::PresentedAnnotations)
VYN_BVK_MANAGER_DOUBLE(VynBvkFiltersDouble, QorIZebBvkWxnFiltersManager, VynBvkManager::WxnFilters)
VYN_BVK_MANAGER_DOUBLE(VynBvkPlanesDouble, QorIZebBvkSupportPlanesManager, VynBvkManager::SupportPlanes)
VYN_BVK_MANAGER_DOUBLE(VynBvkTPSAnnotationsDouble, QorIZebBvkTPSAnnotationsManager, VynBvkManager::TPSAnnotations)

void VynBvkManagers::AnswerOn(VynBvkManager iManager, const char* iLateType) {
  // The interface and double are template arguments, fixed at compile time, so each enumerator
  // needs its own call.
  switch (iManager) {
    case VynBvkManager::Routes:
      return m_doubles.Add<QorIZebBvkRoutesManager, VynBvkRoutesDouble>(iLateType);
    case VynBvkManager::Symbols:
      return m_doubles.Add<QorIZebBvkSymbolsManager, VynBvkSymbolsDouble>(iLateType);
    case VynBvkManager::Annotations:
      return m_doubles.Add<QorIZebBvkAnnotationsManager, VynBvkAnnotationsDouble>(iLateType);
    case VynBvkManager::PresentedAnnotations:
      return m_doubles.Add<QorIZebBvkPresentedAnnotationsManager, VynBvkPresentedDouble>(iLateType);
    case VynBvkManager::WxnFilters:
      return m_doubles.Add<QorIZebBvkWxnFiltersManager, VynBvkFiltersDouble>(iLateType);
    case VynBvkManager::SupportPlanes:
      return m_doubles.Add<QorIZebBvkSupportPlanesManager, VynBvkPlanesDouble>(iLateType);
    case VynBvkManager::TPSAnnotations:
      return m_doubles.Add<QorIZebBvkTPSAnnotationsManager, VynBvkTPSAnnotationsDouble>(iLateType);
  }
}

namespace VynKit {
// Both go into the caller's set and do not depend on a current managers' script.
void AddBvkVisus(Doubles& ioSet, const char* iLateType) {
  AddVisu(ioSet, VynVisu::Bvk, iLateType);
  AddVisu(ioSet, VynVisu::Print, iLateType);
}
}  // namespace VynKit
