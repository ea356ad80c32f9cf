// Import/export parameters, stream-descriptor qualifiers and arrays, definition contexts and the
// object modeler's definition of the descriptors of a saved object.
#include "QorIOmbStreamDescriptorDefineContext.h"
#include "QorOmbTestSwitches.h"

#include <gtest/gtest.h>

// A component to save.
class OmbTestObject : public QorBaseUnknown {
  QOR_DECLARE_CLASS(OmbTestObject)
};
QOR_IMPLEMENT_CLASS(OmbTestObject, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

// A context that keeps the adapter's defaults.
class OmbTestDefaultContext : public QorOmbStreamDescriptorDefineContextAdapter {
  QOR_DECLARE_CLASS(OmbTestDefaultContext)
};
QOR_IMPLEMENT_CLASS(OmbTestDefaultContext, TypeOfClass_Implementation, QorIOmbStreamDescriptorDefineContext, "QorNull")
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::RegisterFunctionCreation("OmbTestDefaultContext",
                                                                       &OmbTestDefaultContext::CreateItself))

// A context that registers the streamed object's label and defines one descriptor of that kind.
class OmbTestLabelContext : public QorOmbStreamDescriptorDefineContextAdapter {
  QOR_DECLARE_CLASS(OmbTestLabelContext)
 public:
  HRESULT RegisterAuthoringVisuToGenerate(QorBaseUnknown*, QorOmbImportExportParameters*& ioParameters,
                                          unsigned char& oDone) override {
    // Set first, so both early returns report that nothing was done.
    oDone = 0;
    QorOmxAny object;
    // Relies on DefineForSave having stored the object under this name before it calls the
    // context.
    if (FAILED(ioParameters->GetAnyParameterValue(omb_cst::ObjectToStream, object))) return E_UNEXPECTED;
    if (FAILED(ioParameters->RegisterParameter("Kind", object.GetPointer()->IsA()))) return E_UNEXPECTED;
    oDone = 1;
    return S_OK;
  }
  HRESULT DefineStreamDescriptorQualifiers(
      QorBaseUnknown*, QorOmbImportExportParameters* iParameters,
      QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers) override {
    // GetParameterValue leaves its output alone on failure, so "none" survives when no kind was
    // registered. Its result can therefore be ignored.
    QorUnicodeString kind = "none";
    iParameters->GetParameterValue("Kind", kind);
    QorOmbStreamDescriptorDefinitionQualifiers* q = nullptr;
    // Both tests are needed: the NullQualifiers switch makes Create answer S_OK with a null
    // pointer, which the FAILED test alone would let through.
    if (FAILED(QorOmbStreamDescriptorDefinitionQualifiers::Create(q, QorOmbStreamDescriptorFormat_AuthoringVisu, "",
                                                                  kind, 1)) ||
        !q)
      return E_UNEXPECTED;
    // The array stores its own copy, so the original is still owned here and has to be deleted.
    ioQualifiers.Append(q);
    delete q;
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(OmbTestLabelContext, TypeOfClass_Implementation, QorIOmbStreamDescriptorDefineContext, "QorNull")
QOR_OM_STATIC_REGISTRATION(QorFillDictionary::RegisterFunctionCreation("OmbTestLabelContext",
                                                                       &OmbTestLabelContext::CreateItself))

namespace {

// Each test runs between two counts of live objects and qualifiers. Comparing with the starting
// counts, not with zero, keeps objects that were alive beforehand from being reported as leaks.
class OmbStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorOmbTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
    m_qualifiers = QorOmbStreamDescriptorDefinitionQualifiers::Live();
  }
  // Runs after the test body has returned, when its local arrays and smart pointers are already
  // destroyed, so whatever is still counted above the start was leaked.
  void TearDown() override {
    QorOmbTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    EXPECT_EQ(QorOmbStreamDescriptorDefinitionQualifiers::Live(), m_qualifiers) << "qualifiers leaked";
  }
  static QorBaseUnknown_var NewObject() {
    QorBaseUnknown* raw = OmbTestObject::CreateItself();
    QorBaseUnknown_var object(raw);
    // Drops the creation reference once the smart pointer holds its own; without this the object
    // would outlive the test and TearDown would report it.
    raw->Release();
    return object;
  }
  long m_live = 0;
  int m_qualifiers = 0;
};

TEST_F(OmbStreamTest, ParametersHoldObjectsAndTexts) {
  QorBaseUnknown_var object = NewObject();
  QorOmbImportExportParameters parameters;
  EXPECT_EQ(parameters.SetAnyParameterValue(omb_cst::ObjectToStream, QorOmxAny(object)), S_OK);
  EXPECT_EQ(parameters.SetAnyParameterValue("", QorOmxAny(object)), E_INVALIDARG);
  QorOmxAny any;
  ASSERT_EQ(parameters.GetAnyParameterValue(omb_cst::ObjectToStream, any), S_OK);
  EXPECT_EQ(any.GetPointer(), object.Get());
  // The output still holds the object from the call before, which shows that a failed lookup
  // doesn't clear it.
  EXPECT_EQ(parameters.GetAnyParameterValue("absent", any), E_FAIL);
  EXPECT_EQ(any.GetPointer(), object.Get());  // untouched

  QorUnicodeString text = "before";
  EXPECT_EQ(parameters.GetParameterValue(omb_cst::ObjectToStream, text), E_FAIL);  // an object is no text
  ASSERT_EQ(parameters.RegisterParameter("Kind", "ksr"), S_OK);
  ASSERT_EQ(parameters.GetParameterValue("Kind", text), S_OK);
  EXPECT_EQ(text.str(), "ksr");
  // The forced failure comes before the map is written, so "Kind" keeps "ksr" and "BVK" is not
  // stored.
  QorOmbTestSwitches::RegisterParameter.FailNext();
  EXPECT_EQ(parameters.RegisterParameter("Kind", "BVK"), E_FAIL);
  parameters.GetParameterValue("Kind", text);
  EXPECT_EQ(text.str(), "ksr");
  // Two entries: the object and "Kind". The empty name was refused, and the failed second
  // registration added nothing.
  EXPECT_EQ(parameters.GetParameterCount(), 2);
}

TEST_F(OmbStreamTest, ArraysKeepTheirOwnCopiesOfQualifiers) {
  QorOmbStreamDescriptorDefinitionQualifiers* q = nullptr;
  ASSERT_EQ(
      QorOmbStreamDescriptorDefinitionQualifiers::Create(q, QorOmbStreamDescriptorFormat_AuthoringVisu, "", "BVK", 1),
      S_OK);
  ASSERT_NE(q, nullptr);
  {
    // Scoped so that the array frees its copy at the end of the block, well before the leak check.
    QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*> array;
    array.Append(q);
    // A null element is skipped, so the size stays 1 and index 1 below is out of range, which
    // yields null.
    array.Append(nullptr);
    // Deleted before the array is read, so the checks that follow can pass only on the array's own
    // copy.
    delete q;
    ASSERT_EQ(array.Size(), 1);
    EXPECT_EQ(array[0]->GetKind().str(), "BVK");
    EXPECT_EQ(array[0]->GetFlag(), 1);
    EXPECT_EQ(array[1], nullptr);
  }
  QorOmbTestSwitches::CreateQualifiers.FailNext();
  EXPECT_EQ(
      QorOmbStreamDescriptorDefinitionQualifiers::Create(q, QorOmbStreamDescriptorFormat_AuthoringVisu, "", "x", 1),
      E_FAIL);
  // Until this call q still held the address deleted above, so null here shows that Create clears
  // its output before it fails.
  EXPECT_EQ(q, nullptr);
  QorOmbTestSwitches::NullQualifiers.FailNext();
  EXPECT_EQ(
      QorOmbStreamDescriptorDefinitionQualifiers::Create(q, QorOmbStreamDescriptorFormat_AuthoringVisu, "", "x", 1),
      S_OK);
  EXPECT_EQ(q, nullptr);
}

TEST_F(OmbStreamTest, TheAdapterDefinesNothingAndASaveCarriesWhatTheContextRegistered) {
  QorBaseUnknown_var object = NewObject();
  QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*> defined;
  EXPECT_EQ(QorOmbStreamDescriptorServices::DefineForSave(object, "OmbTestDefaultContext", defined), S_OK);
  EXPECT_EQ(defined.Size(), 0);
  ASSERT_EQ(QorOmbStreamDescriptorServices::DefineForSave(object, "OmbTestLabelContext", defined), S_OK);
  ASSERT_EQ(defined.Size(), 1);
  // The kind travels through the parameters: the context registers the object's class name, then
  // reads it back when it defines the qualifier.
  EXPECT_EQ(defined[0]->GetKind().str(), "OmbTestObject");
  // A failed registration is answered; the definition is asked all the same.
  QorOmbTestSwitches::RegisterParameter.FailNext();
  // Each call builds a new parameter set, so the "Kind" of the previous call is gone. The
  // registration answers E_UNEXPECTED, the definition finds no kind and still appends a qualifier
  // with "none", which makes two in the array.
  EXPECT_EQ(QorOmbStreamDescriptorServices::DefineForSave(object, "OmbTestLabelContext", defined), E_UNEXPECTED);
  ASSERT_EQ(defined.Size(), 2);
  EXPECT_EQ(defined[1]->GetKind().str(), "none");
  EXPECT_EQ(QorOmbStreamDescriptorServices::DefineForSave(object, "NoSuchContext", defined), E_FAIL);
  EXPECT_EQ(QorOmbStreamDescriptorServices::DefineForSave(nullptr, "OmbTestLabelContext", defined), E_INVALIDARG);

  QorBaseUnknown* raw = QorOMRuntime::CreateByName("OmbTestDefaultContext");
  QorIOmbStreamDescriptorDefineContext_var context(raw);
  raw->Release();
  ASSERT_TRUE(context);
  // Starts at a value the adapter doesn't use, so a method that forgot to write its output would
  // be noticed.
  unsigned char flag = 7;
  EXPECT_EQ(context->DefineAsSynchronous(object, flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(context->IsAlternativeSynchroDeclared(object, flag), S_OK);
  EXPECT_EQ(flag, 0);
  QorOmbImportExportParameters parameters;
  // A separate variable is needed because the method takes the pointer itself by reference.
  QorOmbImportExportParameters* held = &parameters;
  EXPECT_EQ(context->RegisterAuthoringVisuToGenerate(object, held, flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(context->SetSDsToBeLoadedForGivenMode(object, 0, defined), S_OK);
  EXPECT_EQ(context->ProvideAlternativeSynchronousSDs(object, defined), S_OK);
  // Still the two from before: the unknown context and the null object were refused before any
  // definition, and the adapter's methods leave the array alone.
  EXPECT_EQ(defined.Size(), 2);
}

}  // namespace
