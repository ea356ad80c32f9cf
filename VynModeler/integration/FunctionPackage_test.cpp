// The knowledge package "VynFunctionPackage": its declaration, and its evaluators over a view whose
// annotation side (a drafting object) is a double.
#include "integration/QorVynPackage.h"

#include "QorCoreTestSwitches.h"
#include "QorHvlFunctions.h"
#include "QorIAnnBaseFactory.h"
#include "QorITypeDictionary.h"
#include "QorKBEObjects.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The annotations of a view's authored view, as the drafting library answers them: those set by the
// test, or the failure set by the test.
class AnnotationSetDouble : public QorIAnnSet {
  QOR_DECLARE_CLASS(AnnotationSetDouble)
 public:
  // On failure it returns before touching the list, so the evaluator receives a failure code with
  // nothing in its output.
  HRESULT ListAnnotations(QorListValQorBaseUnknown_var& oAnnotations) override {
    if (FAILED(result)) return result;
    oAnnotations.Append(annotations);
    return S_OK;
  }
  HRESULT result = S_OK;
  QorListValQorBaseUnknown_var annotations;
};

// Stands in for the view itself, since the evaluators ask their context object for the factory.
// CreateTable and InstantiateTemplate note each call before returning the chosen result, so a call
// that fails is still seen.
class AnnotationFactoryDouble : public QorIAnnBaseFactory {
  QOR_DECLARE_CLASS(AnnotationFactoryDouble)
 public:
  QorBaseUnknown_var CreateText(double, double, const QorUnicodeString&) override { return nullptr; }
  // Only the first coordinate goes into the note. A table at 1.5 with two rows and two columns
  // would read "CreateTable 1.500000 2x2", as std::to_string writes a double with six decimals.
  HRESULT CreateTable(const double* iPosition, int iRows, int iColumns, double, double,
                      QorBaseUnknown*& oTable) override {
    calls.push_back("CreateTable " + std::to_string(iPosition[0]) + " " + std::to_string(iRows) + "x" +
                    std::to_string(iColumns));
    oTable = nullptr;
    return result;
  }
  HRESULT CreateLabel(QorBaseUnknown*, const double*, QorIAnn2DSymbol_var&) override { return result; }
  HRESULT InstantiateTemplate(const double* iPosition, QorBaseUnknown*, QorBaseUnknown*, QorBaseUnknown_var&) override {
    calls.push_back("InstantiateTemplate " + std::to_string(iPosition[0]));
    return result;
  }
  HRESULT InstantiateLabelWithLink(const double*, QorBaseUnknown*, QorBaseUnknown*, QorBaseUnknown_var&) override {
    return result;
  }
  HRESULT result = S_OK;
  std::vector<std::string> calls;
};

}  // namespace

QOR_IMPLEMENT_CLASS(AnnotationSetDouble, TypeOfClass_Implementation, QorIAnnSet, "QorNull")
QOR_IMPLEMENT_CLASS(AnnotationFactoryDouble, TypeOfClass_Implementation, QorIAnnBaseFactory, "QorNull")

namespace {
// Returns the owning handle and hands out the raw pointer beside it, so a test can reach the
// double's own fields. That pointer is valid only while a handle keeps the object alive.
template <class C, class I>
QorHandle<I> Make(C*& oObject) {
  oObject = new C;
  QorHandle<I> handle(oObject);
  // Gives up the reference held since creation, leaving the handle as the owner. It has to follow
  // the handle's construction: released earlier, the object would be gone before the handle could
  // take it.
  oObject->Release();
  return handle;
}

// The package object lives only for this call. What it declares stays in the type dictionary,
// where the tests read it afterwards.
void AddPackage() {
  QorVynPackage* raw = nullptr;
  QorIAddTypeLibrary_var package = Make<QorVynPackage, QorIAddTypeLibrary>(raw);
  package->Add();
}

}  // namespace

class FunctionPackageTest : public VynSessionTest {
 protected:
  void TearDown() override {
    // The dictionary is shared between tests, and these tests add a package to it or take a type
    // away. Resetting it removes the one and restores the other for the next test.
    QorKBETypeDictionary::ResetToBuiltIns();
    VynSessionTest::TearDown();
  }
  QorIHvlParmFactory_var parameters = QorHvlGlobalFunctions::GetVolatileFactory();
};

TEST_F(FunctionPackageTest, AddDeclaresTheSixFunctionsWithTheirArgumentsAfterThePrerequisites) {
  AddPackage();
  EXPECT_EQ(QorKBETypeDictionary::Prerequisites("VynFunctionPackage"),
            (std::vector<std::string>{"DrwMasterPackage", "DrwPackage"}));
  // name: (argument, type, direction) in order; 1 in, 2 out.
  using Arguments = std::vector<std::string>;
  // Pairs in a vector, not a map, because the order of the functions and of their arguments is
  // part of what is checked. The evaluator tests below build their argument lists by position in
  // this same order: the context first, the output last.
  const std::vector<std::pair<std::string, Arguments>> expected = {
      {"InstantiateAnnTemplate",
       {"ContextObj VYNView 1", "ReferenceObj DrwObject 1", "PosX Real 1", "PosY Real 1", "InstanceObj DrwObject 2"}},
      {"InstantiateAnnLabelWithLink",
       {"ContextObj VYNView 1", "ReferenceObj DrwObject 1", "PosX Real 1", "PosY Real 1", "InstanceObj DrwObject 2"}},
      {"GetViewAnnotations", {"ContextObj VYNView 1", "ListAnnotations List 2"}},
      {"CreateAnnText",
       {"ContextObj VYNView 1", "PosX Real 1", "PosY Real 1", "TextString String 1", "DrwText DrwObject 2"}},
      {"CreateAnnTable",
       {"ContextObj VYNView 1", "PosX Real 1", "PosY Real 1", "NbRows Integer 1", "NbColumns Integer 1",
        "CellWidth Real 1", "CellHeight Real 1", "DrwTable DrwObject 2"}},
      {"CreateAnnLabel",
       {"ContextObj VYNView 1", "ReferenceObj DrwObject 1", "PosX Real 1", "PosY Real 1", "DrwLabel DrwObject 2"}},
  };
  std::vector<std::pair<std::string, Arguments>> declared;
  for (const QorBaseUnknown_var& f : QorKBETypeDictionary::Functions("VynFunctionPackage")) {
    QorIHvlFunction_var function(f);
    ASSERT_TRUE(function);
    Arguments arguments;
    for (const QorBaseUnknown_var& a : function->ListArguments()) {
      QorIHvlArgument_var argument(a);
      ASSERT_TRUE(argument);
      // The type is asserted before its name is read, since an argument declared with an
      // unresolved type would have none to ask.
      ASSERT_TRUE(argument->GetType());
      // Flattens an argument into one string to match the table above: name PosX, type Real and
      // direction 1 give "PosX Real 1".
      arguments.push_back(argument->GetName().str() + " " + argument->GetType()->Name().str() + " " +
                          std::to_string(argument->GetDirection()));
    }
    declared.emplace_back(function->GetName().str(), arguments);
  }
  EXPECT_EQ(declared, expected);
}

// GetViewAnnotations has no argument of type DrwObject, yet it is not declared either: one missing
// type stops the whole package. The single check line shows that the work ends at the first failed
// handler.
TEST_F(FunctionPackageTest, WithoutTheDrawingObjectTypeNoFunctionIsDeclared) {
  QorKBETypeDictionary::RemoveType("DrwObject");
  AddPackage();
  EXPECT_EQ(QorKBETypeDictionary::Functions("VynFunctionPackage").Size(), 0);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

TEST_F(FunctionPackageTest, AFailingFourthCreationLeavesTheFirstThree) {
  // Three creations pass and the fourth, CreateAnnText, fails. The functions already declared are
  // not withdrawn, and the two after it are not declared although nothing is wrong with them.
  QorHvlTestSwitches::CreateFunction.FailAfter(3);
  AddPackage();
  std::vector<std::string> names;
  for (const QorBaseUnknown_var& f : QorKBETypeDictionary::Functions("VynFunctionPackage"))
    names.push_back(QorIHvlFunction_var(f)->GetName().str());
  EXPECT_EQ(names,
            (std::vector<std::string>{"InstantiateAnnTemplate", "InstantiateAnnLabelWithLink", "GetViewAnnotations"}));
}

TEST_F(FunctionPackageTest, GetViewAnnotationsListsTheAuthoredViewsAnnotationsInOrder) {
  AnnotationSetDouble* set = nullptr;
  QorIAnnSet_var authView = Make<AnnotationSetDouble, QorIAnnSet>(set);
  // Plain text values serve as annotations, because the evaluator only passes the objects on.
  // Three distinct ones are enough to check identity and order.
  for (const char* name : {"Text.1", "Table.1", "Label.1"}) set->annotations.Append(QorKBEValue::MakeText(name));
  // A view of the document whose authored view is that annotation side.
  QorBaseUnknown_var context = VynKit::NewView();
  // Links the double to the view, so the evaluator goes from the context to its authored view and
  // lists the annotations there. The context handed over is a real view, unlike in the factory
  // tests.
  ASSERT_EQ(QorCoreTestHooks::SetAuthView(context, authView), S_OK);

  QorListValQorBaseUnknown_var arguments;
  arguments.Append(parameters->CreateObject("ContextObj", context));
  // Output arguments are passed as parameters without a value; the evaluator values them. The same
  // holds for the result parameter.
  arguments.Append(parameters->CreateObject("ListAnnotations", nullptr));
  QorIHvlParm_var result = parameters->CreateObject("Result", nullptr);
  QorHvlEvalContext evaluation;
  QorJovVynFunctions::GetViewAnnotations(arguments, result, &evaluation);
  // Argument 2 counting from 1, the output. Its value is an object that has to answer the list
  // interface, so the handle is checked at each step before the elements are read.
  QorIValue_var listValue = QorIHvlParm_var(arguments[2])->GetValue();
  ASSERT_TRUE(listValue);
  QorIHvlListParm_var list(listValue->AsObject());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(list->GetElement(i)->IsEqual(set->annotations[i])) << i;
  ASSERT_TRUE(result->GetValue());
  // Success is told through the result parameter, valued as true. On failure it gets no value at
  // all rather than false, as the second half checks.
  EXPECT_EQ(result->GetValue()->AsString().str(), "true");
  EXPECT_TRUE(evaluation.Reports().empty());

  // A failing listing is reported and values nothing.
  set->result = E_FAIL;
  // New parameters are needed because the first run has valued the old ones. The evaluation
  // context is reused: it was empty after the first run, so the one report belongs to this one.
  QorListValQorBaseUnknown_var again;
  again.Append(parameters->CreateObject("ContextObj", context));
  again.Append(parameters->CreateObject("ListAnnotations", nullptr));
  QorIHvlParm_var unvalued = parameters->CreateObject("Result", nullptr);
  QorJovVynFunctions::GetViewAnnotations(again, unvalued, &evaluation);
  ASSERT_EQ(evaluation.Reports().size(), 1u);
  EXPECT_FALSE(unvalued->GetValue());
  EXPECT_FALSE(QorIHvlParm_var(again[2])->GetValue());
}

TEST_F(FunctionPackageTest, AFactoryFailureIsReportedAndLeavesTheResultUnvalued) {
  AnnotationFactoryDouble* factory = nullptr;
  QorIAnnBaseFactory_var view = Make<AnnotationFactoryDouble, QorIAnnBaseFactory>(factory);
  // The factory is reached and then refuses, which separates this case from a missing argument,
  // where no factory call is made.
  factory->result = E_FAIL;
  QorBaseUnknown_var reference = Session().CreateReference("PCCMemNMVReference", "Reference.1");
  QorListValQorBaseUnknown_var arguments;
  arguments.Append(parameters->CreateObject("ContextObj", view));
  arguments.Append(parameters->CreateObject("ReferenceObj", reference));
  arguments.Append(parameters->CreateReal("PosX", 10.0));
  arguments.Append(parameters->CreateReal("PosY", 20.0));
  arguments.Append(parameters->CreateObject("InstanceObj", nullptr));
  QorIHvlParm_var result = parameters->CreateObject("Result", nullptr);
  QorHvlEvalContext evaluation;
  QorJovVynFunctions::InstantiateAnnTemplate(arguments, result, &evaluation);
  // The noted call shows that the arguments were read and passed on, PosX 10.0 appearing as
  // "10.000000". The report below therefore stems from the factory's own failure.
  EXPECT_EQ(factory->calls, std::vector<std::string>{"InstantiateTemplate 10.000000"});
  ASSERT_EQ(evaluation.Reports().size(), 1u);
  EXPECT_EQ(evaluation.Reports()[0].message, "An error occured");
  EXPECT_EQ(evaluation.Reports()[0].code, 2);
  EXPECT_FALSE(result->GetValue());
  // The fifth argument is InstanceObj, the output, which stays without a value just like the
  // result.
  EXPECT_FALSE(QorIHvlParm_var(arguments[5])->GetValue());
  // Without evaluation context the failure only leaves the result unvalued.
  QorJovVynFunctions::InstantiateAnnTemplate(arguments, result, nullptr);
  EXPECT_FALSE(result->GetValue());
}

TEST_F(FunctionPackageTest, AnArgumentWithoutValueIsAFailedCheckAndCallsNothing) {
  AnnotationFactoryDouble* factory = nullptr;
  QorIAnnBaseFactory_var view = Make<AnnotationFactoryDouble, QorIAnnBaseFactory>(factory);
  // CreateAnnTable's arguments; each case leaves one of the real or integer values out.
  const char* names[] = {"PosX", "PosY", "NbRows", "NbColumns", "CellWidth", "CellHeight"};
  // One pass per value left out. With missing at 3, PosX and PosY are 1.5, NbRows is 2, NbColumns
  // has no value, and the cell sizes are 1.5.
  for (int missing = 0; missing < 6; ++missing) {
    SCOPED_TRACE(names[missing]);
    // Cleared in each pass, as the count of one check line below is meant per case.
    ClearTraces();
    QorListValQorBaseUnknown_var arguments;
    arguments.Append(parameters->CreateObject("ContextObj", view));
    for (int i = 0; i < 6; ++i) {
      QorIHvlParm_var p;
      // Indexes 2 and 3 are the row and column counts and need integer parameters; the rest are
      // reals. The types match the declaration, so the absent value is the only thing that can
      // stop the evaluator.
      if (i == missing)
        p = parameters->CreateObject(names[i], nullptr);
      else if (i == 2 || i == 3)
        p = parameters->CreateInteger(names[i], 2);
      else
        p = parameters->CreateReal(names[i], 1.5);
      arguments.Append(p);
    }
    arguments.Append(parameters->CreateObject("DrwTable", nullptr));
    QorIHvlParm_var result = parameters->CreateObject("Result", nullptr);
    QorHvlEvalContext evaluation;
    QorJovVynFunctions::CreateAnnTable(arguments, result, &evaluation);
    // No call may be noted whichever value is missing, even the last, CellHeight: all values are
    // read before the factory is used. One check line means the evaluator stops at the first gap.
    EXPECT_TRUE(factory->calls.empty());
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
    EXPECT_FALSE(result->GetValue());
  }
  // A text without value, for CreateAnnText.
  ClearTraces();
  QorListValQorBaseUnknown_var arguments;
  arguments.Append(parameters->CreateObject("ContextObj", view));
  arguments.Append(parameters->CreateReal("PosX", 1.0));
  arguments.Append(parameters->CreateReal("PosY", 1.0));
  arguments.Append(parameters->CreateObject("TextString", nullptr));
  arguments.Append(parameters->CreateObject("DrwText", nullptr));
  QorIHvlParm_var result = parameters->CreateObject("Result", nullptr);
  // CreateText of the double notes no calls, so here the check line and the unvalued result are
  // the evidence. With no evaluation context given, the failed check is still traced.
  QorJovVynFunctions::CreateAnnText(arguments, result, nullptr);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_FALSE(result->GetValue());
}
