// The status of representation references.
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

TEST(RepRefServices, TheStatusRecordedLastIsRead) {
  QorPLMSession session;
  QorBaseUnknown_var representation = session.CreateRepReference("PCCMemVYNViewStream");
  // Starts at a value that no call here writes, so the -1 below must come from GetRepRefStatus.
  int status = 7;
  EXPECT_EQ(QorPLMClientCoreRepRefServices::GetRepRefStatus(representation, status), S_FALSE);
  EXPECT_EQ(status, -1);
  // Going 1, 0, 1 shows that a write replaces the one before it.
  for (int value : {1, 0, 1}) {
    EXPECT_EQ(QorPLMClientCoreRepRefServices::SetRepRefStatus(representation, value), S_OK);
    EXPECT_EQ(QorPLMClientCoreRepRefServices::GetRepRefStatus(representation, status), S_OK);
    EXPECT_EQ(status, value);
  }
  EXPECT_EQ(QorPLMClientCoreRepRefServices::SetRepRefStatus(nullptr, 1), E_INVALIDARG);
  // The loop left 1 in status, so -1 afterwards shows that the failing call resets it.
  EXPECT_EQ(QorPLMClientCoreRepRefServices::GetRepRefStatus(nullptr, status), E_INVALIDARG);
  EXPECT_EQ(status, -1);
}
