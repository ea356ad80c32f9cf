/*
 * Answers the annotated-product access and the navigation of an instance from scripts that a test
 * fills in. Each double reaches its script through one static pointer, read again at each call, so
 * a change to the script shows at once. Without a script, the product access finds no product and
 * the navigation fails.
 */
#include "VynPlmDoubles.h"

#include "QorIPLMNavReference.h"
#include "QorIVynPLMInstance.h"
#include "QorOmbLifeCycleRootsBag.h"

QOR_IMPLEMENT_CLASS(VynAnnotatedProductDouble, TypeOfClass_StatelessExtension, QorIVynAnnotatedProductAccess,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynNavInstanceDouble, TypeOfClass_StatelessExtension, QorIPLMNavInstance, "QorVynTestNone")

namespace {
HRESULT Give(const QorBaseUnknown_WR& iProduct, HRESULT iResult, QorBaseUnknown_var& oProduct,
             QorOmbLifeCycleRootsBag& ioBag) {
  // The output is emptied first, so neither a failure nor S_FALSE leaves an old product in it. Any
  // success code in iResult ends as S_OK with a product, which becomes a root of the bag, or as
  // S_FALSE without one.
  oProduct = QorBaseUnknown_var();
  if (FAILED(iResult)) return iResult;
  oProduct = iProduct.Get();
  if (!oProduct) return S_FALSE;
  ioBag.InsertRoot(oProduct);
  return S_OK;
}
}  // namespace

// Returned by reference, so the same function serves to read the pointer and to set it.
VynAnnotatedProductScript*& VynAnnotatedProductDouble::Script() {
  static VynAnnotatedProductScript* s_script = nullptr;
  return s_script;
}

HRESULT VynAnnotatedProductDouble::GetAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) {
  static const VynAnnotatedProductScript s_unscripted;
  const VynAnnotatedProductScript& script = Script() ? *Script() : s_unscripted;
  return Give(script.held, script.getResult, oProduct, ioBag);
}

HRESULT VynAnnotatedProductDouble::LoadAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) {
  static const VynAnnotatedProductScript s_unscripted;
  const VynAnnotatedProductScript& script = Script() ? *Script() : s_unscripted;
  return Give(script.loaded, script.loadResult, oProduct, ioBag);
}

VynNavInstanceScript*& VynNavInstanceDouble::Script() {
  static VynNavInstanceScript* s_script = nullptr;
  return s_script;
}

HRESULT VynNavInstanceDouble::GetAggregatingReference(QorIPLMNavReference** oFather) {
  if (!oFather) return E_INVALIDARG;
  *oFather = nullptr;
  VynNavInstanceScript* script = Script();
  // With aggregatingFails unset every read fails; once it is set, only the instances it answers
  // true for do.
  if (!script || !script->aggregatingFails || script->aggregatingFails(GetImpl())) return E_FAIL;
  QorIPLMNavReference_var navigation(QorIVynPLMInstance_var(GetImpl())->GetFather());
  *oFather = navigation.Get();
  // The local handle gives up its reference on return, so the caller needs one of its own and must
  // release it. A father without navigation gives S_OK with a null pointer.
  if (*oFather) (*oFather)->AddRef();
  return S_OK;
}

HRESULT VynNavInstanceDouble::GetInstantiatedReference(QorIPLMNavReference** oReference) {
  if (!oReference) return E_INVALIDARG;
  *oReference = nullptr;
  VynNavInstanceScript* script = Script();
  // Only the result is scripted: even with S_OK the reference stays null.
  return script ? script->instantiatedResult : E_FAIL;
}
