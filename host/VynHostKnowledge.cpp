/*
 * Creates modeler objects from type names through two instantiation delegates, then adds a
 * function package to the type dictionary and evaluates one of its functions. The first half runs
 * as a chain: the layout is parent to the sheet, the sheet to the view and the annotation set to
 * the capture, so the order of the calls matters. The second half builds a small view object that
 * hands out three annotations and checks that the function's list argument comes back with three
 * elements. Both halves work in one PLM session and add to a single failure count, which is the
 * answer.
 */
#include "VynHostKnowledge.h"
#include "VynHostSection.h"

#include "integration/QorVynKBEDelegateInstanciation.h"
#include "integration/QorVynPackage.h"

#include "QorDrwStandardRep.h"
#include "QorHvlFunctions.h"
#include "QorIAnnBaseFactory.h"
#include "QorITypeDictionary.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorPLMSession.h"
#include "QorZebKBENewAttributes.h"
#include "VynModelerDefinitions.h"

#include <string>

namespace {

// An authored view holding three annotations, and the view that lists it.
class VynHostAnnotations : public QorIAnnSet {
  QOR_DECLARE_CLASS(VynHostAnnotations)
 public:
  // Adds to the caller's list and does not empty it first.
  HRESULT ListAnnotations(QorListValQorBaseUnknown_var& oAnnotations) override {
    oAnnotations.Append(annotations);
    return S_OK;
  }
  QorListValQorBaseUnknown_var annotations;
};

// Both ways of asking for an authored view lead to the same authView, which has to be set from
// outside before the object is used. The list of plain views is empty on purpose of the interface
// alone.
class VynHostAnnotatedView : public QorIVynAuthViewsContainer {
  QOR_DECLARE_CLASS(VynHostAnnotatedView)
 public:
  QorListValQorBaseUnknown_var ListAuthViews() override {
    QorListValQorBaseUnknown_var views;
    views.Append(authView);
    return views;
  }
  QorBaseUnknown_var GetAuthView() override { return authView; }
  QorListValQorBaseUnknown_var ListViews() override { return QorListValQorBaseUnknown_var(); }
  QorBaseUnknown_var authView;
};

}  // namespace

// The macros stand at global scope, between two unnamed namespaces; the classes are still visible
// here because both belong to the same source file.
QOR_IMPLEMENT_CLASS(VynHostAnnotations, TypeOfClass_Implementation, QorIAnnSet, "QorNull")
QOR_IMPLEMENT_CLASS(VynHostAnnotatedView, TypeOfClass_Implementation, QorIVynAuthViewsContainer, "QorNull")

namespace {

// Hands back two views of one new object: the handle, which owns it, and the raw pointer, through
// which the caller reaches members the interface lacks, such as annotations or authView. Release
// drops the reference from new after the handle has taken its own, so the raw pointer is good as
// long as a handle lives.
template <class C, class I>
QorHandle<I> Make(C*& oObject) {
  oObject = new C;
  QorHandle<I> handle(oObject);
  oObject->Release();
  return handle;
}

// The word printed comes from the result and the mark from iExpected, so a call that succeeds but
// hands back no object prints "S_OK  << unexpected". The answer, 0 or 1, is made for adding to the
// failure count.
int Step(std::ostream& out, const char* iWhat, HRESULT iResult, bool iExpected) {
  out << "  " << iWhat << ": " << (SUCCEEDED(iResult) ? "S_OK" : "failed") << (iExpected ? "" : "  << unexpected")
      << "\n";
  return iExpected ? 0 : 1;
}

}  // namespace

int VynHostRunKnowledge(std::ostream& out) {
  int failures = 0;
  // Stands outside the block below, so the objects made there are let go while the session is
  // still alive.
  QorPLMSession session;
  {
    QorVynKBEDelegateInstanciation* raw = nullptr;
    QorIDelegateInstanciation_var delegate = Make<QorVynKBEDelegateInstanciation, QorIDelegateInstanciation>(raw);
    QorVYNTOQKBEDelegateInstanciation* rawAnnotations = nullptr;
    QorIDelegateInstanciation_var annotations =
        Make<QorVYNTOQKBEDelegateInstanciation, QorIDelegateInstanciation>(rawAnnotations);
    // One context serves the layout, the sheet, the view and the symbol library, so the arguments
    // set here are present in all four calls.
    QorInstanciationContext context;
    QorIInstance_var proxy = QorKBEInstance::Make("Proxy", nullptr);
    context.SetProxy(proxy);
    // The sheet is made in a standard with a sheet style of it and an orientation, as a knowledge
    // script gives them; the view made on it takes the sheet's runtime standard.
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, "ISO");
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETSTYLE, "ISO A4 Landscape");
    context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, "Landscape");

    QorIHvlObject_var layout, sheetInstance, viewInstance, set, captureInstance;
    HRESULT hr = delegate->Instanciate(nullptr, "Layout 1", "VYNLayout", layout, &context);
    failures += Step(out, "layout", hr, SUCCEEDED(hr) && layout);
    hr = delegate->Instanciate(layout, "S1", "VYNSheet", sheetInstance, &context);
    failures += Step(out, "sheet \"S1\" under the layout", hr, SUCCEEDED(hr) && sheetInstance);
    QorIVynSheetInstance_var typedInstance(sheetInstance);
    if (typedInstance) out << "    handed back: the sheet instance\n";
    // The delegate answers the placed instance, but the view must be created under the sheet, so
    // the instance is followed to its sheet first.
    QorBaseUnknown_var sheet = typedInstance ? QorBaseUnknown_var(typedInstance->GetSheet()) : QorBaseUnknown_var();
    if (QorIHvlObject_var named(sheet); named) out << "    its sheet is named \"" << named->GetName().str() << "\"\n";
    hr = delegate->Instanciate(QorIHvlObject_var(sheet), "Front", "VYNView", viewInstance, &context);
    failures += Step(out, "view on the sheet", hr, SUCCEEDED(hr) && viewInstance);
    QorIHvlObject_var library;
    hr = delegate->Instanciate(nullptr, "Symbols", "VYNCatalog", library, &context);
    // Success alone is not enough: the object must also answer the symbol reference set interface.
    failures += Step(out, "symbol library", hr, SUCCEEDED(hr) && QorIVynSymbolReferenceSet_var(library));

    QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference", "Product.1");
    // A second context keeps the sheet style and orientation away from the annotation set and its
    // capture.
    QorInstanciationContext setContext;
    setContext.SetProxy(proxy);
    setContext.SetObjectArgument(VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName(), product);
    // The set takes its drafting standard from a standard representation, as the knowledge language
    // hands it over; its captures are made in that standard.
    QorBaseUnknown_var standardRep = QorDrwStandardRep::Create(session, "ISO");
    setContext.SetObjectArgument(QorZebKBENewAttributes::ZEB_STANDARDREP, standardRep);
    hr = annotations->Instanciate(nullptr, "Annotations", "VYNAnnotationSet", set, &setContext);
    failures += Step(out, "annotation set on a product", hr, SUCCEEDED(hr) && set);
    hr = annotations->Instanciate(set, "Capture 1", "VYNCapture", captureInstance, &setContext);
    failures += Step(out, "capture in the annotation set", hr, SUCCEEDED(hr) && captureInstance);
  }

  QorVynPackage* rawPackage = nullptr;
  // The package has to be added before the dictionary is asked for its prerequisites and
  // functions.
  QorIAddTypeLibrary_var package = Make<QorVynPackage, QorIAddTypeLibrary>(rawPackage);
  package->Add();
  out << "  \"VynFunctionPackage\" after";
  for (const std::string& p : QorKBETypeDictionary::Prerequisites("VynFunctionPackage")) out << " \"" << p << "\"";
  out << ":\n";
  QorListValQorBaseUnknown_var functions = QorKBETypeDictionary::Functions("VynFunctionPackage");
  QorIHvlFunction_var annotationsFunction;
  for (const QorBaseUnknown_var& f : functions) {
    QorIHvlFunction_var function(f);
    if (!function) continue;
    out << "    " << function->GetName().str() << "(";
    // Empty before the first argument and ", " from then on, so an argument that is skipped leaves
    // no stray comma.
    const char* separator = "";
    for (const QorBaseUnknown_var& a : function->ListArguments()) {
      QorIHvlArgument_var argument(a);
      if (!argument) continue;
      out << separator << argument->GetName().str() << ": "
          << (argument->GetType() ? argument->GetType()->Name().str() : std::string("?"))
          << (argument->GetDirection() == 2 ? " out" : " in");
      separator = ", ";
    }
    out << ")\n";
    // Kept for the evaluation below, which is passed over when the package lists no function of
    // this name.
    if (function->GetName() == "GetViewAnnotations") annotationsFunction = function;
  }
  // Tied to the package's content: adding or removing a function there needs this number changed.
  // It counts list entries, including any the loop skipped.
  failures += functions.Size() == 6 ? 0 : 1;

  if (annotationsFunction) {
    VynHostAnnotations* set = nullptr;
    QorIAnnSet_var authView = Make<VynHostAnnotations, QorIAnnSet>(set);
    // Plain text values serve as annotations, since the check below looks at how many come back.
    for (const char* name : {"Text.1", "Table.1", "Label.1"}) set->annotations.Append(QorKBEValue::MakeText(name));
    VynHostAnnotatedView* view = nullptr;
    QorIVynAuthViewsContainer_var context = Make<VynHostAnnotatedView, QorIVynAuthViewsContainer>(view);
    view->authView = authView;
    QorIHvlParmFactory_var parameters = QorHvlGlobalFunctions::GetVolatileFactory();
    QorListValQorBaseUnknown_var arguments;
    // The order of the two arguments matters: the context goes first and the list second, and the
    // list is fetched again by that position.
    arguments.Append(parameters->CreateObject("ContextObj", context));
    arguments.Append(parameters->CreateObject("ListAnnotations", nullptr));
    QorIHvlParm_var result = parameters->CreateObject("Result", nullptr);
    QorHvlEvalContext evaluation;
    annotationsFunction->Evaluate(arguments, result, &evaluation);
    // Lists count from 1, so index 2 is "ListAnnotations", created without a value and read here
    // after the evaluation.
    QorIHvlParm_var out2(arguments[2]);
    QorIValue_var listValue = out2 ? out2->GetValue() : QorIValue_var();
    // The list sits inside the argument as an object value. A gap anywhere in the chain from
    // argument to value to object leaves this handle empty, which prints no elements and counts as
    // a failure.
    QorIHvlListParm_var list(listValue ? listValue->AsObject() : QorBaseUnknown_var());
    out << "  GetViewAnnotations on a view with three annotations: result "
        << (result->GetValue() ? result->GetValue()->AsString().str() : std::string("unvalued")) << ", \""
        << "ListAnnotations\" holds";
    for (int i = 1; list && i <= list->Size(); ++i) {
      QorIValue_var element(list->GetElement(i));
      out << " " << i << ":" << (element ? element->AsString().str() : std::string("?"));
    }
    out << "\n";
    // The condition covers the whole test, so both an absent list and a size other than 3 add one
    // failure; the elements' texts are printed but not compared.
    failures += list && list->Size() == 3 ? 0 : 1;
  }
  return failures;
}

VYN_HOST_SECTION(90, "Knowledge and authoring",
                 "Objects made through the knowledge language's creation delegates, and its function package.",
                 VynHostRunKnowledge)
