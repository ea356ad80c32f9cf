// The frame mini-box controller of views, captures and their instances: its providers, and the
// object whose framed content it measures.
#include "QorIRyxFrameMiniBox.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

namespace {

QorBaseUnknown* ImplOf(const QorBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl() : nullptr; }

TEST(FrameMiniBoxControllerTest, TheMeasuredObjectIsTheLastGivenKeptWeaklyApartFromTheProviders) {
  const long live = QorOMRuntime::LiveObjects();
  {
    QorPLMSession session;
    QorBaseUnknown_var instance = session.CreateForeign("PCCMemVYNCaptureInstance");
    QorIRyxFrameMiniBoxController_var controller(instance);
    ASSERT_TRUE(controller);
    EXPECT_FALSE(QorRyxFrameMiniBoxProviders::MeasuredOf(instance));

    QorBaseUnknown_var capture = session.CreateForeign("PCCMemVYNCapture");
    QorBaseUnknown_var other = session.CreateForeign("PCCMemVYNCapture");
    QorBaseUnknown_var background = session.CreateForeign("PCCMemVYNView");
    EXPECT_EQ(controller->AddMiniBoxProvider(background), S_OK);
    struct Step {
      const char* what;
      QorBaseUnknown_var given;
      HRESULT result;
      QorBaseUnknown* measured;
    };
    const Step steps[] = {
        {"nothing to measure is refused", QorBaseUnknown_var(), E_INVALIDARG, nullptr},
        {"the capture", capture, S_OK, ImplOf(capture)},
        {"the same again", capture, S_OK, ImplOf(capture)},
        {"another replaces it", other, S_OK, ImplOf(other)},
        {"a refusal keeps the one before", QorBaseUnknown_var(), E_INVALIDARG, ImplOf(other)},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      EXPECT_EQ(controller->SetProvider(step.given), step.result);
      EXPECT_EQ(ImplOf(QorRyxFrameMiniBoxProviders::MeasuredOf(instance)), step.measured);
      const QorListValQorBaseUnknown_var providers = QorRyxFrameMiniBoxProviders::Of(instance);
      ASSERT_EQ(providers.Size(), 1);
      EXPECT_EQ(ImplOf(providers[1]), ImplOf(background));
    }
    // The controller does not keep the measured object alive.
    QorBaseUnknown_var last = session.CreateForeign("PCCMemVYNCapture");
    ASSERT_EQ(controller->SetProvider(last), S_OK);
    const long withLast = QorOMRuntime::LiveObjects();
    ASSERT_EQ(session.Delete(last.Get()), S_OK);
    last = QorBaseUnknown_var();
    EXPECT_LT(QorOMRuntime::LiveObjects(), withLast);
    EXPECT_FALSE(QorRyxFrameMiniBoxProviders::MeasuredOf(instance));
    // An object without a controller measures nothing.
    QorBaseUnknown_var foreign = session.CreateForeign("FrameMiniBoxTestNone");
    EXPECT_FALSE(QorRyxFrameMiniBoxProviders::MeasuredOf(foreign));
    EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(foreign).Size(), 0);
  }
  EXPECT_EQ(QorOMRuntime::LiveObjects(), live);
}

}  // namespace
