/*
 * Gives each outermost build on a thread its own number: nested scopes only move a per-thread
 * depth, and 0 returns when that depth falls to zero.
 */
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include <atomic>

namespace {

std::atomic<unsigned long> g_lastBuild{0};
thread_local int t_depth = 0;
thread_local unsigned long t_current = 0;

}  // namespace

QorVynLayoutContextBuildScope::QorVynLayoutContextBuildScope() {
  if (t_depth++ == 0) t_current = g_lastBuild.fetch_add(1, std::memory_order_relaxed) + 1;
}

QorVynLayoutContextBuildScope::~QorVynLayoutContextBuildScope() {
  if (--t_depth == 0) t_current = 0;
}

unsigned long QorVynLayoutContextBuildScope::Current() { return t_current; }
