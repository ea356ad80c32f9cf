// The private 3D background context of views and instances, scripted by a test: the background it
// gives, the answer of the 3D matrix and of the position reference, and what the state changes
// (activate, deactivate, hide, show, connect, disconnect) answer. An unscripted operation answers
// as a stub does. For tests that need a background of their own making or a context that fails;
// the library's contexts serve every other test.
//
//   VynScriptedBackgroundContext context({"PCCMemVYNViewInstance"});
//   context.script.background = [&](QorBaseUnknown*, int) { return myBackground; };
//   context.script.call = [&](const char* iCall, QorBaseUnknown*) { calls.push_back(iCall); return S_OK; };
#pragma once

#include "VynDoubles.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include <functional>

struct VynBackgroundContextScript {
  /// The background of the object, asked with iForce; none when unset.
  std::function<QorBaseUnknown_var(QorBaseUnknown* iObject, int iForce)> background;
  /// Each context keeps the first background it is given and gives it from then on.
  bool keepsBackground = false;
  /// Whether the context gives a background at all when asked so (kept or not); always when unset.
  std::function<bool(QorBaseUnknown* iObject, int iForce)> givesBackground;
  /// The answer of the 3D matrix of the object (the matrix left as it is); S_OK when unset.
  std::function<HRESULT(QorBaseUnknown* iObject)> matrix;
  /// The identifier of the reference that positions the object; E_NOTIMPL when unset.
  std::function<HRESULT(QorBaseUnknown* iObject, QorIAdpPLMIdentificator_var& oId)> positionReference;
  /// Told "activate", "deactivate", "hide", "show", "connect" or "disconnect" with the object, and
  /// gives the answer; E_NOTIMPL when unset.
  std::function<HRESULT(const char* iCall, QorBaseUnknown* iObject)> call;
  /// The view instance and the context object are the object itself (none otherwise).
  bool answersItself = false;
};

class VynBackgroundContextDouble : public QorIVynViewAssocPlane3DBackgroundContextPriv {
  QOR_DECLARE_CLASS(VynBackgroundContextDouble)
 public:
  HRESULT ActivateVisuBackground() override { return Told("activate"); }
  QorBaseUnknown_var GetVisuBackground(int iForce) override;
  HRESULT DeactivateVisuBackground() override { return Told("deactivate"); }
  HRESULT HideVisuBackground() override { return Told("hide"); }
  HRESULT ShowVisuBackground() override { return Told("show"); }
  HRESULT GetViewPositionReferenceId(QorIAdpPLMIdentificator_var& oId) override;
  HRESULT GetView3DMatrix(QorMathTransformation& oMatrix) override;
  QorVynMakeup GetViewInstanceMakeup() override { return QorVynMakeup(); }
  HRESULT ConnectListeners() override { return Told("connect"); }
  HRESULT DisconnectListeners() override { return Told("disconnect"); }
  QorBaseUnknown_var GetViewInstance() override { return Itself(); }
  QorBaseUnknown_var GetCoreViewFeature() override { return nullptr; }
  QorBaseUnknown_var GetContextObject() override { return Itself(); }
  HRESULT GetBackground3DTransformation(QorMathTransformation&) override { return E_NOTIMPL; }

  /// The script the doubles follow; null while no scripted context lives.
  static VynBackgroundContextScript*& Script();

 private:
  HRESULT Told(const char* iCall);
  QorBaseUnknown_var Itself();
  QorBaseUnknown_var m_kept;
};

using VynScriptedBackgroundContext =
    VynScripted<QorIVynViewAssocPlane3DBackgroundContextPriv, VynBackgroundContextDouble, VynBackgroundContextScript>;
