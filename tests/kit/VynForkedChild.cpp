/*
 * Forks, runs the action in the child and returns its exit code to the waiting parent.
 */
#include "VynForkedChild.h"

#include <cerrno>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

int VynInChild(const std::function<int()>& iAction) {
  const pid_t pid = ::fork();
  // _exit skips exit handlers and the flushing of stdio buffers copied from the parent.
  if (pid == 0) ::_exit(iAction());
  if (pid < 0) return -1;
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(pid, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited != pid) return -1;
  // Just the low eight bits arrive, so an answer of 256 reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int VynInChildUnderLimit(int iResource, rlim_t iLimit, const std::function<int()>& iAction) {
  return VynInChild([&] {
    if (iResource == RLIMIT_FSIZE) ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit { iLimit, iLimit };
    if (::setrlimit(iResource, &limit) != 0) return VynChildLimitRefused;
    return iAction();
  });
}
