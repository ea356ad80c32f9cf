// Running a test's action in a forked child, so that what it changes for its process (a resource
// limit standing for a full disk, dropped privileges, an ignored signal) ends with the child.
//
// Kept apart from the rest of the kit, with no dependency of its own: the platform's test programs
// link it without the library.
#pragma once

#include <sys/resource.h>

#include <functional>

/// Runs the action in a forked child; the child's exit code (the action's answer, 0-255), or -1 when
/// the child could not be made or did not exit (a signal ended it).
int VynInChild(const std::function<int()>& iAction);

/// The same under a limit of the child's resource (both its soft and hard limits); the child
/// answers VynChildLimitRefused when the limit cannot be set. With RLIMIT_FSIZE, the child ignores
/// SIGXFSZ: a write beyond the limit fails (as on a full disk) instead of ending the child.
int VynInChildUnderLimit(int iResource, rlim_t iLimit, const std::function<int()>& iAction);

/// The child's answer when VynInChildUnderLimit could not set the limit.
constexpr int VynChildLimitRefused = 125;
