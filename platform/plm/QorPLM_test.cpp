// The PLM stand-in: session graph, modeler PLM interfaces, client core, switches, lifetime.
#include "PLMIReplaceReference.h"
#include "QorFailureSwitch.h"
#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpPLMType.h"
#include "QorIAlias.h"
#include "QorIOmbRepRefFormatManagement.h"
#include "QorIPLMClientCoreEntity.h"
#include "QorIPLMClientCoreRepReference.h"
#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIPLMComponent.h"
#include "QorIPLMDocumentedReference.h"
#include "QorIVynPLMEntity.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPLMRepReference.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMComponent.h"
#include "QorPLMNavAdapters.h"
#include "QorPLMSession.h"
#include "QorPLMTestSwitches.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs each test from an emptied recorder and log and with the switches reset, and checks
// afterwards that no component outlived it. Sessions and handles are locals of the test bodies, so
// they are destroyed before TearDown counts; a component held by a static would be reported as a
// leak.
class PlmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorPLMTestSwitches::ResetAll();
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    // Repeated after the test because a failed ASSERT leaves the body early, possibly with a
    // switch still set.
    QorPLMTestSwitches::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  // Turns a list into its labels in list order, so that one comparison checks content, order and
  // length; a null entry reads "null".
  static std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList) {
    std::vector<std::string> labels;
    for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
    return labels;
  }
  long m_live = 0;
};

using Strings = std::vector<std::string>;

TEST_F(PlmTest, ASessionBuildsAGraphThatTheModelerInterfacesWalk) {
  QorPLMSession session;
  QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  // The instantiated reference comes first and the father second. The same pair given twice makes
  // two separate instances, not one shared.
  QorBaseUnknown_var si1 = session.CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
  QorBaseUnknown_var si2 = session.CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNBackgroundViewRep");
  QorBaseUnknown_var rep = session.CreateRepInstance("PCCMemVYNBackgroundViewRepInstance", stream, sheet);
  QorBaseUnknown_var cnt = session.CreateConnection("PCCMemVYNPresentationCnt", layout);

  // A label is the type name without its prefix plus a number counted per type: the second
  // PCCMemVYNSheetInstance becomes SheetInstance.2, while the first representation starts at 1
  // again.
  EXPECT_EQ(QorOMRecorder::Label(layout), "Layout.1");
  EXPECT_EQ(QorOMRecorder::Label(si2), "SheetInstance.2");
  EXPECT_EQ(QorOMRecorder::Label(stream), "BackgroundViewRep.1");

  QorIVynPLMInstance_var instance(si1);
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->GetReference().Get(), sheet.Get());  // position 1: the instantiated reference
  EXPECT_EQ(instance->GetFather().Get(), layout.Get());    // position 2: the father

  QorIVynPLMReference_var reference(layout);
  QorListValQorBaseUnknown_var children;
  children.Append(QorBaseUnknown_var());  // ListChildren appends: what was there stays first
  ASSERT_EQ(reference->ListChildren(QorPLMCoreType::Instance, children), S_OK);
  // A second call with another core type appends behind the first result, so the list ends up with
  // one null, two instances and one connection.
  ASSERT_EQ(reference->ListChildren(QorPLMCoreType::Connection, children), S_OK);
  EXPECT_EQ(Labels(children), (Strings{"null", "SheetInstance.1", "SheetInstance.2", "PresentationCnt.1"}));

  QorListValQorBaseUnknown_var instances;
  // ListInstances goes against the direction of ListChildren: it gives the instances that point at
  // the sheet, which are children of the layout. The sheet's own child is the representation
  // instance listed below.
  ASSERT_EQ(QorIVynPLMReference_var(sheet)->ListInstances(instances), S_OK);
  EXPECT_EQ(Labels(instances), (Strings{"SheetInstance.1", "SheetInstance.2"}));
  QorListValQorBaseUnknown_var reps;
  QorIVynPLMReference_var(sheet)->ListChildren(QorPLMCoreType::RepInstance, reps);
  EXPECT_EQ(Labels(reps), (Strings{"BackgroundViewRepInstance.1"}));

  struct Case {
    QorBaseUnknown* object;
    int coreType;
  } cases[] = {{layout, 0}, {si1, 1}, {stream, 2}, {rep, 3}, {cnt, 4}};
  for (const Case& c : cases) EXPECT_EQ(QorIVynPLMEntity_var(c.object)->GetCoreType(), c.coreType);
  // A representation answers the representation interfaces as well as the reference ones.
  EXPECT_TRUE(QorIVynPLMRepReference_var(stream));
  EXPECT_TRUE(QorIVynPLMReference_var(stream));
  EXPECT_TRUE(QorIVynPLMInstance_var(rep));
  EXPECT_FALSE(QorIVynPLMInstance_var(layout));
  EXPECT_FALSE(QorIVynPLMReference_var(si1));
  EXPECT_TRUE(QorOMRecorder::Events().empty()) << "building records nothing";
}

TEST_F(PlmTest, ForeignComponentsAndWithheldInterfacesAnswerNothing) {
  QorPLMSession session;
  QorBaseUnknown_var foreign = session.CreateForeign("TestForeignThing");
  EXPECT_FALSE(QorIVynPLMEntity_var(foreign));
  EXPECT_FALSE(QorIVynPLMReference_var(foreign));
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  // Withholding acts on one interface of one component: the reference interface goes away and the
  // entity interface still answers.
  QorPLMComponent::Of(sheet)->Withhold(IID_QorIVynPLMReference);
  EXPECT_FALSE(QorIVynPLMReference_var(sheet));
  EXPECT_TRUE(QorIVynPLMEntity_var(sheet));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PlmTest, ModelerComponentsAnswerTheirDisplayNameAsAlias) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorIAlias_var alias(sheet);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias(), QorUnicodeString(QorOMRecorder::Label(sheet).c_str()));
  // The alias handle was taken before the attribute is set and still gives the new name, so the
  // name is worked out at each call. Without the attribute the label stands in.
  QorPLMComponent::Of(sheet)->SetAttribute("PLM_ExternalID", "Front sheet");
  EXPECT_EQ(alias->GetAlias(), QorUnicodeString("Front sheet"));
  EXPECT_FALSE(QorIAlias_var(session.CreateForeign("TestForeignThing")));
}

TEST_F(PlmTest, TestDataPutsNullAndForeignEntriesAndMissingLinks) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var foreign = session.CreateForeign("TestForeignThing");
  // Both links may be null: the orphan has no father and is not listed among the sheet's instances
  // below.
  QorBaseUnknown_var orphan = session.CreateInstance("PCCMemVYNSheetInstance", nullptr, nullptr);
  // Puts raw entries in the sheet's instance list without making an instance. ListInstances passes
  // them on as they are, so code that walks the list must cope with a null and with an object that
  // is no instance.
  QorPLMComponent::Of(sheet)->AppendInstanceEntry(nullptr);
  QorPLMComponent::Of(sheet)->AppendInstanceEntry(foreign);
  QorListValQorBaseUnknown_var instances;
  QorIVynPLMReference_var(sheet)->ListInstances(instances);
  EXPECT_EQ(Labels(instances), (Strings{"null", "TestForeignThing.1"}));
  EXPECT_FALSE(QorIVynPLMInstance_var(orphan)->GetReference());
  EXPECT_FALSE(QorIVynPLMInstance_var(orphan)->GetFather());
}

TEST_F(PlmTest, EveryFailureSwitchFailsItsOperation) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorListValQorBaseUnknown_var list;
  QorUnicodeString text;
  QorBaseUnknown* object = nullptr;
  QorIAdpPLMIdentificator_var id;
  QorIPLMComponent_var component;
  QorIAdpPLMType_var type;
  QorUnicodeString lateType, kind;
  QorOmbLoadableDataUniqueKey* key = nullptr;
  // Pairs a switch with a call that goes through it. The lambdas work on the variables above by
  // reference, so a result left by one case is seen by the next.
  struct Case {
    QorFailureSwitch& which;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorPLMTestSwitches::ListInstances, [&] { return QorIVynPLMReference_var(sheet)->ListInstances(list); }},
      {QorPLMTestSwitches::ListChildren, [&] { return QorIVynPLMReference_var(sheet)->ListChildren(1, list); }},
      {QorPLMTestSwitches::PrepareRepresentation,
       [&] { return QorIVynPLMRepReference_var(stream)->PrepareRepresentation(2); }},
      {QorPLMTestSwitches::SetNavigationContext,
       [&] { return QorIPLMClientCoreEntity_var(sheet)->SetNavigationContext(nullptr, nullptr); }},
      {QorPLMTestSwitches::GetUpdateStatus,
       [&] { return QorIPLMClientCoreRepReference_var(stream)->GetUpdateStatus(text); }},
      {QorPLMTestSwitches::LookupByKeyText,
       [&] { return QorIPLMClientCoreSpecializedEntity_var(sheet)->LookupByKeyText("PRODUCT", object); }},
      {QorPLMTestSwitches::GetAdpID, [&] { return QorIPLMComponent_var(sheet)->GetAdpID(id); }},
      {QorPLMTestSwitches::GetIdentifierType, [&] { return QorPLMMakeIdentificatorOf(sheet)->GetType(type); }},
      {QorPLMTestSwitches::GetTypeNames,
       [&] {
         // Runs with its own switch already reset, so under GetTypeNames the type is still
         // obtained and the failure comes from GetNames alone.
         QorPLMMakeIdentificatorOf(sheet)->GetType(type);
         return type->GetNames(lateType, text, kind);
       }},
      {QorPLMTestSwitches::GetPLMComponentOf,
       [&] { return QorPLMComponentInterfacesServices::GetPLMComponentOf(sheet, component); }},
      {QorPLMTestSwitches::CreateLoadableDataKey,
       [&] {
         // The result is saved first so that the key can be deleted before returning; the caller
         // owns it, and deleting a null one does nothing.
         HRESULT hr = QorOmbLoadableDataUniqueKey::Create(key, QorOmbStreamDescriptorFormat_AuthoringVisu,
                                                          "ALTERNATIVE", "svg", 0);
         delete key;
         key = nullptr;
         return hr;
       }},
      {QorPLMTestSwitches::GenerateStream,
       [&] {
         QorOmbLoadableDataUniqueKey::Create(key, QorOmbStreamDescriptorFormat_AuthoringVisu, "ALTERNATIVE", "svg", 0);
         // GenerateStream does not take the key over, so it is deleted here whatever the result.
         HRESULT hr = QorIOmbRepRefFormatManagement_var(stream)->GenerateStream(key, "SVG", 0, 0);
         delete key;
         key = nullptr;
         return hr;
       }},
  };
  // Each call runs twice: with its switch off it must succeed, which shows that the case itself
  // works, and with the switch on it must give E_FAIL.
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    EXPECT_TRUE(SUCCEEDED(c.call()));
    // LookupByKeyText hands out a reference, so it is released here; nulling the pointer then lets
    // the check after the failing call show what that call set.
    if (object) object->Release();
    object = nullptr;
    c.which.FailAlways();
    EXPECT_EQ(c.call(), E_FAIL);
    EXPECT_EQ(object, nullptr);
    // Needed before the next case, since later cases use earlier operations: the GenerateStream
    // case, for one, needs key creation to work.
    c.which.Reset();
  }
  EXPECT_EQ(QorOmbLoadableDataUniqueKey::LiveKeys(), 0);
}

TEST_F(PlmTest, SwitchModesFailAlwaysTheNextCallsOrAfterSomeSuccesses) {
  QorFailureSwitch s("test");
  std::vector<bool> seen;
  // Fails two calls and then lets the third pass: true, true, false. FailAfter(1) below is the
  // reverse, one success and then failures: false, true, true.
  s.FailNext(2);
  for (int i = 0; i < 3; ++i) seen.push_back(s.ShouldFail());
  s.FailAfter(1);
  for (int i = 0; i < 3; ++i) seen.push_back(s.ShouldFail());
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, true, true}));
  // Counts calls in both modes, passed and failed alike; setting a new mode does not restart the
  // count.
  EXPECT_EQ(s.Calls(), 6);
  QorFailureSwitch::ResetEverySwitch();
  EXPECT_FALSE(s.IsSet());
  EXPECT_EQ(s.Calls(), 0);
}

TEST_F(PlmTest, DroppingTheSessionFreesEveryComponentAndWeakReferencesReadNull) {
  QorBaseUnknown_WR weakSheet, weakInstance;
  {
    // Declared first in the block, so the handles below are released before the session goes and
    // the session is the last holder of the components.
    QorPLMSession session;
    EXPECT_EQ(QorPLMSession::Current(), &session);
    QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
    QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
    QorBaseUnknown_var instance = session.CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
    QorIVynPLMReference_var sheetReference(sheet);  // extensions die with their component too
    QorIPLMComponent_var instanceComponent(instance);
    weakSheet = sheet;
    weakInstance = instance;
    EXPECT_EQ(session.Count(), 3);
  }
  EXPECT_TRUE(weakSheet.IsNull());
  EXPECT_TRUE(weakInstance.IsNull());
  EXPECT_NE(QorPLMSession::Current(), nullptr);  // the default session
}

TEST_F(PlmTest, DeletingAComponentTakesItOutOfTheGraph) {
  QorPLMSession session;
  QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var instance = session.CreateInstance("PCCMemVYNSheetInstance", sheet, layout);
  // The handle still holds the instance after the session has dropped it, so the second call gets
  // a live object that is no longer the session's and is refused.
  EXPECT_EQ(session.Delete(instance), S_OK);
  EXPECT_EQ(session.Delete(instance), E_INVALIDARG);
  // Both ends of the link are cleared, the child entry in the father and the instance entry in the
  // reference; two of three components remain.
  EXPECT_EQ(QorPLMComponent::Of(layout)->ChildCount(QorPLMCoreType::Instance), 0);
  QorListValQorBaseUnknown_var instances;
  QorIVynPLMReference_var(sheet)->ListInstances(instances);
  EXPECT_EQ(instances.Size(), 0);
  EXPECT_EQ(session.Count(), 2);
}

TEST_F(PlmTest, ClientCoreAnswersIdentifiersKeysPLMComponentsAndUpdateStatus) {
  QorPLMSession session;
  QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference");
  QorBaseUnknown_var other = session.CreateReference("PCCMemVYNLayout");

  QorIAdpPLMIdentificator_var id;
  ASSERT_EQ(QorIPLMComponent_var(product)->GetAdpID(id), S_OK);
  QorUnicodeString text;
  id->GetIdentifierText(text);
  EXPECT_EQ(session.Find(text.str()).Get(), product.Get());

  QorUnicodeString declared;
  ASSERT_TRUE(QorPLMClientCoreKeyRegistration::IsKeyDeclared("PRODUCT", declared));
  QorBaseUnknown* found = nullptr;
  QorIPLMClientCoreSpecializedEntity_var entity(product);
  ASSERT_EQ(entity->LookupByKeyText(declared, found), S_OK);
  EXPECT_EQ(found, product.Get());
  // found is a raw pointer that came with a reference; without this release the component would
  // count as leaked in TearDown.
  found->Release();
  EXPECT_EQ(entity->LookupByKeyText("NoSuchKeyText", found), E_FAIL);
  QorPLMClientCoreKeyRegistration::UndeclareKey("PRODUCT");
  EXPECT_FALSE(QorPLMClientCoreKeyRegistration::IsKeyDeclared("PRODUCT", declared));

  QorPLMComponent* c = QorPLMComponent::Of(product);
  // A component is its own PLM component until told otherwise. Setting null does not bring that
  // default back; it makes the answer null.
  EXPECT_EQ(QorIVynPLMEntity_var(product)->GetPLMComponent().Get(), product.Get());
  c->SetPLMComponent(other);
  EXPECT_EQ(QorIVynPLMEntity_var(product)->GetPLMComponent().Get(), other.Get());
  c->SetPLMComponent(nullptr);
  EXPECT_FALSE(QorIVynPLMEntity_var(product)->GetPLMComponent());

  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorUnicodeString status;
  QorIPLMClientCoreRepReference_var(stream)->GetUpdateStatus(status);
  EXPECT_EQ(status, "UpdateToDate");
  // Kept letter for letter, case included, so it differs from the default UpdateToDate.
  QorPLMComponent::Of(stream)->SetUpdateStatus("updatetodate");
  QorIPLMClientCoreRepReference_var(stream)->GetUpdateStatus(status);
  EXPECT_EQ(status, "updatetodate");

  int a = 1, b = 2;
  EXPECT_EQ(QorIPLMClientCoreEntity_var(product)->SetNavigationContext(&a, &b), S_OK);
  EXPECT_EQ(c->LastNavigationFirst(), &a);
  EXPECT_EQ(c->LastNavigationSecond(), &b);
}

TEST_F(PlmTest, AnIdentifierGivesTheTypeOfWhatItNames) {
  QorPLMSession session;
  QorBaseUnknown_var view = session.CreateReference("PCCMemLocationPlanView");
  QorBaseUnknown_var instance =
      session.CreateInstance("PCCMemVYNViewInstance", view, session.CreateReference("PCCMemVYNSheet"));
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorBaseUnknown_var product = session.CreateReference("QorPLMModelerReference");
  struct Case {
    QorBaseUnknown* component;
    const char* lateType;
    // The late type without the leading PCCMem, so VYN stays: PCCMemVYNViewStream gives
    // VYNViewStream, whereas its label is ViewStream.1.
    const char* typeName;
    const char* kind;
  };
  const Case cases[] = {
      {view, "PCCMemLocationPlanView", "LocationPlanView", "Reference"},
      {instance, "PCCMemVYNViewInstance", "VYNViewInstance", "Instance"},
      {stream, "PCCMemVYNViewStream", "VYNViewStream", "RepReference"},
      {product, "QorPLMModelerReference", "QorPLMModelerReference", "Reference"},  // no memory prefix to drop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    QorIAdpPLMIdentificator_var id;
    ASSERT_EQ(QorIPLMComponent_var(c.component)->GetAdpID(id), S_OK);
    QorIAdpPLMType_var type, again;
    ASSERT_EQ(id->GetType(type), S_OK);
    ASSERT_TRUE(type);
    ASSERT_EQ(id->GetType(again), S_OK);
    // IsEqual tells objects apart, not the types they describe, so equal types show only in their
    // names.
    EXPECT_FALSE(type->IsEqual(again)) << "a new type object at each call";
    QorUnicodeString lateType, typeName, kind;
    ASSERT_EQ(type->GetNames(lateType, typeName, kind), S_OK);
    EXPECT_EQ(lateType.str(), c.lateType);
    EXPECT_EQ(typeName.str(), c.typeName);
    EXPECT_EQ(kind.str(), c.kind);
  }
  // An identifier made from a text alone knows no type.
  QorIAdpPLMType_var none;
  // The failed call also leaves the handle null; asking for the identifier of a null component
  // gives a null handle.
  EXPECT_EQ(QorPLMMakeIdentificator("PLMID-1")->GetType(none), E_FAIL);
  EXPECT_FALSE(none);
  EXPECT_FALSE(QorPLMMakeIdentificatorOf(nullptr));
}

TEST_F(PlmTest, StreamGenerationIsRecordedAndKeptOnTheRepresentation) {
  QorPLMSession session;
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNViewStream");
  QorOmbLoadableDataUniqueKey* key = nullptr;
  ASSERT_EQ(
      QorOmbLoadableDataUniqueKey::Create(key, QorOmbStreamDescriptorFormat_AuthoringVisu, "ALTERNATIVE", "svg", 0),
      S_OK);
  QorIOmbRepRefFormatManagement_var management(stream);
  // Refused before anything is recorded: the lists checked below hold one entry for two calls.
  EXPECT_EQ(management->GenerateStream(nullptr, "SVG", 0, 0), E_INVALIDARG);
  EXPECT_EQ(management->GenerateStream(key, "SVG", 0, 0), S_OK);
  // Deleted ahead of the checks, which read texts that no longer need the key; "svg" comes from
  // the key and "SVG" from the call.
  delete key;
  EXPECT_EQ(QorOMRecorder::Texts("stream"), (Strings{"GenerateStream(ViewStream.1, ALTERNATIVE, svg, SVG)"}));
  EXPECT_EQ(QorPLMComponent::Of(stream)->GeneratedStreams(), (Strings{"ALTERNATIVE/svg/SVG"}));
}

TEST_F(PlmTest, RootsBagKeepsEachComponentOnceAndAlive) {
  // Declared outside the block so that it outlives the session and can be the sole holder of the
  // sheet.
  QorOmbLifeCycleRootsBag bag;
  QorBaseUnknown_WR weak;
  {
    QorPLMSession session;
    QorBaseUnknown_var sheet = session.CreateReference("PCCMemVYNSheet");
    weak = sheet;
    // Inserted through an interface handle and then directly: the bag recognises the component
    // behind both, so the second gives S_FALSE.
    EXPECT_EQ(bag.InsertRoot(QorIVynPLMReference_var(sheet)), S_OK);
    EXPECT_EQ(bag.InsertRoot(sheet), S_FALSE);
  }
  EXPECT_FALSE(weak.IsNull());
  bag.RemoveAll();
  EXPECT_TRUE(weak.IsNull());
}

}  // namespace

// ---- adapters ----------------------------------------------------------------------------------

class TestDocumentedReference : public QorPLMDocumentedReferenceAdapter {
  QOR_DECLARE_CLASS(TestDocumentedReference)
 protected:
  // Opens attaching only. The hook for detaching keeps the adapter's answer, which is why
  // RemoveDocument gives E_FAIL in the test.
  unsigned char CanAttachDocuments() override { return 1; }
};
// Ties the class to components of late type TestDocumentedType; the two other test extensions name
// the same type, so one component answers all three interfaces.
QOR_IMPLEMENT_CLASS(TestDocumentedReference, TypeOfClass_StatelessExtension, QorPLMDocumentedReferenceAdapter,
                    "TestDocumentedType")
QOR_PLATFORM_REGISTER_BOA(QorIPLMDocumentedReference, TestDocumentedReference)

class TestReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(TestReplaceReference)
 public:
  using PLMReplaceReferenceAdapter::ReplaceReference;
  // Supplies only the type name; the replacing itself is the adapter's, made public by the using
  // line.
  HRESULT GetPLMTypeName(QorUnicodeString& oName) override {
    oName = "VYNTestType";
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(TestReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "TestDocumentedType")
QOR_PLATFORM_REGISTER_BOA(PLMIReplaceReference, TestReplaceReference)

namespace {

TEST_F(PlmTest, DocumentedReferenceAdapterAsksItsHooks) {
  QorPLMSession session;
  QorBaseUnknown_var reference = session.CreateReference("TestDocumentedType");
  QorBaseUnknown_var document = session.CreateReference("PCCMemVYNSheet");
  QorIPLMDocumentedReference_var documented(reference);
  ASSERT_TRUE(documented);
  QorUnicodeString id;
  // This form also returns the document's identifier in id; the second form does not, and succeeds
  // without adding the document again.
  EXPECT_EQ(documented->AddDocument(document, id, nullptr), S_OK);
  EXPECT_EQ(documented->AddDocument(document, nullptr), S_OK);  // kept once
  int size = 0;
  documented->GetAttachedDocumentsSize(size);
  EXPECT_EQ(size, 1);
  EXPECT_EQ(id, QorPLMComponent::Of(document)->Identifier().c_str());
  EXPECT_EQ(documented->RemoveDocument(document), E_FAIL);  // the second hook stays closed
}

TEST_F(PlmTest, ReplaceReferenceAsksTheDerivedTypeNameAndMovesTheInstances) {
  QorPLMSession session;
  QorBaseUnknown_var oldReference = session.CreateReference("TestDocumentedType");
  QorBaseUnknown_var newReference = session.CreateReference("TestDocumentedType");
  QorBaseUnknown_var father = session.CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var instance = session.CreateInstance("PCCMemVYNSheetInstance", oldReference, father);
  // Called on the old reference with the new one as argument. Instances change the reference they
  // point at and keep their father.
  ASSERT_EQ(PLMIReplaceReference_var(oldReference)->ReplaceReference(newReference), S_OK);
  EXPECT_EQ(QorIVynPLMInstance_var(instance)->GetReference().Get(), newReference.Get());
  EXPECT_EQ(QorIVynPLMInstance_var(instance)->GetFather().Get(), father.Get());
}

}  // namespace

// Implements two operations itself and leaves GetPLMType to the adapter, which is the one the test
// calls.
class TestNavEntity : public QorPLMNavEntityAdapter {
  QOR_DECLARE_CLASS(TestNavEntity)
 public:
  HRESULT GetCoreType(int& o) override {
    o = 7;
    return S_OK;
  }
  HRESULT SetNavigationContext(void*, void*) override { return S_OK; }
};
QOR_IMPLEMENT_CLASS(TestNavEntity, TypeOfClass_StatelessExtension, QorPLMNavEntityAdapter, "TestDocumentedType")
QOR_PLATFORM_REGISTER_BOA(QorIPLMNavEntity, TestNavEntity)

namespace {

TEST_F(PlmTest, NavigationAdaptersAnswerTheOperationsTheyKeep) {
  QorPLMSession session;
  QorBaseUnknown_var reference = session.CreateReference("TestDocumentedType");
  QorUnicodeString type;
  ASSERT_EQ(QorIPLMNavEntity_var(reference)->GetPLMType(type), S_OK);
  EXPECT_EQ(type, "TestDocumentedType");
  EXPECT_TRUE(QorPLMNavEntityAdapter::MetaObject()->IsAKindOf("QorIPLMNavEntity"));
}

}  // namespace
