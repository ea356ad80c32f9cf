/*
 * Publishes annotation functions to the knowledge language and implements them. Add declares the
 * packages and registers each entry of a static table, which pairs a function name with its
 * evaluator and its argument list. When a function is evaluated, the evaluator turns the raw
 * arguments into parameters, reads them by position counted from 1, calls the annotation factory
 * or annotation set behind the context object, and writes the output argument and a True result.
 * Table and evaluators are tied only by these positions, so they must be changed together.
 */
#include "integration/QorVynPackage.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIAnnBaseFactory.h"
#include "QorISpecObject.h"
#include "QorITypeDictionary.h"
#include "QorIVynAuthViewsContainer.h"

#include <vector>

QOR_IMPLEMENT_CLASS(QorVynPackage, TypeOfClass_Implementation, QorIAddTypeLibrary, "QorNull")
VYN_REGISTER_BOA(QorIAddTypeLibrary, QorVynPackage)
VYN_REGISTER_CREATION_FUNCTION("QorVynPackage", QorVynPackage)

QorVynPackage::QorVynPackage() = default;
QorVynPackage::~QorVynPackage() = default;

namespace {
constexpr int kIn = 1;
constexpr int kOut = 2;
// One declared argument; its place in the function's list is the position under which the
// evaluator reads or writes it.
struct Argument {
  const char* name;
  int type;  // index into the types of Add
  int direction;
};
// The order must match the types array in Add, because these values index it: kReal is 2, and
// types[2] is the real type. A new kind needs an entry at the same place in both.
enum { kContext, kObject, kReal, kInteger, kString, kList };
struct Function {
  const char* name;
  QorHvlEvaluator evaluator;
  std::vector<Argument> arguments;
};

/// The functions of "VynFunctionPackage", with their arguments.
const std::vector<Function>& PackageFunctions() {
  // Built once, on the first call, and shared afterwards. The output argument stands last in each
  // list, and its position is the number the evaluator passes to Succeed: DrwTable is the eighth
  // argument of CreateAnnTable, which ends with Succeed(p, 8, ...).
  static const std::vector<Function> functions = {
      {"InstantiateAnnTemplate",
       &QorJovVynFunctions::InstantiateAnnTemplate,
       {{"ContextObj", kContext, kIn},
        {"ReferenceObj", kObject, kIn},
        {"PosX", kReal, kIn},
        {"PosY", kReal, kIn},
        {"InstanceObj", kObject, kOut}}},
      {"InstantiateAnnLabelWithLink",
       &QorJovVynFunctions::InstantiateAnnLabelWithLink,
       {{"ContextObj", kContext, kIn},
        {"ReferenceObj", kObject, kIn},
        {"PosX", kReal, kIn},
        {"PosY", kReal, kIn},
        {"InstanceObj", kObject, kOut}}},
      {"GetViewAnnotations",
       &QorJovVynFunctions::GetViewAnnotations,
       {{"ContextObj", kContext, kIn}, {"ListAnnotations", kList, kOut}}},
      {"CreateAnnText",
       &QorJovVynFunctions::CreateAnnText,
       {{"ContextObj", kContext, kIn},
        {"PosX", kReal, kIn},
        {"PosY", kReal, kIn},
        {"TextString", kString, kIn},
        {"DrwText", kObject, kOut}}},
      {"CreateAnnTable",
       &QorJovVynFunctions::CreateAnnTable,
       {{"ContextObj", kContext, kIn},
        {"PosX", kReal, kIn},
        {"PosY", kReal, kIn},
        {"NbRows", kInteger, kIn},
        {"NbColumns", kInteger, kIn},
        {"CellWidth", kReal, kIn},
        {"CellHeight", kReal, kIn},
        {"DrwTable", kObject, kOut}}},
      {"CreateAnnLabel",
       &QorJovVynFunctions::CreateAnnLabel,
       {{"ContextObj", kContext, kIn},
        {"ReferenceObj", kObject, kIn},
        {"PosX", kReal, kIn},
        {"PosY", kReal, kIn},
        {"DrwLabel", kObject, kOut}}},
  };
  return functions;
}
}  // namespace

// Declares both packages first, then looks up the types the arguments need. If the dictionary, one
// of the two looked-up types or the function factory is missing, it returns before any function is
// registered. Functions are added to "VynFunctionPackage" only.
void QorVynPackage::Add() {
  QorITypeDictionary_var dictionary = QorGlobalFunctions::GetTypeDictionary();
  if (VYN_NULL(dictionary, "NULL handler")) return;
  QorIParmDictionary_var parameters = QorHvlGlobalFunctions::GetParmDictionary();
  QorListVal<QorUnicodeString> prerequisites;
  prerequisites.Append(QorUnicodeString("DrwMasterPackage"));
  prerequisites.Append(QorUnicodeString("DrwPackage"));
  dictionary->DeclarePackage("VynPackage", prerequisites);
  dictionary->DeclarePackage("VynFunctionPackage", prerequisites);
  QorIType_var boolean = QorParmDictionary::BooleanType(), real = QorParmDictionary::RealType(),
               list = QorParmDictionary::ListType(), text = QorParmDictionary::StringType(),
               integer = QorParmDictionary::IntegerType();
  QorIType_var drwObject, vynView;
  dictionary->FindType("DrwObject", drwObject);
  if (VYN_NULL(drwObject, "NULL handler")) return;
  dictionary->FindTypeInPackage("VYNView", "VYNModeler03", vynView);
  if (VYN_NULL(vynView, "NULL handler")) return;
  QorIHvlFunctionFactory_var factory = QorHvlGlobalFunctions::GetFunctionFactory();
  if (VYN_NULL(factory, "NULL handler")) return;
  // Indexed by the enum kContext to kList, so the order here is fixed by it. A context argument is
  // therefore typed as a VYNView, any other object argument as a DrwObject.
  QorIType* types[] = {vynView, drwObject, real, integer, text, list};

  for (const Function& f : PackageFunctions()) {
    // Every function is declared with a boolean result, which is what Succeed sets; what a
    // function creates or finds travels through its output argument.
    QorIHvlFunction_var function = factory->CreateFunction(f.name, boolean, f.evaluator, nullptr, 2);
    if (VYN_NULL(function, "NULL handler")) return;
    for (const Argument& a : f.arguments) {
      // Arguments are added in table order, which gives them the positions the evaluators use.
      QorIHvlArgument_var argument = factory->CreateArgument(a.name, types[a.type], a.direction);
      if (argument) function->AddArgument(argument);
    }
    dictionary->AddFunction("VynFunctionPackage", function);
  }
}

// ---- evaluators ------------------------------------------------------------------------------------

namespace {

// The arguments as parameters; false after a check at the first that is none.
bool Parameters(const QorListValQorBaseUnknown_var& iArguments, std::vector<QorIHvlParm_var>& oParameters) {
  // Order is kept and nothing is skipped, so the argument at position n ends up at index n - 1. On
  // failure the vector may be partly filled, and the evaluators return without using it.
  for (const QorBaseUnknown_var& argument : iArguments) {
    QorIHvlParm_var parameter(argument);
    if (VYN_NULL(parameter, "NULL handler")) return false;
    oParameters.push_back(parameter);
  }
  return true;
}

// A value read from an argument; a missing value is a failed check, never a null use.
bool ReadValue(const std::vector<QorIHvlParm_var>& iParameters, int iIndex, QorIValue_var& oValue) {
  // Positions count from 1 as in the declaration, the vector from 0: for four parameters, 4 reads
  // element 3, while 0 and 5 are refused.
  if (VYN_FALSE(iIndex >= 1 && iIndex <= static_cast<int>(iParameters.size()), "")) return false;
  oValue = iParameters[iIndex - 1]->GetValue();
  return !VYN_NULL(oValue, "NULL handler");
}
bool ReadReal(const std::vector<QorIHvlParm_var>& iParameters, int iIndex, double& oValue) {
  QorIValue_var value;
  if (!ReadValue(iParameters, iIndex, value)) return false;
  oValue = value->AsReal();
  return true;
}
bool ReadInteger(const std::vector<QorIHvlParm_var>& iParameters, int iIndex, int& oValue) {
  QorIValue_var value;
  if (!ReadValue(iParameters, iIndex, value)) return false;
  oValue = value->AsInteger();
  return true;
}
bool ReadText(const std::vector<QorIHvlParm_var>& iParameters, int iIndex, QorUnicodeString& oValue) {
  QorIValue_var value;
  if (!ReadValue(iParameters, iIndex, value)) return false;
  oValue = value->AsString();
  return true;
}
// An object argument; an empty one gives null (no check) unless it is required.
bool ReadObject(const std::vector<QorIHvlParm_var>& iParameters, int iIndex, bool iRequired,
                QorBaseUnknown_var& oObject) {
  // This does not go through ReadValue, because there a missing value is a failed check, whereas
  // here it is allowed for an optional object. An index out of range fails in either case.
  if (VYN_FALSE(iIndex >= 1 && iIndex <= static_cast<int>(iParameters.size()), "")) return false;
  QorIValue_var value = iParameters[iIndex - 1]->GetValue();
  oObject = value ? value->AsObject() : QorBaseUnknown_var();
  if (iRequired && VYN_NULL(oObject, "NULL handler")) return false;
  return true;
}

// The common end of a successful evaluation: it fills the output argument at the 1-based position
// iOut, then sets the function's result to True. An iOut out of range or a null result parameter
// is skipped. Since the other paths never touch iResult, this must stay the last step of an
// evaluator.
void Succeed(const std::vector<QorIHvlParm_var>& iParameters, int iOut, QorBaseUnknown* iObject,
             const QorIHvlParm_var& iResult) {
  if (iOut >= 1 && iOut <= static_cast<int>(iParameters.size())) iParameters[iOut - 1]->ValuateObject(iObject);
  if (iResult) iResult->ValuateBoolean(QorHvl::True);
}

// Used when a factory or annotation-set call returns a failure code. Unusable arguments do not
// come here; those paths end after their check.
void Report(QorHvlEvalContext* iContext) {
  if (iContext) iContext->SetError("An error occured", 2, QorBaseUnknown_var());
}

// Gives null after a check when the context object offers no annotation factory; the evaluators
// then return without setting a result.
QorIAnnBaseFactory_var FactoryOf(const QorBaseUnknown_var& iContext) {
  QorIAnnBaseFactory_var factory(iContext);
  if (VYN_NULL(factory, "NULL handler")) return nullptr;
  return factory;
}

using Instantiation = HRESULT (QorIAnnBaseFactory::*)(const double*, QorBaseUnknown*, QorBaseUnknown*,
                                                      QorBaseUnknown_var&);

// Shared body of the two template evaluators, whose arguments have the same layout: context,
// reference, x, y, output. The caller picks the factory method through iOperation, so both methods
// must keep the signature of Instantiation. The reference is required here, unlike in
// CreateAnnLabel.
void Instantiate(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                 QorHvlEvalContext* iContext, Instantiation iOperation) {
  std::vector<QorIHvlParm_var> p;
  if (!Parameters(iArguments, p)) return;
  QorBaseUnknown_var context, reference;
  double position[2] = {0.0, 0.0};
  if (!ReadObject(p, 1, true, context) || !ReadObject(p, 2, true, reference) || !ReadReal(p, 3, position[0]) ||
      !ReadReal(p, 4, position[1]))
    return;
  QorIAnnBaseFactory_var factory = FactoryOf(context);
  if (!factory) return;
  QorBaseUnknown_var instance;
  // The ->* operator is applied to the raw pointer from Get(); the factory handle stays in scope
  // and keeps the object alive during the call.
  HRESULT hr = (factory.Get()->*iOperation)(position, nullptr, reference, instance);
  if (FAILED(hr)) return Report(iContext);
  Succeed(p, 5, instance, iResult);
}

}  // namespace

namespace QorJovVynFunctions {

void InstantiateAnnTemplate(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                            QorHvlEvalContext* iContext) {
  Instantiate(iArguments, iResult, iContext, &QorIAnnBaseFactory::InstantiateTemplate);
}

void InstantiateAnnLabelWithLink(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                                 QorHvlEvalContext* iContext) {
  Instantiate(iArguments, iResult, iContext, &QorIAnnBaseFactory::InstantiateLabelWithLink);
}

// Collects the annotations of the context's first auth view into a new list parameter and hands
// that list out at position 2. The list is filled completely before Succeed is called, so the
// output argument never receives a partial one.
void GetViewAnnotations(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                        QorHvlEvalContext* iContext) {
  std::vector<QorIHvlParm_var> p;
  if (!Parameters(iArguments, p)) return;
  QorBaseUnknown_var context;
  if (!ReadObject(p, 1, true, context)) return;
  QorIHvlParmFactory_var volatileFactory = QorHvlGlobalFunctions::GetVolatileFactory();
  QorIHvlParm_var list = volatileFactory ? volatileFactory->CreateList("ListAnnotations") : QorIHvlParm_var();
  QorIHvlListParm_var elements(list);
  if (VYN_NULL(elements, "NULL handler")) return;
  QorIVynAuthViewsContainer_var container(context);
  if (VYN_NULL(container, "NULL handler")) return;
  QorListValQorBaseUnknown_var authViews = container->ListAuthViews();
  // The list counts from 1, so authViews[1] is the first entry and the only one used; an empty
  // list must be turned away before that access.
  if (VYN_FALSE(authViews.Size() > 0, "")) return;
  QorIAnnSet_var set(authViews[1]);
  if (VYN_NULL(set, "NULL handler")) return;
  QorListValQorBaseUnknown_var annotations;
  if (FAILED(set->ListAnnotations(annotations))) return Report(iContext);
  // Both lists count from 1, so the order is carried over unchanged. With no annotations the loop
  // does not run and the function succeeds with an empty list; a null entry ends the evaluation
  // without a result.
  for (int i = 1; i <= annotations.Size(); ++i) {
    if (VYN_NULL(annotations[i], "NULL handler")) return;
    elements->SetElement(i, annotations[i]);
  }
  Succeed(p, 2, list, iResult);
}

// CreateText returns an object and no result code, so success is judged by whether that object is
// a QorISpecObject. The evaluation context is left unnamed because it is not used.
void CreateAnnText(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult, QorHvlEvalContext*) {
  std::vector<QorIHvlParm_var> p;
  if (!Parameters(iArguments, p)) return;
  QorBaseUnknown_var context;
  double x = 0.0, y = 0.0;
  QorUnicodeString text;
  if (!ReadObject(p, 1, true, context) || !ReadReal(p, 2, x) || !ReadReal(p, 3, y) || !ReadText(p, 4, text)) return;
  QorIAnnBaseFactory_var factory = FactoryOf(context);
  if (!factory) return;
  QorBaseUnknown_var created = factory->CreateText(x, y, text);
  QorISpecObject_var feature(created);
  if (VYN_NULL(feature, "NULL handler")) return;
  // The feature is built before it is handed out, so the caller's script receives it after its
  // build has been requested.
  feature->Build();
  Succeed(p, 5, created, iResult);
}

// Arguments 2 and 3 give the position, 4 and 5 the numbers of rows and columns, 6 and 7 the cell
// width and height. The numbers are passed on as read, with no range test here.
void CreateAnnTable(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                    QorHvlEvalContext* iContext) {
  std::vector<QorIHvlParm_var> p;
  if (!Parameters(iArguments, p)) return;
  QorBaseUnknown_var context;
  double position[2] = {0.0, 0.0}, width = 0.0, height = 0.0;
  int rows = 0, columns = 0;
  if (!ReadObject(p, 1, true, context) || !ReadReal(p, 2, position[0]) || !ReadReal(p, 3, position[1]) ||
      !ReadInteger(p, 4, rows) || !ReadInteger(p, 5, columns) || !ReadReal(p, 6, width) || !ReadReal(p, 7, height))
    return;
  QorIAnnBaseFactory_var factory = FactoryOf(context);
  if (!factory) return;
  QorBaseUnknown* raw = nullptr;
  HRESULT hr = factory->CreateTable(position, rows, columns, width, height, raw);
  // The handle takes its own reference first, then the one received through the raw pointer is
  // given back; in the reverse order the table could be destroyed before the handle holds it.
  QorBaseUnknown_var table(raw);
  if (raw) raw->Release();
  // The table itself decides: if one was delivered, the evaluation succeeds, and the result code
  // is consulted only when there is none.
  if (table) return Succeed(p, 8, table, iResult);
  if (FAILED(hr)) Report(iContext);
}

void CreateAnnLabel(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                    QorHvlEvalContext* iContext) {
  std::vector<QorIHvlParm_var> p;
  if (!Parameters(iArguments, p)) return;
  QorBaseUnknown_var context, reference;
  double position[2] = {0.0, 0.0};
  // Only the context object is required. An empty ReferenceObj passes as null and goes on to
  // CreateLabel, so a label can be requested without a reference.
  if (!ReadObject(p, 1, true, context) || !ReadObject(p, 2, false, reference) || !ReadReal(p, 3, position[0]) ||
      !ReadReal(p, 4, position[1]))
    return;
  QorIAnnBaseFactory_var factory = FactoryOf(context);
  if (!factory) return;
  QorIAnn2DSymbol_var label;
  HRESULT hr = factory->CreateLabel(reference, position, label);
  if (FAILED(hr)) return Report(iContext);
  Succeed(p, 5, label, iResult);
}

}  // namespace QorJovVynFunctions
