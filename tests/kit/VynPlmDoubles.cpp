#include "VynPlmDoubles.h"

#include "QorOmbLifeCycleRootsBag.h"

QOR_IMPLEMENT_CLASS(VynAnnotatedProductDouble, TypeOfClass_StatelessExtension, QorIVynAnnotatedProductAccess,
                    "QorVynTestNone")

namespace {
HRESULT Give(const QorBaseUnknown_WR& iProduct, HRESULT iResult, QorBaseUnknown_var& oProduct,
             QorOmbLifeCycleRootsBag& ioBag) {
  oProduct = QorBaseUnknown_var();
  if (FAILED(iResult)) return iResult;
  oProduct = iProduct.Get();
  if (!oProduct) return S_FALSE;
  ioBag.InsertRoot(oProduct);
  return S_OK;
}
}  // namespace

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
