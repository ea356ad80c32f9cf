// The knowledge language's creation delegates: what each type name creates, where, and what a
// refused request leaves behind (nothing that it made).
#include "factories/QorVynFactories.h"
#include "integration/QorVynKBEDelegateInstanciation.h"

#include "QorCoreTestSwitches.h"
#include "QorDrwStandardRep.h"
#include "QorHvlKnowledgeServices.h"
#include "QorIDrwStandard.h"
#include "QorIHvlObject.h"
#include "QorIParmPublisher.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynStandardRuntime.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIVynViewInstance.h"
#include "QorInstanciationContext.h"
#include "QorKBEObjects.h"
#include "QorMsgCatalog.h"
#include "QorOMSystem.h"
#include "QorZebKBENewAttributes.h"
#include "VynModelerDefinitions.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class C>
QorIDelegateInstanciation_var MakeDelegate() {
  C* raw = new C;
  QorIDelegateInstanciation_var handle(raw);
  // The handle must hold its own reference before the one from new is given back. Releasing first
  // would bring the count to zero and destroy the delegate before it is returned.
  raw->Release();
  return handle;
}

// A visitor that notes the component of every publisher handed to it.
class NotingVisitor : public QorIVisitor {
  QOR_DECLARE_CLASS(NotingVisitor)
 public:
  HRESULT Visit(QorBaseUnknown* iPublisher) override {
    // A null publisher is noted as nullptr instead of being skipped, so it would show up in a
    // comparison with the expected list. GetImpl reduces whichever interface was handed over to
    // the component, so entries can be compared by address.
    visited.push_back(iPublisher ? iPublisher->GetImpl() : nullptr);
    return S_OK;
  }
  // Plain pointers that hold no reference: the test has to keep the visited objects alive for as
  // long as it compares them.
  std::vector<QorBaseUnknown*> visited;
};

}  // namespace

QOR_IMPLEMENT_CLASS(NotingVisitor, TypeOfClass_Implementation, QorIVisitor, "QorNull")

class KnowledgeCreationTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    modeler = MakeDelegate<QorVynKBEDelegateInstanciation>();
    annotations = MakeDelegate<QorVYNTOQKBEDelegateInstanciation>();
    // The proxy is made without a knowledge type. A test that needs a typed one builds a context
    // of its own, as the test with the MBD view does.
    proxy = QorKBEInstance::Make("Proxy", nullptr);
    context.SetProxy(proxy);
  }
  void TearDown() override {
    // The context was given the proxy and the object arguments, so it is replaced by an empty one
    // along with the handles. All of this comes before the base class tears down the session those
    // objects belong to.
    context = QorInstanciationContext();
    proxy = nullptr;
    product = nullptr;
    standardRep = nullptr;
    modeler = nullptr;
    annotations = nullptr;
    VynSessionTest::TearDown();
  }
  // A context for an annotation set on a new product, in the "ISO" standard representation.
  void ArgumentsOfAnnotationSet() {
    product = Session().CreateReference("PCCMemNMVReference", "Product.1");
    standardRep = QorDrwStandardRep::Create(Session(), "ISO");
    // The arguments go into the fixture's shared context and stay there for the later requests of
    // the same test. Setting the same name again replaces the value, which is how a test can swap
    // the product for something unsuitable.
    context.SetObjectArgument(VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName(), product);
    context.SetObjectArgument(QorZebKBENewAttributes::ZEB_STANDARDREP, standardRep);
  }
  // Counts the components of one late type, where Session().Count() takes them all together. A
  // zero here shows that a refused request left no object of that type.
  int Count(const char* iLateType) { return Session().CountOf(iLateType); }

  QorIDelegateInstanciation_var modeler, annotations;
  QorIInstance_var proxy;
  QorInstanciationContext context;
  QorBaseUnknown_var product, standardRep;
};

TEST_F(KnowledgeCreationTest, EachTypeNameCreatesItsKindOfObject) {
  // Layout, sheet, view (any type deriving from the abstract view); then annotation set, capture and
  // supplemental geometry.
  context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, "ISO");
  context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, "Landscape");
  QorIHvlObject_var layout, sheet, viewInstance;
  ASSERT_EQ(modeler->Instanciate(nullptr, "L", "VYNLayout", layout, &context), S_OK);
  EXPECT_TRUE(QorIVynLayout_var(layout));
  ASSERT_EQ(modeler->Instanciate(nullptr, "S", "VYNSheet", sheet, &context), S_OK);
  EXPECT_TRUE(QorIVynSheet_var(sheet));
  // The sheet made just before is the destination here, so the creations build on each other and
  // are asserted rather than expected. What comes back answers as a view instance, not as the
  // view.
  ASSERT_EQ(modeler->Instanciate(sheet, "V", "VYNView", viewInstance, &context), S_OK);
  EXPECT_TRUE(QorIVynViewInstance_var(viewInstance));

  ArgumentsOfAnnotationSet();
  QorIHvlObject_var set, captureInstance, geometryInstance;
  ASSERT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", set, &context), S_OK);
  EXPECT_TRUE(QorIVynAnnotationSet_var(set));
  // The capture depends on the arguments set above as well: they gave the set its annotated
  // product, and a capture in a set that annotates nothing is refused.
  ASSERT_EQ(annotations->Instanciate(set, "C", "VYNCapture", captureInstance, &context), S_OK);
  EXPECT_TRUE(QorIVynCaptureInstance_var(captureInstance));
  ASSERT_EQ(annotations->Instanciate(set, "G", "VYNSupplementalGeometry", geometryInstance, &context), S_OK);
  EXPECT_TRUE(QorIVynSupplementalGeometryInstance_var(geometryInstance));

  // Each delegate knows its own types only.
  QorIHvlObject_var none;
  // A type name that belongs to the other delegate gets E_INVALIDARG, the same answer as a wrong
  // destination or a name that no delegate knows.
  EXPECT_EQ(modeler->Instanciate(nullptr, "A", "VYNAnnotationSet", none, &context), E_INVALIDARG);
  EXPECT_EQ(annotations->Instanciate(nullptr, "L", "VYNLayout", none, &context), E_INVALIDARG);
  EXPECT_FALSE(none);
}

TEST_F(KnowledgeCreationTest, ASheetUnderALayoutHandsBackItsInstanceAndNamesTheSheet) {
  QorIHvlObject_var layout, made;
  ASSERT_EQ(modeler->Instanciate(nullptr, "Layout", "VYNLayout", layout, &context), S_OK);
  // With a null destination the same type name hands back the sheet itself. With a layout as
  // destination the sheet is made together with an instance of it in that layout, and the instance
  // is what the caller receives.
  ASSERT_EQ(modeler->Instanciate(layout, "S1", "VYNSheet", made, &context), S_OK);
  QorIVynSheetInstance_var instance(made);
  ASSERT_TRUE(instance);
  // The requested name is looked up on the sheet behind the instance, because that is the object
  // which carries "S1".
  QorIHvlObject_var sheet(instance->GetSheet());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->GetName().str(), "S1");
  // The conversion gives an empty handle when the object does not answer the interface, which
  // tells the instance apart from the sheet.
  EXPECT_FALSE(QorIVynSheet_var(made));
}

TEST_F(KnowledgeCreationTest, RequestsWithAWrongDestinationAreRefusedAndCreateNothing) {
  QorIHvlObject_var layout, sheet;
  ASSERT_EQ(modeler->Instanciate(nullptr, "Layout", "VYNLayout", layout, &context), S_OK);
  ASSERT_EQ(modeler->Instanciate(nullptr, "Sheet", "VYNSheet", sheet, &context), S_OK);
  // Taken after the layout and the sheet exist, so both belong to the baseline and a difference
  // later can come only from a refused request.
  const int components = Session().Count();
  // The table below keeps the c_str() pointer of this string, so the string has to be a named
  // local that outlives the loop. A temporary would leave the pointer dangling.
  const std::string catalog = VynModelerDefinitions::VYNCatalog.GetTypeName().str();
  struct Case {
    const char* what;
    QorIDelegateInstanciation* delegate;
    QorIHvlObject* destination;
    const char* typeName;
  };
  const Case cases[] = {
      {"a layout with a destination", modeler, layout, "VYNLayout"},
      {"a sheet under a sheet", modeler, sheet, "VYNSheet"},
      {"a view under a layout", modeler, layout, "VYNView"},
      {"a symbol library with a destination", modeler, layout, catalog.c_str()},
      {"an annotation set with a destination", annotations, layout, "VYNAnnotationSet"},
      {"a capture under a sheet", annotations, sheet, "VYNCapture"},
      {"a supplemental geometry under a layout", annotations, layout, "VYNSupplementalGeometry"},
      {"an unknown type", modeler, nullptr, "NoSuchType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh handle for each case, so that a result from one round cannot be mistaken for a
    // result of the next.
    QorIHvlObject_var made;
    EXPECT_EQ(c.delegate->Instanciate(c.destination, "X", c.typeName, made, &context), E_INVALIDARG);
    EXPECT_FALSE(made);
    // The total over all types is compared, so a half-built part of any kind would be noticed, not
    // just an object of the requested type.
    EXPECT_EQ(Session().Count(), components);
  }
}

TEST_F(KnowledgeCreationTest, AContextWithoutKnowledgeProxyIsInvalid) {
  QorInstanciationContext noProxy;
  QorIHvlObject_var made;
  // The two refusals differ: a context that is there but has no proxy is a bad argument,
  // E_INVALIDARG, while a null context is answered with E_UNEXPECTED.
  EXPECT_EQ(modeler->Instanciate(nullptr, "L", "VYNLayout", made, &noProxy), E_INVALIDARG);
  EXPECT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", made, &noProxy), E_INVALIDARG);
  EXPECT_EQ(modeler->Instanciate(nullptr, "L", "VYNLayout", made, nullptr), E_UNEXPECTED);
  EXPECT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", made, nullptr), E_UNEXPECTED);
  EXPECT_FALSE(made);
  EXPECT_EQ(Count("PCCMemVYNLayout"), 0);
}

TEST_F(KnowledgeCreationTest, AViewOnASheetTakesTheSheetsRuntimeStandard) {
  // The sheet carries no standard representation to share: the view gets its runtime standard.
  context.SetTextArgument(QorZebKBENewAttributes::ZEB_STANDARD, "ANSI");
  context.SetTextArgument(QorZebKBENewAttributes::ZEB_SHEETORIENT, "Landscape");
  QorIHvlObject_var sheet, made;
  ASSERT_EQ(modeler->Instanciate(nullptr, "Sheet", "VYNSheet", sheet, &context), S_OK);
  QorUnicodeString sheetStandard;
  int sheetNumber = 0;
  // Read back before the view is requested: if the sheet had not taken "ANSI" from the context,
  // the comparison with the view would prove nothing.
  ASSERT_EQ(QorIVynStandardRuntime_var(sheet)->GetStandardInfo(sheetStandard, sheetNumber), S_OK);
  ASSERT_EQ(sheetStandard.str(), "ANSI");

  ASSERT_EQ(modeler->Instanciate(sheet, "Front", "VYNView", made, &context), S_OK);
  QorIVynViewInstance_var instance(made);
  ASSERT_TRUE(instance);
  QorIVynStandardRuntime_var view(instance->GetView());
  ASSERT_TRUE(view);
  QorUnicodeString viewStandard;
  // Starts at 99 while the sheet's number started at 0, so the two cannot agree merely because
  // neither call wrote its output.
  int viewNumber = 99;
  ASSERT_EQ(view->GetStandardInfo(viewStandard, viewNumber), S_OK);
  EXPECT_EQ(viewStandard.str(), "ANSI");
  EXPECT_EQ(viewNumber, sheetNumber);
  // As with a sheet under a layout, the requested name ends up on the view and is read there, not
  // on the instance handed back.
  EXPECT_EQ(QorIHvlObject_var(instance->GetView())->GetName().str(), "Front");
}

// A user's annotation set is made in a standard representation and annotates a product: an MBD view
// and a capture made in it by the knowledge language take the set's standard.
TEST_F(KnowledgeCreationTest, AnMBDViewAndACaptureInAnAnnotationSetOfAStandardTakeItsStandard) {
  standardRep = VynKit::NewStandardRep("ANSI");
  QorBaseUnknown_var set = VynKit::NewAnnotationSetInStandard(standardRep);
  ASSERT_TRUE(set);
  // The set needs a product before the loop, since a capture in a set without one is refused.
  product = VynKit::AnnotateNewProduct(set);
  // Drops what the preparation logged, so that the empty list expected at the end speaks for the
  // two requests alone.
  ClearTraces();
  for (const char* type : {"MBDView", "VYNCapture"}) {
    SCOPED_TRACE(type);
    // The knowledge language hands the factory a proxy of the requested type.
    QorIType_var knowledgeType;
    ASSERT_EQ(QorHvlTypeProtectedServices::RetrieveKnowledgeType(type, knowledgeType), S_OK);
    QorInstanciationContext typed;
    // This context carries the proxy and nothing else. No standard is passed as an argument, so
    // "ANSI" can reach the new object only through the set.
    typed.SetProxy(QorKBEInstance::Make("Proxy", knowledgeType));
    QorIHvlObject_var made;
    // The two types belong to different delegates: the MBD view is created by the modeler's, the
    // capture by the one for annotation sets.
    QorIDelegateInstanciation_var delegate = std::string(type) == "MBDView" ? modeler : annotations;
    // The lambda is called on the spot to join the logged errors into the failure text. The
    // assertion evaluates what is streamed into it only when it fails, so a passing run does not
    // pay for it.
    ASSERT_EQ(delegate->Instanciate(QorIHvlObject_var(set), "M", type, made, &typed), S_OK) << [] {
      std::string t;
      for (auto& l : QorOMLog::Errors()) t += l + "\n";
      return t;
    }();
    QorIVynPLMInstance_var instance(made);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetFather()->GetImpl(), set.Get());
    QorIRyxElementWithStandard_var element(instance->GetReference());
    ASSERT_TRUE(element);
    QorIRyxStandard* standard = nullptr;
    ASSERT_EQ(element->GetStandard(&standard), S_OK);
    ASSERT_NE(standard, nullptr);
    // GetStandard hands out a pointer whose reference the caller must give back. The handle takes
    // its own reference first, then the received one is released; the other order could destroy
    // the standard before it is read.
    QorIRyxStandard_var held(standard);
    standard->Release();
    QorUnicodeString name;
    ASSERT_EQ(held->GetStandardName(name), S_OK);
    EXPECT_EQ(name.str(), "ANSI");
  }
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{});
}

TEST_F(KnowledgeCreationTest, AViewOnASheetWithoutRuntimeStandardIsRefusedAndRemoved) {
  QorIHvlObject_var sheet, made;
  // No standard or orientation text is in the context. The sheet is made all the same but has no
  // runtime standard, which is what the view request then stumbles over.
  ASSERT_EQ(modeler->Instanciate(nullptr, "Sheet", "VYNSheet", sheet, &context), S_OK);
  ClearTraces();
  EXPECT_EQ(modeler->Instanciate(sheet, "Front", "VYNView", made, &context), E_UNEXPECTED);
  EXPECT_FALSE(made);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  // Both halves are counted, the view and its instance, because a refusal that removed just one of
  // them would leave the other behind.
  EXPECT_EQ(Count("PCCMemVYNView"), 0);
  EXPECT_EQ(Count("PCCMemVYNViewInstance"), 0);
}

TEST_F(KnowledgeCreationTest, AnAnnotationSetRequestCopiesTheContextScale) {
  ArgumentsOfAnnotationSet();
  struct Case {
    const char* contextScale;  // null: no attribute
    const char* scaleAfter;
  };
  // An attribute "V_ContextScale" of "2" overwrites the "V_Scale" of "1". An empty text and a
  // missing attribute both leave "1" standing.
  const Case cases[] = {{"2", "2"}, {"", "1"}, {nullptr, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contextScale ? c.contextScale : "(none)");
    QorKBEInstance* instance = static_cast<QorKBEInstance*>(proxy->GetImpl());
    // The proxy is shared by the three rounds, so both attributes are put back first. Otherwise
    // the "2" written in the first round would still be there when the others expect "1".
    instance->RemoveDynamicAttribute("V_ContextScale");
    instance->SetDynamicAttribute("V_Scale", QorKBEValue::MakeText("1"));
    if (c.contextScale) instance->SetDynamicAttribute("V_ContextScale", QorKBEValue::MakeText(c.contextScale));
    QorIHvlObject_var set;
    ASSERT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", set, &context), S_OK);
    QorIValue_var scale;
    ASSERT_EQ(QorHvlObjectAttrReadUIServices::GetDynamicAttributeOnProxy(proxy, "V_Scale", scale), S_OK);
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->AsString().str(), c.scaleAfter);
  }
}

TEST_F(KnowledgeCreationTest, AnAnnotationSetWhoseProductCannotBeSetIsReportedAndRemoved) {
  ArgumentsOfAnnotationSet();
  // The switch fails at every call, so the test does not depend on how many connections are tried
  // before the one to the product.
  QorCoreTestSwitches::BuildConnection.FailAlways();  // the link to the product cannot be made
  QorIHvlObject_var set;
  EXPECT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", set, &context), E_UNEXPECTED);
  EXPECT_FALSE(set);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", "Annotated Product error"), 1);
  EXPECT_EQ(Count("PCCMemVYNAnnotationSet"), 0);
}

TEST_F(KnowledgeCreationTest, AnAnnotationSetWithoutAnnotatedComponentIsRefusedAndRemoved) {
  ArgumentsOfAnnotationSet();
  // Replaces the product by the standard representation. An object is present under the argument's
  // name, but not one that can be annotated, so this case logs a null handler where a failed link
  // logs the product error.
  context.SetObjectArgument(VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName(), standardRep);
  QorIHvlObject_var set;
  EXPECT_EQ(annotations->Instanciate(nullptr, "A", "VYNAnnotationSet", set, &context), E_UNEXPECTED);
  EXPECT_FALSE(set);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
  EXPECT_EQ(Count("PCCMemVYNAnnotationSet"), 0);
}

TEST_F(KnowledgeCreationTest, ACaptureInASetWithoutProductIsRefusedAndRemoved) {
  // A set in a standard, annotating nothing.
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory();
  standardRep = QorDrwStandardRep::Create(Session(), "ISO");
  ASSERT_EQ(factory->SetParamStandard(QorIDrwStandard_var(standardRep)), S_OK);
  QorIHvlObject_var set(factory->BuildVynAnnotationSet());
  ASSERT_TRUE(set);
  ClearTraces();
  QorIHvlObject_var made;
  EXPECT_EQ(annotations->Instanciate(set, "C", "VYNCapture", made, &context), E_UNEXPECTED);
  EXPECT_FALSE(made);
  // The whole list is compared, so one line and no other is allowed. The text before the bar and
  // the text after it are the two arguments that CountCheckLines takes separately.
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
  EXPECT_EQ(Count("PCCMemVYNCapture"), 0);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), 0);
}

TEST_F(KnowledgeCreationTest, ValidateModelNamesWhatAnAnnotationSetRequestLacks) {
  QorIType_var setType;
  ASSERT_EQ(QorHvlTypeProtectedServices::RetrieveKnowledgeType("VYNAnnotationSet", setType), S_OK);
  // The expected texts are read from the message catalog, so rewording a message there does not
  // break this test.
  const std::string standardError =
      QorMsgCatalog::BuildMessage("QorVYNTOQKBEDelegateInstanciation", "StandardError").str();
  const std::string productError =
      QorMsgCatalog::BuildMessage("QorVYNTOQKBEDelegateInstanciation", "AnnotatedProductError").str();
  // Empty texts would make the cases below indistinguishable from a valid request, whose message
  // is empty too.
  ASSERT_FALSE(standardError.empty());
  ASSERT_FALSE(productError.empty());
  // One product serves as both attributes. With both set the request is valid, so validation asks
  // whether the attributes are there and not what kind of object they hold.
  QorBaseUnknown_var someObject = Session().CreateReference("PCCMemNMVReference", "Product.1");
  struct Case {
    bool standard, product;
    HRESULT result;
    std::string message;
  };
  // With both attributes missing, the messages are joined by a line break, the standard's first.
  // With one missing, its message stands alone without a break.
  const Case cases[] = {{false, false, S_FALSE, standardError + "\n" + productError},
                        {true, false, S_FALSE, productError},
                        {false, true, S_FALSE, standardError},
                        {true, true, S_OK, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A new request for each case, so that no attribute is carried over from the case before.
    QorIInstance_var request = QorKBEInstance::Make("Request", setType);
    QorKBEInstance* instance = static_cast<QorKBEInstance*>(request->GetImpl());
    if (c.standard)
      instance->SetDynamicAttribute(QorZebKBENewAttributes::ZEB_STANDARDREP, QorKBEValue::MakeObject(someObject));
    if (c.product)
      instance->SetDynamicAttribute(VynModelerDefinitions::VYNAnnotatedProduct.GetTypeName(),
                                    QorKBEValue::MakeObject(someObject));
    // The message starts with text in it, to show that validation replaces it even when it has
    // nothing to report.
    QorUnicodeString message("left over");
    EXPECT_EQ(annotations->ValidateModel(request, message), c.result);
    EXPECT_EQ(message.str(), c.message);
  }
  // An object of another type is valid as it is.
  QorUnicodeString message("left over");
  EXPECT_EQ(annotations->ValidateModel(proxy, message), S_OK);
  EXPECT_TRUE(message.IsEmpty());
}

TEST_F(KnowledgeCreationTest, ASymbolLibraryIsANamedShapeRepresentationThatKeepsSymbolReferences) {
  const std::string catalog = VynModelerDefinitions::VYNCatalog.GetTypeName().str();
  QorIHvlObject_var library;
  ASSERT_EQ(modeler->Instanciate(nullptr, "Symbols", catalog.c_str(), library, &context), S_OK);
  ASSERT_TRUE(library);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(library), "PCCMemVYNShapeRep");
  EXPECT_EQ(library->GetName().str(), "Symbols");
  EXPECT_EQ(Count("PCCMemVYNShapeRep"), 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  // The library handed back keeps its references and its default one.
  QorIVynSymbolReferenceSet_var references(library);
  ASSERT_TRUE(references);
  QorBaseUnknown_var first = references->CreateVynSymbolReference();
  QorBaseUnknown_var second = references->CreateVynSymbolReference();
  ASSERT_TRUE(first && second);
  // The second reference is made the default, so the later answer cannot simply be the first entry
  // of the list.
  EXPECT_EQ(references->SetAsDefaultSymbolReference(second), S_OK);
  QorListValQorBaseUnknown_var listed;
  EXPECT_EQ(references->ListVynSymbolReferences(listed), S_OK);
  EXPECT_EQ(VynKit::ImplsOf(listed), (std::vector<QorBaseUnknown*>{first->GetImpl(), second->GetImpl()}));
  QorBaseUnknown_var byDefault = references->GetDefaultSymbolReference();
  ASSERT_TRUE(byDefault);
  EXPECT_TRUE(byDefault->IsEqual(second));

  // A second library is a library of its own; without a name it keeps none.
  QorIHvlObject_var other;
  ASSERT_EQ(modeler->Instanciate(nullptr, "", catalog.c_str(), other, &context), S_OK);
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->IsEqual(library));
  EXPECT_TRUE(other->GetName().IsEmpty());
  QorListValQorBaseUnknown_var none;
  // The first library holds two references by now, so an empty list here shows that references
  // belong to one library and are not shared.
  EXPECT_EQ(QorIVynSymbolReferenceSet_var(other)->ListVynSymbolReferences(none), S_OK);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(Count("PCCMemVYNShapeRep"), 2);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(KnowledgeCreationTest, ALibraryThatKeepsNoSymbolReferencesIsRefusedAndTakenOutAgain) {
  const std::string catalog = VynModelerDefinitions::VYNCatalog.GetTypeName().str();
  const int components = Session().Count();
  // The shape representation is made to refuse the symbol reference interface. It can then be
  // built but cannot serve as a library, so the delegate has to undo a creation that had already
  // succeeded.
  auto noReferences = VynKit::Refusal("PCCMemVYNShapeRep", IID_QorIVynSymbolReferenceSet);
  QorIHvlObject_var made;
  EXPECT_EQ(modeler->Instanciate(nullptr, "Symbols", catalog.c_str(), made, &context), E_UNEXPECTED);
  EXPECT_FALSE(made);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
  EXPECT_EQ(Session().Count(), components);  // the library built is removed again
}

// ---- children of layouts and sheets for the knowledge language ---------------------------------

using KnowledgeInstanceTest = VynSessionTest;

TEST_F(KnowledgeInstanceTest, ALayoutHandsOverItsSheetInstancesPublishersInOrder) {
  QorBaseUnknown_var layout = VynKit::NewLayout();
  QorBaseUnknown_var sheets[] = {VynKit::NewSheet(), VynKit::NewSheet(), VynKit::NewSheet()};
  std::vector<QorBaseUnknown*> expected;
  QorListValQorBaseUnknown_var instances;
  for (const QorBaseUnknown_var& sheet : sheets) {
    instances.Append(VynKit::NewSheetInstance(sheet, layout));
    // The list counts from 1, so the index equal to its size is the entry just appended. The list
    // also keeps the instances alive, since the expected pointers hold no reference.
    expected.push_back(instances[instances.Size()]->GetImpl());
  }
  // The reference that comes with new belongs to the test and is given back by the Release at the
  // end, after the last look at the noted list.
  NotingVisitor* visitor = new NotingVisitor;
  QorIParmPublisher_var publisher(layout);
  ASSERT_TRUE(publisher);
  publisher->VisitChildren(visitor, 0);
  EXPECT_EQ(visitor->visited, expected);

  // A sheet without view instance visits nothing.
  visitor->visited.clear();
  QorIParmPublisher_var(sheets[0])->VisitChildren(visitor, 0);
  EXPECT_TRUE(visitor->visited.empty());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
  visitor->Release();
}
