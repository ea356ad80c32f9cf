// Graphic properties of captures and capture instances: the attribute operations go to the capture's
// core view feature (an instance through its capture); the others stay the platform adapter's.
#include "views/QorEVynCaptureForQorIVisProperties.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorIVisProperties.h"
#include "QorIVynCaptureInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Gives a fresh object on each call. SetPropertiesAtt takes its values by non-const reference, so
// its callers keep the result in a variable first, while SetProperties is given the temporary
// directly.
QorVisPropertiesValues Red() {
  QorVisPropertiesValues values;
  values.SetColor(255, 0, 0);
  return values;
}
// Values for which GetColor answers false are not red, whatever the three components hold.
bool IsRed(const QorVisPropertiesValues& iValues) {
  unsigned int r = 0, g = 0, b = 0;
  return iValues.GetColor(r, g, b) && r == 255 && g == 0 && b == 0;
}

// The graphic properties of capture core view features while a test runs: they record each call
// with its arguments and answer a result of their own per operation.
std::vector<std::string> g_calls;
// The results 11 to 16 differ from each other, from S_OK and from E_FAIL, so a caller that
// receives 13 has been handed the feature's own answer to GetPropertiesAtt and not one made up on
// the way.
class GraphicPropertiesRecordingDouble : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(GraphicPropertiesRecordingDouble)
 public:
  // The values are reduced to one word in the record: "red" when they arrived intact, "-"
  // otherwise.
  HRESULT SetPropertiesAtt(QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType, unsigned int iSub,
                           int iMode) override {
    return Record("SetPropertiesAtt", iType, iGeomType, iSub, iMode, IsRed(iValues) ? "red" : "-", 11);
  }
  HRESULT ResetPropertiesAtt(QorVisPropertyType iType, int iGeomType, unsigned int iSub, int iMode) override {
    return Record("ResetPropertiesAtt", iType, iGeomType, iSub, iMode, "", 12);
  }
  HRESULT GetPropertiesAtt(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType, unsigned int iSub,
                           int iMode) override {
    // The two operations that fill values write different layers, 42 here and 43 in
    // GetStandardProperties, so a shared output tells which of them wrote last.
    oValues.SetLayer(42);
    return Record("GetPropertiesAtt", iType, iGeomType, iSub, iMode, "", 13);
  }
  HRESULT GetStandardProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType) override {
    oValues.SetLayer(43);
    // This operation has neither sub-element nor mode; the zeros only keep the four-number form of
    // the record.
    return Record("GetStandardProperties", iType, iGeomType, 0, 0, "", 14);
  }
  HRESULT GetSubTypeFromPath(QorPathElement& iPath, QorVisPropertyType iType, int& oGeomType,
                             unsigned int& oSub) override {
    oGeomType = 5;
    oSub = 6;
    // The path is recorded by its size, in the place where the other operations put the geometry
    // type.
    return Record("GetSubTypeFromPath", iType, iPath.GetSize(), 0, 0, "", 15);
  }
  HRESULT IsGeomTypeDefined(int& oGeomType) override {
    oGeomType = 7;
    return Record("IsGeomTypeDefined", QorVisPropertyNone, 0, 0, 0, "", 16);
  }

 private:
  // Builds one line per call, such as "<label> SetPropertiesAtt(1,2,3,4)red". The label is that of
  // the object the extension belongs to, which lets a test see which feature was reached as well
  // as how.
  HRESULT Record(const char* iOperation, int iType, int iA, unsigned int iB, int iC, const std::string& iExtra,
                 HRESULT iResult) {
    g_calls.push_back(QorOMRecorder::Label(GetImpl()) + " " + iOperation + "(" + std::to_string(iType) + "," +
                      std::to_string(iA) + "," + std::to_string(iB) + "," + std::to_string(iC) + ")" + iExtra);
    return iResult;
  }
};
QOR_IMPLEMENT_CLASS(GraphicPropertiesRecordingDouble, TypeOfClass_DataExtension, QorBaseUnknown, "QorVynTestNone")
QorBaseUnknown* CreateRecordingProperties(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  // Has the form QorOMScopedDouble expects of a creation function; the test of the six operations
  // installs it for the capture feature type.
  return ToCreateBOA(iObject, iOuter, GraphicPropertiesRecordingDouble::MetaObject(), IID_QorIVisProperties,
                     &GraphicPropertiesRecordingDouble::CreateItself);
}

// Each test starts with a sheet, a capture and an instance of that capture on the sheet. The tests
// act through the capture or the instance and then look at the core view feature to see where the
// call ended.
class CaptureGraphicPropertiesTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    // The record is global and outlives a test, so it is emptied before each one.
    g_calls.clear();
    m_sheet = VynKit::NewSheet();
    m_capture = VynKit::NewView("VYNCapture");
    m_instance = VynKit::NewViewInstance(m_capture, m_sheet);
    ASSERT_TRUE(m_instance);
  }
  void TearDown() override {
    // The references are dropped before the base class tears down, so the fixture no longer holds
    // the objects by then.
    m_instance = m_capture = m_sheet = nullptr;
    VynSessionTest::TearDown();
  }
  // Goes straight to the feature, past the capture's own properties, and looks the feature up anew
  // at each call.
  QorIVisProperties_var FeatureProperties() {
    return QorIVisProperties_var(QorCoreTestHooks::CoreViewFeatureOf(m_capture));
  }
  QorBaseUnknown_var m_sheet, m_capture, m_instance;
};

TEST_F(CaptureGraphicPropertiesTest, AnInstanceShowsTheAttributesOfItsCapturesCoreViewFeature) {
  QorIVisProperties_var feature = FeatureProperties();
  ASSERT_TRUE(feature);
  QorVisPropertiesValues red = Red();
  // The colour is set on the feature alone. Reading red from the capture or the instance below can
  // then only come from there.
  ASSERT_EQ(feature->SetPropertiesAtt(red, QorVisPropertyColor, 0, 0, 0), S_OK);

  for (QorBaseUnknown* object : {m_instance.Get(), m_capture.Get()}) {
    SCOPED_TRACE(QorOMRecorder::Label(object));
    QorIVisProperties_var properties(object);
    ASSERT_TRUE(properties);
    // Declared inside the loop so that the red read from the instance cannot pass for an answer of
    // the capture.
    QorVisPropertiesValues read;
    EXPECT_EQ(properties->GetPropertiesAtt(read, QorVisPropertyColor, 0, 0, 0), S_OK);
    EXPECT_TRUE(IsRed(read));
  }

  // Written through the instance, the value lands on the feature.
  QorVisPropertiesValues hidden;
  hidden.SetShow(QorVisNoShowAttr);
  EXPECT_EQ(QorIVisProperties_var(m_instance)->SetPropertiesAtt(hidden, QorVisPropertyShow, 0, 0, 0), S_OK);
  QorVisPropertiesValues show;
  feature->GetPropertiesAtt(show, QorVisPropertyShow, 0, 0, 0);
  EXPECT_EQ(show.GetShow(), QorVisNoShowAttr);
  // The reset goes through the capture although the value was written through the instance: both
  // act on the same feature, so its show attribute returns to QorVisShowAttr.
  EXPECT_EQ(QorIVisProperties_var(m_capture)->ResetPropertiesAtt(QorVisPropertyShow, 0, 0, 0), S_OK);
  QorVisPropertiesValues again;
  feature->GetPropertiesAtt(again, QorVisPropertyShow, 0, 0, 0);
  EXPECT_EQ(again.GetShow(), QorVisShowAttr);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(CaptureGraphicPropertiesTest, TheOtherOperationsWorkOnTheObjectItself) {
  QorIVisProperties_var capture(m_capture);
  EXPECT_EQ(capture->SetProperties(Red(), QorVisPropertyColor, 0), S_OK);
  // One variable per object read, so that no colour is carried over from an earlier read.
  QorVisPropertiesValues own, onFeature, onInstance;
  EXPECT_EQ(capture->GetProperties(own, QorVisPropertyColor, 0), S_OK);
  EXPECT_TRUE(IsRed(own));
  FeatureProperties()->GetProperties(onFeature, QorVisPropertyColor, 0);
  // SetProperties on the capture stays there: neither the feature it forwards attributes to nor
  // its instance takes on the colour.
  EXPECT_FALSE(IsRed(onFeature));
  QorIVisProperties_var(m_instance)->GetProperties(onInstance, QorVisPropertyColor, 0);
  EXPECT_FALSE(IsRed(onInstance));
  int count = 0;
  EXPECT_EQ(capture->GetPropertyNumber(count), S_OK);
  EXPECT_EQ(count, 1);
  QorBaseUnknown_var owner;
  EXPECT_EQ(capture->GetPropertyOwner(owner), S_OK);
  EXPECT_EQ(owner.Get(), m_capture.Get());
  EXPECT_EQ(capture->IsEditableBy(QorVisPropertyLayer), S_OK);

  // Each request makes a new tie over the one extension of the object.
  QorIVisProperties_var second(m_capture);
  EXPECT_NE(second.Get(), capture.Get());
  QorVisPropertiesValues kept;
  // The colour was set through the first tie and is read through the second, so it is kept by the
  // extension and not by the tie.
  second->GetProperties(kept, QorVisPropertyColor, 0);
  EXPECT_TRUE(IsRed(kept));
}

TEST_F(CaptureGraphicPropertiesTest, TheSixAttributeOperationsReachTheFeatureWithTheirArguments) {
  // Installed before this test makes its own capture and instance; the fixture's capture was
  // created earlier, without the double.
  QorOMScopedDouble recording("QorVynCoreCaptureFeature", IID_QorIVisProperties, &CreateRecordingProperties);
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var instance = VynKit::NewViewInstance(capture, m_sheet);
  std::string feature = QorOMRecorder::Label(QorCoreTestHooks::CoreViewFeatureOf(capture));
  QorPathElement path;
  path.AddChildElement(m_sheet, instance);
  QorVisPropertiesValues red = Red(), out;
  int geom = 0;
  unsigned int sub = 0;

  // The arguments mostly differ within a call so that a swap would show: type, 2, 3, 4 must come
  // out as "(1,2,3,4)", the leading 1 being the value of QorVisPropertyColor. The calls hold the
  // locals above by reference, and their order matters to the checks after the loop.
  struct Case {
    const char* operation;
    std::function<HRESULT(QorIVisProperties*)> call;
    HRESULT result;
    std::string call_recorded;
  } cases[] = {
      {"SetPropertiesAtt",
       [&](QorIVisProperties* p) { return p->SetPropertiesAtt(red, QorVisPropertyColor, 2, 3u, 4); }, 11,
       "SetPropertiesAtt(1,2,3,4)red"},
      {"ResetPropertiesAtt", [&](QorIVisProperties* p) { return p->ResetPropertiesAtt(QorVisPropertyLayer, 5, 6u, 7); },
       12, "ResetPropertiesAtt(5,5,6,7)"},
      {"GetPropertiesAtt", [&](QorIVisProperties* p) { return p->GetPropertiesAtt(out, QorVisPropertyShow, 1, 2u, 3); },
       13, "GetPropertiesAtt(7,1,2,3)"},
      {"GetStandardProperties",
       [&](QorIVisProperties* p) { return p->GetStandardProperties(out, QorVisPropertyWidth, 9); }, 14,
       "GetStandardProperties(4,9,0,0)"},
      {"GetSubTypeFromPath",
       [&](QorIVisProperties* p) { return p->GetSubTypeFromPath(path, QorVisPropertyPick, geom, sub); }, 15,
       "GetSubTypeFromPath(6,2,0,0)"},
      {"IsGeomTypeDefined", [&](QorIVisProperties* p) { return p->IsGeomTypeDefined(geom); }, 16,
       "IsGeomTypeDefined(0,0,0,0)"},
  };
  for (QorBaseUnknown* object : {instance.Get(), capture.Get()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QorOMRecorder::Label(object) + " " + c.operation);
      g_calls.clear();
      QorIVisProperties_var properties(object);
      EXPECT_EQ(c.call(properties), c.result);
      // Comparing the whole list also proves that one request causes exactly one call, on the
      // capture's feature even when asked through the instance.
      EXPECT_EQ(g_calls, std::vector<std::string>{feature + " " + c.call_recorded});
    }
  }
  // The outputs show the last writer: layer 42 is replaced by 43, geom goes from 5 to 7 when
  // IsGeomTypeDefined runs, and sub keeps the 6 of GetSubTypeFromPath.
  EXPECT_EQ(out.GetLayer(), 43);
  EXPECT_EQ(geom, 7);
  EXPECT_EQ(sub, 6u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The six attribute operations of an object without target: E_FAIL each.
void ExpectNoTarget(QorBaseUnknown* iObject) {
  QorIVisProperties_var properties(iObject);
  // The object must still answer the interface; a missing target shows only in the results of the
  // operations. A failure here leaves this helper but not the test that called it.
  ASSERT_TRUE(properties);
  QorVisPropertiesValues values = Red();
  QorPathElement path;
  int geom = 0;
  unsigned int sub = 0;
  EXPECT_EQ(properties->SetPropertiesAtt(values, QorVisPropertyColor, 0, 0, 0), E_FAIL);
  EXPECT_EQ(properties->ResetPropertiesAtt(QorVisPropertyColor, 0, 0, 0), E_FAIL);
  EXPECT_EQ(properties->GetPropertiesAtt(values, QorVisPropertyColor, 0, 0, 0), E_FAIL);
  EXPECT_EQ(properties->GetStandardProperties(values, QorVisPropertyColor, 0), E_FAIL);
  EXPECT_EQ(properties->GetSubTypeFromPath(path, QorVisPropertyColor, geom, sub), E_FAIL);
  EXPECT_EQ(properties->IsGeomTypeDefined(geom), E_FAIL);
  // The object's own properties still work.
  EXPECT_EQ(properties->SetProperties(Red(), QorVisPropertyColor, 0), S_OK);
}

TEST_F(CaptureGraphicPropertiesTest, WithoutTargetTheAttributeOperationsFailWithoutACheck) {
  {
    SCOPED_TRACE("a capture without core view feature");
    ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(m_capture), S_OK);
    ExpectNoTarget(m_capture);
    // Adds to the trace above, which is still in scope, so a failure for the instance prints both
    // lines.
    SCOPED_TRACE("an instance of it");
    ExpectNoTarget(m_instance);
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
  {
    SCOPED_TRACE("a capture instance that does not tell its capture");
    // Named so that the refusal lasts until the end of the block, covering both the creation of
    // the instance and the calls on it.
    auto noCapture = VynKit::Refusal("PCCMemVYNCaptureInstance", IID_QorIVynCaptureInstance);
    QorBaseUnknown_var instance = VynKit::NewViewInstance(VynKit::NewView("VYNCapture"), m_sheet);
    ExpectNoTarget(instance);
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
  {
    SCOPED_TRACE("a core view feature without graphic properties");
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    // Withholds the interface from this one feature object, which stays in place: the capture
    // finds its feature but gets no properties from it.
    QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(capture))->Withhold(IID_QorIVisProperties);
    ExpectNoTarget(capture);
    EXPECT_TRUE(QorOMLog::Errors().empty());
  }
}

TEST_F(CaptureGraphicPropertiesTest, AnInstanceOfSomethingElseHasNoTarget) {
  // The capture instance's own extension logs that its reference is no capture; this one adds none.
  QorBaseUnknown_var view = VynKit::NewView();
  // Created through the session directly, with a plain view where the capture would be.
  QorBaseUnknown_var odd = Session().CreateInstance("PCCMemVYNCaptureInstance", view, m_sheet);
  QorIVisProperties_var properties(odd);
  ASSERT_TRUE(properties);
  QorVisPropertiesValues values;
  EXPECT_EQ(properties->GetPropertiesAtt(values, QorVisPropertyColor, 0, 0, 0), E_FAIL);
  // The count of one covers both extensions together, and the file name below ties that single
  // line to the instance's own.
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), 1);
  EXPECT_NE(QorOMLog::Errors().at(0).find("QorEVynCaptureInstance.cpp"), std::string::npos);
}

}  // namespace
