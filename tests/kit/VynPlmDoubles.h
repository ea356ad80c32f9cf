// Doubles of what the PLM side of a component answers, scripted by a test: the annotated-product
// access of an object the library gives none (a capture) or one that must fail, and a navigation of
// instances that fails. Each answers on the late types given while its scripted set lives; the
// doubles follow the script of the set made last.
//
//   VynScriptedAnnotatedProduct access({"PCCMemVYNCapture"});
//   access.script.held = product;
//   access.script.loaded = product;
//   VynScriptedNavInstance navigation({"PCCMemVYNSheetInstance"});  // every read fails
#pragma once

#include "QorIPLMNavInstance.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "VynDoubles.h"

#include <functional>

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

/// What the navigation of an instance answers. Its aggregating reference is the navigation of the
/// instance's PLM father, unless `aggregatingFails` says it fails for this instance (E_FAIL, none;
/// always when unset). Its instantiated reference answers `instantiatedResult`, with none.
struct VynNavInstanceScript {
  std::function<bool(QorBaseUnknown* iInstance)> aggregatingFails;
  HRESULT instantiatedResult = E_FAIL;
};

class VynNavInstanceDouble : public QorIPLMNavInstance {
  QOR_DECLARE_CLASS(VynNavInstanceDouble)
 public:
  HRESULT GetAggregatingReference(QorIPLMNavReference** oFather) override;
  HRESULT GetInstantiatedReference(QorIPLMNavReference** oReference) override;
  HRESULT QueryOccurrenceInfo(void*) override { return E_NOTIMPL; }
  HRESULT QueryPositionInfo(void*) override { return E_NOTIMPL; }

  static VynNavInstanceScript*& Script();
};
using VynScriptedNavInstance = VynScripted<QorIPLMNavInstance, VynNavInstanceDouble, VynNavInstanceScript>;
