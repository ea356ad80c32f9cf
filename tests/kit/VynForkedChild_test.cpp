// The forked-child runner: the child's answer comes back, a child ended by a signal reads as -1, and
// under a file size limit a write beyond it fails in the child instead of ending it.
#include "VynForkedChild.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(ForkedChildTest, TheChildsAnswerComesBackAndASignalReadsAsNoAnswer) {
  EXPECT_EQ(VynInChild([] { return 0; }), 0);
  EXPECT_EQ(VynInChild([] { return 7; }), 7);
  EXPECT_EQ(VynInChild([] { return ::raise(SIGKILL); }), -1);
}

TEST(ForkedChildTest, AWriteBeyondTheFileSizeLimitFailsInTheChild) {
  char pattern[] = "/tmp/vynforkedchild.XXXXXX";
  const int file = ::mkstemp(pattern);
  ASSERT_GE(file, 0);
  const std::vector<char> bytes(4096, 'x');
  const int code = VynInChildUnderLimit(RLIMIT_FSIZE, 1024, [&] {
    return ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) ? 1 : 0;
  });
  EXPECT_EQ(code, 0) << "the child writes at most the limit and is not ended by the signal";
  ::close(file);
  ::unlink(pattern);
  // The limit was the child's alone.
  struct rlimit own {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &own), 0);
  EXPECT_GT(own.rlim_cur, 1024u);
}

}  // namespace
