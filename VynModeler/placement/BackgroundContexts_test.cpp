// The 3D background contexts of views, captures and instances: mode defaults and stores, caches,
// listeners told of each change, the context path.
#include "VynTestKit.h"

#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"

#include "QorISpecAttrAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPathElement.h"
#include "QorSpecObjectUpdates.h"
#include "QorTCKind.h"

#include <string>
#include <vector>

namespace {

// Filled by ToldListener and compared by the tests as an ordered list of texts such as "cut 1". It
// lives outside the listener because the tests hold that object only through interface handles.
// SetUp and TearDown both empty it, so no text passes from one test to the next.
std::vector<std::string> g_told;
class ToldListener : public QorIVynViewAssocPlaneListener {
  QOR_DECLARE_CLASS(ToldListener)
 public:
  HRESULT OnContextPathChanged(const QorPathElement& iPath) override {
    // Only the number of elements is recorded, so a path holding one view reads "path 1" whichever
    // view it is.
    return Tell("path " + std::to_string(iPath.GetSize()));
  }
  // The mode is promoted to int, so 1 is written as the digit "1" and not as a control character.
  // The value is not reduced to 0 or 1, which lets a test see a mode of 2 as "cut 2".
  HRESULT OnCutModeChanged(unsigned char iMode) override { return Tell("cut " + std::to_string(iMode)); }
  HRESULT OnSelectionModeChanged(unsigned char iMode) override { return Tell("selection " + std::to_string(iMode)); }
  HRESULT OnHideShowModeChanged(unsigned char iMode) override { return Tell("hideshow " + std::to_string(iMode)); }

 private:
  static HRESULT Tell(std::string iWhat) {
    g_told.push_back(std::move(iWhat));
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(ToldListener, TypeOfClass_StatelessExtension, QorIVynViewAssocPlaneListener, "CtxTestNone")

class BackgroundContextTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    g_told.clear();
    m_listenerObject = Session().CreateForeign("CtxTestNone");
    m_listener = QorIVynViewAssocPlaneListener_var(m_listenerObject);
  }
  void TearDown() override {
    // Both handles are released before the base class tears down, in the reverse order of SetUp.
    m_listener = nullptr;
    m_listenerObject = nullptr;
    g_told.clear();
    VynSessionTest::TearDown();
  }
  // Gives the view a starter and returns it. Several tests drop the result because they need only
  // the effect on the view: without a starter, a view answers E_UNEXPECTED when its modes are
  // read.
  static QorBaseUnknown_var WithStarter(QorBaseUnknown_var iView) {
    QorBaseUnknown_var starter;
    QorIVynAssocPlaneViewStarterFactory_var(iView)->CreateAppliStarter(starter);
    return starter;
  }
  struct Modes {
    // The tests expect modes of 0 or 1, so a field still at 9 shows that its getter wrote nothing.
    unsigned char cut = 9, selection = 9, hideShow = 9;
    HRESULT hr = S_OK;
  };
  // All three getters run even when an earlier one fails. The result is the first failure in the
  // order cut, selection, hide/show; without a failure it is the code of the last getter, so a
  // success code other than S_OK from the first two is not reported.
  static Modes Read(const QorIVynViewAssocPlane3DBackgroundContext_var& iContext) {
    Modes m;
    HRESULT a = iContext->GetCutMode(m.cut), b = iContext->GetSelectionMode(m.selection),
            c = iContext->GetHideShowMode(m.hideShow);
    m.hr = FAILED(a) ? a : FAILED(b) ? b : c;
    return m;
  }

  // Being a member, the double is in place before SetUp creates the "CtxTestNone" object. Declared
  // ahead of the two handles, it is also destroyed after them.
  QorOMScopedDouble m_double = VynKit::Double<QorIVynViewAssocPlaneListener, ToldListener>("CtxTestNone");
  QorBaseUnknown_var m_listenerObject;
  QorIVynViewAssocPlaneListener_var m_listener;
};

}  // namespace

TEST_F(BackgroundContextTest, DefaultsOfViewsAndCapturesAndTheirAbsenceOfStarter) {
  QorBaseUnknown_var view = VynKit::NewView(), capture = VynKit::NewView("VYNCapture");
  // Without starter a capture reads its defaults, a view cannot read.
  Modes noStarter = Read(QorIVynViewAssocPlane3DBackgroundContext_var(capture));
  EXPECT_EQ(noStarter.hr, S_OK);
  EXPECT_EQ(noStarter.cut, 0);
  EXPECT_EQ(noStarter.hideShow, 1);
  // Starting from 9 shows that the failing getter leaves its output untouched.
  unsigned char cut = 9;
  EXPECT_EQ(QorIVynViewAssocPlane3DBackgroundContext_var(view)->GetCutMode(cut), E_UNEXPECTED);
  EXPECT_EQ(cut, 9);

  // New objects are used because the first two have already been read without a starter, and a
  // context may answer later reads from its cache.
  QorBaseUnknown_var otherView = VynKit::NewView(), otherCapture = VynKit::NewView("VYNCapture");
  WithStarter(otherView);
  WithStarter(otherCapture);
  Modes ofView = Read(QorIVynViewAssocPlane3DBackgroundContext_var(otherView));
  Modes ofCapture = Read(QorIVynViewAssocPlane3DBackgroundContext_var(otherCapture));
  EXPECT_EQ(ofView.hr, S_OK);
  // The modes are widened to int so that a mismatch prints numbers. Views and captures differ in
  // the cut mode alone: 1 here, 0 for the capture below.
  EXPECT_EQ((std::vector<int>{ofView.cut, ofView.selection, ofView.hideShow}), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ofCapture.hr, S_OK);
  EXPECT_EQ((std::vector<int>{ofCapture.cut, ofCapture.selection, ofCapture.hideShow}), (std::vector<int>{0, 1, 1}));
}

TEST_F(BackgroundContextTest, AFirstCutModeOnACaptureCreatesTheAttributeAndTellsEachListenerOnce) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var starter = WithStarter(capture);
  QorISpecAttrAccess_var attributes(starter);
  // The attribute must be absent at first, otherwise finding it later would not prove that
  // SetCutMode created it.
  ASSERT_FALSE(attributes->GetAttrKey("CutMode"));
  QorIVynViewAssocPlane3DBackgroundContext_var context(capture);
  // The listener is added through the observable interface while the mode is set through the
  // context, so both must reach the same listeners.
  EXPECT_EQ(QorIVynViewAssocPlaneObservable_var(capture)->AddListener(m_listener), S_OK);

  // A capture's default cut mode is 0, so 1 is a real change: it is stored, then told.
  EXPECT_EQ(context->SetCutMode(1), S_OK);
  QorISpecAttrKey_var key = attributes->GetAttrKey("CutMode");
  ASSERT_TRUE(key);
  EXPECT_EQ(attributes->GetBoolean(key, 0), 1);
  EXPECT_EQ(g_told, (std::vector<std::string>{"cut 1"}));
  // The same value again: nothing stored, nobody told.
  EXPECT_EQ(context->SetCutMode(1), S_OK);
  EXPECT_EQ(g_told.size(), 1u);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(BackgroundContextTest, AModeEqualToTheDefaultIsNotStoredAndTheCacheAnswersAfterTheFirstRead) {
  QorBaseUnknown_var view = VynKit::NewView();
  QorBaseUnknown_var starter = WithStarter(view);
  QorIVynViewAssocPlane3DBackgroundContext_var context(view);
  context->AddListener(m_listener);
  // The default of a view is already 1, so this call succeeds without creating an attribute or
  // telling the listener.
  EXPECT_EQ(context->SetHideShowMode(1), S_OK);
  EXPECT_FALSE(QorISpecAttrAccess_var(starter)->GetAttrKey("HideShowMode"));
  EXPECT_TRUE(g_told.empty());

  unsigned char selection = 0;
  // This first read puts the default, 1, into the cache.
  EXPECT_EQ(context->GetSelectionMode(selection), S_OK);
  // A value written behind the context's back is not seen once it has read.
  QorISpecAttrAccess_var attributes(starter);
  QorISpecAttrKey_var key = QorSpecObjectUpdates::AddAttribute(starter, "SelectionMode", tk_boolean, 0);
  attributes->SetBoolean(key, 0, 0);
  // 7 is neither the cached 1 nor the 0 just written to the starter, so the value read back shows
  // which source answered.
  selection = 7;
  EXPECT_EQ(context->GetSelectionMode(selection), S_OK);
  EXPECT_EQ(selection, 1);
}

TEST_F(BackgroundContextTest, ANonBooleanModeIsToldAsGivenAndCachedAsTrue) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  WithStarter(capture);
  QorIVynViewAssocPlane3DBackgroundContext_var context(capture);
  context->AddListener(m_listener);
  // 2 differs from the default 0, so it is told as "cut 2" and cached as 1. Had the cache kept 2,
  // the next call with 1 would count as a change and add "cut 1".
  EXPECT_EQ(context->SetCutMode(2), S_OK);
  EXPECT_EQ(context->SetCutMode(1), S_OK);  // compares with the cached TRUE
  unsigned char cut = 0;
  context->GetCutMode(cut);
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(g_told, (std::vector<std::string>{"cut 2"}));
}

TEST_F(BackgroundContextTest, AFailedStoreLeavesCacheAndListenersAlone) {
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  WithStarter(capture);
  QorIVynViewAssocPlane3DBackgroundContext_var context(capture);
  context->AddListener(m_listener);
  // The next AddAttribute fails. SetCutMode(1) depends on it, since the value differs from the
  // default 0 and the capture has no attribute yet.
  QorSpecObjectUpdates::AddAttributeSwitch.FailNext();
  EXPECT_EQ(context->SetCutMode(1), E_UNEXPECTED);
  EXPECT_TRUE(g_told.empty());
  unsigned char cut = 9;
  EXPECT_EQ(context->GetCutMode(cut), S_OK);
  // The default is still answered, so the refused 1 did not reach the cache.
  EXPECT_EQ(cut, 0);
  EXPECT_FALSE(VynKit::ReadCheckLines().empty());
}

TEST_F(BackgroundContextTest, TheContextPathIsKeptAndToldAtEveryCall) {
  QorBaseUnknown_var view = VynKit::NewView();
  QorIVynViewAssocPlane3DBackgroundContext_var context(view);
  QorPathElement path;
  // S_FALSE means that no path has been set yet. The view has no starter here, so the path does
  // not depend on one, unlike the modes of a view.
  EXPECT_EQ(context->GetContextPath(path), S_FALSE);
  context->AddListener(m_listener);
  path.AddChildElement(view);
  EXPECT_EQ(context->SetContextPath(path), S_OK);
  // Unlike a mode, a path is not compared with the one already kept: setting it twice tells the
  // listener twice.
  EXPECT_EQ(context->SetContextPath(path), S_OK);
  EXPECT_EQ(g_told, (std::vector<std::string>{"path 1", "path 1"}));
  QorPathElement read;
  EXPECT_EQ(context->GetContextPath(read), S_OK);
  ASSERT_EQ(read.GetSize(), 1);
  // Path elements are counted from 1. The implementations are compared because two handles on one
  // object need not be equal.
  EXPECT_EQ(read.GetElement(1)->GetImpl(), view->GetImpl());
  EXPECT_EQ(context->RemoveListener(m_listener), S_OK);
  context->SetContextPath(path);
  EXPECT_EQ(g_told.size(), 2u);
}

TEST_F(BackgroundContextTest, AListenerNotListeningIsRemovedWithoutFailure) {
  QorIVynViewAssocPlane3DBackgroundContext_var context(VynKit::NewView());
  ASSERT_TRUE(context);
  EXPECT_EQ(context->RemoveListener(m_listener), S_OK);  // never added
  EXPECT_EQ(context->AddListener(m_listener), S_OK);
  EXPECT_EQ(context->RemoveListener(m_listener), S_OK);
  EXPECT_EQ(context->RemoveListener(m_listener), S_OK);  // removed already
  // S_OK alone is not enough: removing an absent listener must not write a check line either.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
}

// A background made for a print is not activated: deactivating it later removes listeners it never
// connected, which is no failure.
TEST_F(BackgroundContextTest, ABackgroundMadeWithoutActivationIsDeactivatedWithoutCheckLine) {
  VynTestDocument doc;
  ASSERT_EQ(VynKit::PositionOn(doc.view2, doc.Session().CreateReference("PCCMemNMVReference")), S_OK);
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(doc.viewInstance2);
  ASSERT_TRUE(context);
  // This leaves a background to take away, which is why the first deactivation answers S_OK and
  // the second S_FALSE.
  ASSERT_TRUE(context->GetVisuBackground(0));
  // Traces from building and positioning the document are dropped, so the check below sees only
  // what the deactivation writes.
  ClearTraces();
  EXPECT_EQ(context->DeactivateVisuBackground(), S_OK);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty()) << ::testing::PrintToString(VynKit::CheckLineTexts());
  EXPECT_EQ(context->DeactivateVisuBackground(), S_FALSE);  // none left
}

TEST_F(BackgroundContextTest, AnInstanceKeepsItsModesOnItsCoreViewInstance) {
  QorBaseUnknown_var sheet = VynKit::NewSheet();
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var starter = WithStarter(capture);
  QorBaseUnknown_var instance = VynKit::NewViewInstance(capture, sheet);
  QorIVynViewAssocPlane3DBackgroundContext_var context(instance);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->SetHideShowMode(1), S_OK);
  // Starting from false, a true read back must come from the core view instance. The starter of
  // the capture gets no attribute.
  bool stored = false;
  QorIVynCoreViewInstance_var(instance)->GetHideShowMode(stored);
  EXPECT_TRUE(stored);
  EXPECT_FALSE(QorISpecAttrAccess_var(starter)->GetAttrKey("HideShowMode"));
}
