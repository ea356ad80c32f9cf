// The presentation relation read through an installed finder.
#include "QorZebPLMPresentations.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorZebPLMComponentsToolbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QorBaseUnknown_WR g_presenting[2];
HRESULT g_finderResult = S_OK;

/// Presents everything on the two components of the test.
HRESULT TestFinder(QorBaseUnknown*, QorListValQorBaseUnknown_var& ioPresenting) {
  if (FAILED(g_finderResult)) return g_finderResult;
  for (const QorBaseUnknown_WR& presenting : g_presenting)
    if (QorBaseUnknown_var component = presenting.Get()) ioPresenting.Append(component);
  return S_OK;
}

class PresentationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    g_finderResult = S_OK;
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    QorZebPLMPresentations::SetFinder(nullptr);
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "components leaked";
  }
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};

TEST_F(PresentationsTest, TheIdentifiersOfThePresentingComponentsReplaceTheList) {
  QorBaseUnknown_var set = m_session->CreateReference("PCCMemVYNAnnotationSet");
  QorBaseUnknown_var layout1 = m_session->CreateReference("PCCMemVYNLayout");
  QorBaseUnknown_var layout2 = m_session->CreateReference("PCCMemVYNLayout");
  g_presenting[0] = layout2;
  g_presenting[1] = layout1;
  QorIAdpPLMIdentificator_var setId = QorZebPLMComponentsToolbox::GetAdpId(set);
  QorListVal<QorIAdpPLMIdentificator_var> identifiers;
  identifiers.Append(setId);

  // Without a finder the relation cannot be read.
  EXPECT_EQ(QorZebPLMPresentations::GetPLMIDListOfPresentations(setId, identifiers), E_FAIL);
  QorZebPLMPresentations::SetFinder(&TestFinder);
  struct Case {
    const char* name;
    QorIAdpPLMIdentificator_var identifier;
    bool failSwitch;
    HRESULT finderResult;
    HRESULT result;
  };
  const Case cases[] = {{"null", QorIAdpPLMIdentificator_var(), false, S_OK, E_INVALIDARG},
                        {"unknown", QorPLMMakeIdentificator("PLMID-nowhere"), false, S_OK, E_FAIL},
                        {"finder fails", setId, false, E_UNEXPECTED, E_FAIL},
                        {"switch", setId, true, S_OK, E_FAIL}};
  for (const Case& c : cases) {
    if (c.failSwitch) QorZebPresentationsTestSwitches::GetPLMIDListOfPresentations.FailNext();
    g_finderResult = c.finderResult;
    EXPECT_EQ(QorZebPLMPresentations::GetPLMIDListOfPresentations(c.identifier, identifiers), c.result) << c.name;
    EXPECT_EQ(identifiers.Size(), 1) << c.name;  // left as it was
  }
  g_finderResult = S_OK;
  ASSERT_EQ(QorZebPLMPresentations::GetPLMIDListOfPresentations(setId, identifiers), S_OK);
  ASSERT_EQ(identifiers.Size(), 2);
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindInSession(identifiers[1]).Get(), layout2.Get());
  EXPECT_EQ(QorZebPLMComponentsToolbox::FindInSession(identifiers[2]).Get(), layout1.Get());
}

}  // namespace
