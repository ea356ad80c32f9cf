// The BVK stand-in: BVK views and templates, their graphic side and streaming, the BVK object of
// stream objects, the memory byte stream and feature UUIDs.
#include "QorFeatObject.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkObject.h"
#include "QorIZebBvkObjectProvider.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkTemplate.h"
#include "QorIZebBvkView.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebBvkSupplementalGeometry.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "QorZebMemoryByteStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the BVK objects through their interfaces, as a caller would, and checks the outcome
// mostly by comparing the whole JSON record streamed into a memory stream. The fixture resets the
// failure switches around each test and compares the number of live objects before and after, so a
// handle or reference left behind fails the test that caused it. It does not reset the switches of
// the supplemental geometry, so the tests that arm those have to use them up themselves.
class ZebBvkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebBvkTestSwitches::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebBvkTestSwitches::ResetAll();
    // The handles local to the test body are already gone here, so a higher count means a
    // reference that nobody released.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  // Uses a fresh stream for each call, so the result is one record. A failure gives "failed",
  // which equals no record and shows up as a mismatch in the comparison.
  static std::string Streamed(QorBaseUnknown* iObject) {
    QorIByteStream_var output = QorZebMemoryByteStream::Create();
    QorIZebBvkStream_var stream(iObject);
    if (!stream || FAILED(stream->StreamInto(output))) return "failed";
    return QorZebMemoryByteStream::Of(output)->Contents();
  }
  long m_live = 0;
};

// A representation stands in as any counted object here (the scene graph lies above).
QorBaseUnknown_var FakeRep() { return QorZebBvkObject::Create("QorZebBvkObject"); }

// Follows one view from empty to filled: the defaults first, then each setter, then the record
// with all the values and the release of what it held.
TEST_F(ZebBvkTest, AViewKeepsItsOptionsTransformationNameAndRepresentation) {
  QorIZebBvkView_var view;
  ASSERT_EQ(QorZebBvkObjectsFactoryServices::CreateVynBvkView(view), S_OK);
  ASSERT_TRUE(view);
  EXPECT_EQ(Streamed(view),
            "{\"bvk\":\"View\",\"name\":\"\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":false,"
            "\"contents\":[],\"objects\":[]}\n");

  double read[6] = {9, 9, 9, 9, 9, 9};
  // No transformation has been set yet, which is S_FALSE and not an error.
  EXPECT_EQ(view->Get2DTransformation(read), S_FALSE);
  int first = 1, second = 12;
  EXPECT_EQ(view->SetViewOptions(first, second), S_OK);
  const double identity[6] = {1, 0, 0, 1, 0, 0};
  EXPECT_EQ(view->Set2DTransformation(identity), S_OK);
  EXPECT_EQ(view->Get2DTransformation(read), S_OK);
  EXPECT_EQ(read[0], 1.0);
  EXPECT_EQ(read[3], 1.0);
  EXPECT_EQ(view->Set2DTransformation(nullptr), E_INVALIDARG);
  EXPECT_EQ(view->Get2DTransformation(nullptr), E_INVALIDARG);

  QorIZebBvkKSRObject_var ksr(view);
  ASSERT_TRUE(ksr);
  EXPECT_EQ(ksr->SetName("6b4c-uuid"), S_OK);
  QorBaseUnknown_var rep = FakeRep();
  // A weak reference, so that watching the representation does not keep it alive and hide a
  // missing or surplus reference.
  QorBaseUnknown_WR watch(rep);
  EXPECT_EQ(ksr->SetGraphicRep(rep), S_OK);
  // From here on the view is the one owner of the representation, which gives the check of the
  // watch its meaning.
  rep = nullptr;
  QorZebBvkObject* object = QorZebBvkObject::Of(view);
  ASSERT_NE(object, nullptr);
  object->AddContent("plane P1");
  EXPECT_FALSE(watch.IsNull()) << "the object holds its representation";
  EXPECT_EQ(object->GraphicRep(), watch.Get().Get());
  EXPECT_EQ(Streamed(view),
            "{\"bvk\":\"View\",\"name\":\"6b4c-uuid\",\"type\":0,\"options\":[1,12],\"transformation\":[1,0,0,1,0,0],"
            "\"rep\":true,\"contents\":[\"plane P1\"],\"objects\":[]}\n");
  // One record from the start of the test and one from just above.
  EXPECT_EQ(object->StreamCount(), 2);
  // The late type decides: a view does not answer the template interface, although the same class
  // implements both.
  EXPECT_FALSE(QorIZebBvkTemplate_var(view));
  // Both handles refer to the same object, so both must go before it is destroyed; the raw pointer
  // must not be used after that.
  ksr = nullptr;
  view = nullptr;
  EXPECT_TRUE(watch.IsNull()) << "the representation goes with the object";
}

TEST_F(ZebBvkTest, ATemplateKeepsItsTypeAndTransformation) {
  QorIZebBvkTemplate_var bvkTemplate = QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate();
  ASSERT_TRUE(bvkTemplate);
  int type = 3;
  EXPECT_EQ(bvkTemplate->SetTemplateType(type), S_OK);
  int read = 0;
  EXPECT_EQ(bvkTemplate->GetTemplateType(read), S_OK);
  EXPECT_EQ(read, 3);
  // These values are exact in binary, so the 17 digit format prints them as "10.5" and "-2"; a
  // value like 0.1 would need its long form in the expected text.
  const double moved[6] = {0, -1, 1, 0, 10.5, -2};
  EXPECT_EQ(bvkTemplate->SetTransformation(moved), S_OK);
  EXPECT_EQ(bvkTemplate->SetTransformation(nullptr), E_INVALIDARG);
  EXPECT_EQ(Streamed(bvkTemplate),
            "{\"bvk\":\"Template\",\"name\":\"\",\"type\":3,\"options\":[0,0],\"transformation\":[0,-1,1,0,10.5,-2],"
            "\"rep\":false,\"contents\":[],\"objects\":[]}\n");
  EXPECT_TRUE(QorIZebBvkKSRObject_var(bvkTemplate));
  EXPECT_FALSE(QorIZebBvkView_var(bvkTemplate));
}

TEST_F(ZebBvkTest, EverySwitchFailsItsOperationAndChangesNothing) {
  QorIZebBvkView_var view;
  QorZebBvkObjectsFactoryServices::CreateVynBvkView(view);
  QorIZebBvkTemplate_var bvkTemplate = QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate();
  QorIZebBvkKSRObject_var ksr(view);
  const double identity[6] = {1, 0, 0, 1, 0, 0};
  int a = 1, b = 2;
  // Holds the switch by reference, since a copy would arm something the code never asks. The call
  // is wrapped in a function so that it runs after the switch is armed and not while the table is
  // built.
  struct Case {
    QorFailureSwitch& sw;
    std::function<HRESULT()> call;
  } cases[] = {
      {QorZebBvkTestSwitches::SetViewOptions, [&] { return view->SetViewOptions(a, b); }},
      {QorZebBvkTestSwitches::Set2DTransformation, [&] { return view->Set2DTransformation(identity); }},
      {QorZebBvkTestSwitches::SetTemplateType, [&] { return bvkTemplate->SetTemplateType(a); }},
      {QorZebBvkTestSwitches::SetTransformation, [&] { return bvkTemplate->SetTransformation(identity); }},
      {QorZebBvkTestSwitches::SetGraphicRep, [&] { return ksr->SetGraphicRep(FakeRep()); }},
      {QorZebBvkTestSwitches::SetName, [&] { return ksr->SetName("x"); }},
      {QorZebBvkTestSwitches::StreamInto,
       [&] { return QorIZebBvkStream_var(view)->StreamInto(QorZebMemoryByteStream::Create()); }},
      {QorZebBvkTestSwitches::WriteByteStream,
       [&] { return QorIZebBvkStream_var(view)->StreamInto(QorZebMemoryByteStream::Create()); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.sw.Name());
    // Arms a single failure, which the call below uses up; the records streamed after the loop
    // depend on that.
    c.sw.FailNext();
    // For WriteByteStream the failure arises in the byte stream and has to come back unchanged
    // through StreamInto.
    EXPECT_EQ(c.call(), E_FAIL);
  }
  // A setter that stored its values before asking its switch would show here, for example as
  // "options":[1,2].
  EXPECT_EQ(Streamed(view),
            "{\"bvk\":\"View\",\"name\":\"\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":false,"
            "\"contents\":[],\"objects\":[]}\n");
  EXPECT_EQ(Streamed(bvkTemplate),
            "{\"bvk\":\"Template\",\"name\":\"\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":false,"
            "\"contents\":[],\"objects\":[]}\n");
  EXPECT_EQ(QorIZebBvkStream_var(view)->StreamInto(nullptr), E_INVALIDARG);

  QorZebBvkTestSwitches::CreateVynBvkView.FailNext();
  // Starts with a real view, so that the empty handle below proves the factory cleared it and did
  // not merely leave it alone.
  QorIZebBvkView_var none(view);
  EXPECT_EQ(QorZebBvkObjectsFactoryServices::CreateVynBvkView(none), E_FAIL);
  EXPECT_FALSE(none);
  QorZebBvkTestSwitches::CreateBvkVynTemplate.FailNext();
  EXPECT_FALSE(QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate());
}

TEST_F(ZebBvkTest, AWithheldInterfaceIsNotAnswered) {
  QorBaseUnknown_var object = QorZebBvkObject::Create("QorZebBvkView");
  // Withholding concerns this object and this interface; the stream interface is still answered,
  // as the last check shows.
  QorZebBvkObject::Of(object)->Withhold(IID_QorIZebBvkKSRObject);
  EXPECT_FALSE(QorIZebBvkKSRObject_var(object));
  EXPECT_TRUE(QorIZebBvkStream_var(object));
}

TEST_F(ZebBvkTest, AStreamObjectCarriesItsBvkObject) {
  QorPLMSession session;
  QorBaseUnknown_var stream = session.CreateRepReference("PCCMemVYNStream");
  QorIZebBvkObjectProvider_var provider(stream);
  ASSERT_TRUE(provider);
  QorBaseUnknown_var carried = provider->GetBvkObject();
  ASSERT_TRUE(carried);
  // The second request must give the same object and not make another.
  EXPECT_EQ(provider->GetBvkObject(), carried);
  // The name is the label of the stream object, given by GetBvkObject when it made the carried
  // object.
  EXPECT_EQ(Streamed(carried),
            "{\"bvk\":\"Object\",\"name\":\"Stream.1\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":"
            "false,\"contents\":[],\"objects\":[]}\n");

  QorBaseUnknown_var other = QorZebBvkObject::Create("QorZebBvkObject");
  EXPECT_EQ(QorZebBvkTestHooks::SetCarriedBvkObject(stream, other), S_OK);
  EXPECT_EQ(provider->GetBvkObject(), other);
  EXPECT_EQ(QorZebBvkTestHooks::SetCarriedBvkObject(stream, nullptr), S_OK);
  // Must stay empty: the provider may not fall back to making a new object after null was set.
  EXPECT_FALSE(provider->GetBvkObject());
  // A BVK object does not answer the provider interface, so there is nothing to set.
  EXPECT_EQ(QorZebBvkTestHooks::SetCarriedBvkObject(other, nullptr), E_INVALIDARG);
  // The provider is registered for "PCCMemVYNStream" alone, not for other stream types with a
  // similar name.
  EXPECT_FALSE(QorIZebBvkObjectProvider_var(session.CreateRepReference("PCCMemVYNViewStream")));
}

TEST_F(ZebBvkTest, TheMemoryStreamAppendsWhatIsWritten) {
  QorIByteStream_var output = QorZebMemoryByteStream::Create();
  EXPECT_EQ(output->Write("ab", 2), S_OK);
  // The length is shorter than the text on purpose: only "c" may arrive, which makes "abc" in the
  // end.
  EXPECT_EQ(output->Write("cde", 1), S_OK);
  EXPECT_EQ(output->Write(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(output->Write("x", -1), E_INVALIDARG);
  EXPECT_EQ(QorZebMemoryByteStream::Of(output)->Contents(), "abc");
  // Of compares the class of the implementation, so a BVK object is answered with null instead of
  // being cast.
  EXPECT_EQ(QorZebMemoryByteStream::Of(QorZebBvkObject::Create("QorZebBvkView")), nullptr);
}

TEST_F(ZebBvkTest, AFeatureKeepsOneUuidAndNoTwoFeaturesShareOne) {
  QorBaseUnknown_var f1 = QorFeatObject::CreateFeature("TestFeature");
  QorBaseUnknown_var f2 = QorFeatObject::CreateFeature("TestFeature");
  QorUnicodeString a, again, b;
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(f1, a), S_OK);
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(f1, again), S_OK);
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(f2, b), S_OK);
  EXPECT_EQ(a, again);
  EXPECT_NE(a, b);
  // 32 digits and 4 hyphens.
  EXPECT_EQ(a.GetLengthInChar(), 36);

  // A marker value: each failing call below must leave it in place.
  QorUnicodeString untouched("kept");
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("TestContainer", nullptr);
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(container, untouched), E_FAIL);
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(QorZebBvkObject::Create("QorZebBvkView"), untouched), E_FAIL);
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(nullptr, untouched), E_INVALIDARG);
  QorZebBvkTestSwitches::GetFeatureUUID.FailNext();
  // f1 already has a UUID, yet the call fails, because the switch is asked before the attribute is
  // read.
  EXPECT_EQ(QorZebFeatPropertiesServices::GetFeatureUUID(f1, untouched), E_FAIL);
  EXPECT_EQ(untouched, "kept");
}

}  // namespace

TEST_F(ZebBvkTest, ASupplementalGeometryStreamsItsNameRepresentationAndHeldObjectsAsOneJsonRecord) {
  QorIZebBvkSupplementalGeometry_var geometry =
      QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry();
  ASSERT_TRUE(geometry);
  QorIZebBvkKSRObject_var ksr(geometry);
  QorIZebBvkObject_var holder(geometry);
  ASSERT_TRUE(ksr);
  ASSERT_TRUE(holder);
  EXPECT_FALSE(QorIZebBvkView_var(geometry));
  // Quotes, backslashes and control characters in texts are escaped.
  EXPECT_EQ(ksr->SetName("a \"b\" \\ c\n"), S_OK);
  EXPECT_EQ(ksr->SetGraphicRep(FakeRep()), S_OK);
  QorBaseUnknown_var member = QorZebBvkObject::Create("QorZebBvkObject");
  // Set on the object itself, as the plain late type does not answer QorIZebBvkKSRObject.
  QorZebBvkObject::Of(member)->SetNameValue("Member.1");
  EXPECT_EQ(holder->AddBvkObject(member), S_OK);
  EXPECT_EQ(holder->AddBvkObject(nullptr), E_INVALIDARG);
  QorZebBvkSupplementalGeometryTestSwitches::AddBvkObject.FailNext();
  // The record below lists the member once, which shows that neither the null call nor the failed
  // one added anything.
  EXPECT_EQ(holder->AddBvkObject(member), E_FAIL);
  EXPECT_EQ(Streamed(geometry),
            "{\"bvk\":\"SupplementalGeometry\",\"name\":\"a \\\"b\\\" \\\\ c\\u000a\",\"type\":0,\"options\":[0,0],"
            "\"transformation\":null,\"rep\":true,\"contents\":[],\"objects\":[{\"bvk\":\"Object\",\"name\":"
            "\"Member.1\",\"type\":0,\"options\":[0,0],\"transformation\":null,\"rep\":false,\"contents\":[],"
            "\"objects\":[]}]}\n");

  // The call in the next line uses the armed failure up, so nothing stays armed after this test.
  QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry.FailNext();
  EXPECT_FALSE(QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry());
}
