/*
 * Answers the context's operations from the script current at each call, passing GetImpl() to its
 * hooks as the object asked. The one thing held per object is the kept background, which is why
 * this is a data extension.
 */
#include "VynBackgroundContextDouble.h"

QOR_IMPLEMENT_CLASS(VynBackgroundContextDouble, TypeOfClass_DataExtension, QorIVynViewAssocPlane3DBackgroundContextPriv,
                    "QorVynTestNone")

VynBackgroundContextScript*& VynBackgroundContextDouble::Script() {
  static VynBackgroundContextScript* s_script = nullptr;
  return s_script;
}

QorBaseUnknown_var VynBackgroundContextDouble::GetVisuBackground(int iForce) {
  VynBackgroundContextScript* script = Script();
  // The order matters: a refusal here hides a kept background without forgetting it. A kept one
  // then wins over the hook, whatever `iForce` is and even with no script left. An empty
  // background from the hook is not retained, so the next call asks again.
  if (script && script->givesBackground && !script->givesBackground(GetImpl(), iForce)) return nullptr;
  if (m_kept) return m_kept;
  if (!script || !script->background) return nullptr;
  QorBaseUnknown_var background = script->background(GetImpl(), iForce);
  if (script->keepsBackground) m_kept = background;
  return background;
}

HRESULT VynBackgroundContextDouble::GetViewPositionReferenceId(QorIAdpPLMIdentificator_var& oId) {
  VynBackgroundContextScript* script = Script();
  return script && script->positionReference ? script->positionReference(GetImpl(), oId) : E_NOTIMPL;
}

HRESULT VynBackgroundContextDouble::GetView3DMatrix(QorMathTransformation&) {
  VynBackgroundContextScript* script = Script();
  return script && script->matrix ? script->matrix(GetImpl()) : S_OK;
}

HRESULT VynBackgroundContextDouble::Told(const char* iCall) {
  VynBackgroundContextScript* script = Script();
  return script && script->call ? script->call(iCall, GetImpl()) : E_NOTIMPL;
}

QorBaseUnknown_var VynBackgroundContextDouble::Itself() {
  VynBackgroundContextScript* script = Script();
  return script && script->answersItself ? QorBaseUnknown_var(GetImpl()) : QorBaseUnknown_var();
}
