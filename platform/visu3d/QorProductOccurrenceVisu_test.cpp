// The display of a product's root occurrence shows by the context representation its background
// embedded cells lend.
#include "QorProductOccurrenceVisu.h"

#include "QorIVisu.h"
#include "QorPLMSession.h"
#include "QorRep.h"
#include "QorRootOccurrenceMgr.h"
#include "QorWxnBgndEmbeddedCell.h"

#include <gtest/gtest.h>

namespace {

class ProductOccurrenceVisuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_reps = QorRep::LiveReps();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(QorRep::LiveReps(), m_reps);
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live);
  }
  long m_reps = 0;
  long m_live = 0;
};

TEST_F(ProductOccurrenceVisuTest, TheOccurrenceShowsByTheContextRepresentationOfTheCellThatLendsIt) {
  QorPLMSession session;
  QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference");
  QorIPLMNavOccurrence_var occurrence;
  ASSERT_EQ(QorRootOccurrenceMgr().CreateAndUnfold(QorIPLMNavReference_var(product), occurrence, nullptr), S_OK);
  QorIVisu_var display(occurrence);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->GiveRep(), nullptr);  // nothing of its own to show

  QorWxnBgndEmbeddedCell* first = QorWxnBgndEmbeddedCell::Create(occurrence->GetImpl());
  QorWxnBgndEmbeddedCell* second =
      QorWxnBgndEmbeddedCell::Create(occurrence->GetImpl(), QorWxnBgndEmbeddedCell::ContextBag);
  ASSERT_TRUE(first && second);
  QorRep* firstRep = first->AddRefContextRep();
  QorRep* secondRep = second->AddRefContextRep();
  ASSERT_TRUE(firstRep && secondRep);
  EXPECT_EQ(display->GetRep(), firstRep);  // the first cell that lent one; the second does not take it over
  // Once the first cell's loans are given back, the next loan of another cell shows.
  EXPECT_EQ(first->ReleaseContextRep(), 0);
  EXPECT_EQ(display->GetRep(), nullptr);
  EXPECT_EQ(second->AddRefContextRep(), secondRep);
  EXPECT_EQ(display->GetRep(), secondRep);
  // A cell that goes takes its representation out of the display; the other's stays.
  first->Release();
  EXPECT_EQ(display->GetRep(), secondRep);
  second->Release();
  EXPECT_EQ(display->GetRep(), nullptr);
}

}  // namespace
