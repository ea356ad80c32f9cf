// Doubles of what the PLM side of a component answers, scripted by a test: the annotated-product
// access of an object the library gives none (a capture) or one that must fail. Each answers on the
// late types given while its scripted set lives; the doubles follow the script of the set made last.
//
//   VynScriptedAnnotatedProduct access({"PCCMemVYNCapture"});
//   access.script.held = product;
//   access.script.loaded = product;
#pragma once

#include "QorIVynAnnotatedProductAccess.h"
#include "VynDoubles.h"

/// What the annotated-product access answers. Getting gives the product held (inserted into the
/// bag), S_OK, or none, S_FALSE; loading likewise with the product loaded. A failing result is
/// answered as it is, with no product. Setting and removing are not implemented (E_NOTIMPL).
struct VynAnnotatedProductScript {
  QorBaseUnknown_WR held;
  HRESULT getResult = S_OK;
  QorBaseUnknown_WR loaded;
  HRESULT loadResult = S_OK;
};

class VynAnnotatedProductDouble : public QorIVynAnnotatedProductAccess {
  QOR_DECLARE_CLASS(VynAnnotatedProductDouble)
 public:
  HRESULT SetAnnotatedProduct(const QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) override;
  HRESULT RemoveAnnotatedProduct(const QorBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT LoadAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) override;

  static VynAnnotatedProductScript*& Script();
};
using VynScriptedAnnotatedProduct =
    VynScripted<QorIVynAnnotatedProductAccess, VynAnnotatedProductDouble, VynAnnotatedProductScript>;
