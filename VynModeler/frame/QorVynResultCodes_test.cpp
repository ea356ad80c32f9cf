// The plain result codes are tested by value by their callers: their values are part of the
// interface, and every one of them is a failure for the usual HRESULT test.
#include "frame/QorVynResultCodes.h"

#include "QorOMTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultCodesTest, EveryCodeKeepsItsValueAndIsAFailure) {
  const struct {
    const char* name;
    HRESULT code;
    HRESULT value;
  } cases[] = {
      {"StarterOfAnotherKind", QorVynResult::kStarterOfAnotherKind, -10050},
      {"FatherNotInGroup", QorVynResult::kFatherNotInGroup, -10051},
      {"GroupHasRoot", QorVynResult::kGroupHasRoot, -10052},
      {"AlreadyGrouped", QorVynResult::kAlreadyGrouped, -10053},
      {"NoViewSet", QorVynResult::kNoViewSet, -10054},
      {"ViewSetExists", QorVynResult::kViewSetExists, -10055},
      {"AlreadyLinked", QorVynResult::kAlreadyLinked, -10056},
      {"ViewTypeNotAllowed", QorVynResult::kViewTypeNotAllowed, -10057},
      {"NoPrimaryViewSetToFollow", QorVynResult::kNoPrimaryViewSetToFollow, -10058},
      {"PrimaryViewSet", QorVynResult::kPrimaryViewSet, -10059},
      {"NoPlaneLink", QorVynResult::kNoPlaneLink, -10050},
      {"PlaneTargetRefused", QorVynResult::kPlaneTargetRefused, -10051},
      {"NoOwningView", QorVynResult::kNoOwningView, -10053},
      {"NoPrivate3DPosition", QorVynResult::kNoPrivate3DPosition, -10053},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.code, c.value) << c.name;
    EXPECT_TRUE(FAILED(c.code)) << c.name;
  }
}

}  // namespace
