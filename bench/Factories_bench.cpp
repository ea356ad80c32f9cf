// Cost per object of the factories' builds at growing sizes: N view instances of N distinct views on
// one sheet, and N sheet instances of N sheets in one layout. The cost per object must stay flat: no
// build may walk every sibling.
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "factories/QorVynFactories.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

// The allocator keeps what a closed document freed, as a long-running host process does, so that
// every size builds in memory the process already holds: giving it back to the system at each round
// would make the larger documents pay a page fault for every few objects that the smaller ones,
// whose few bytes the allocator keeps anyway, never pay.
void KeepFreedMemory() {
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
  }();
  (void)kept;
}

// Bytes the allocator has handed out and not taken back.
double AllocatedBytes() { return static_cast<double>(mallinfo2().uordblks); }

// N view instances of N distinct views on one sheet; only the placements are timed.
void BM_ViewInstancesOnOneSheet(benchmark::State& state) {
  KeepFreedMemory();
  const int count = static_cast<int>(state.range(0));
  int placed = 0;
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<QorPLMSession>();
    QorBaseUnknown_var sheet = QorVynFactories::VynSheetFactory()->BuildVynSheet();
    QorIVynViewFactory_var views = QorVynFactories::VynViewFactory();
    std::vector<QorBaseUnknown_var> built;
    built.reserve(count);
    const double before = AllocatedBytes();  // the views and their instances are counted from here
    for (int i = 0; i < count; ++i) built.push_back(views->BuildVynView());
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    state.ResumeTiming();
    for (const QorBaseUnknown_var& view : built) {
      QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(view, sheet);
      QorBaseUnknown_var instance = factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
      placed += instance ? 1 : 0;
      benchmark::DoNotOptimize(instance.Get());
    }
    state.PauseTiming();
    bytes += AllocatedBytes() - before;
    built.clear();
    sheet = nullptr;
    session.reset();
    QorOMRecorder::Clear();
    state.ResumeTiming();
  }
  if (placed != count * static_cast<int>(state.iterations())) state.SkipWithError("a view instance was not built");
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Bytes allocated per view and its instance: the allocator's count from before the views are
  // built to after their instances are.
  state.counters["bytes_per_object"] = benchmark::Counter(bytes / (static_cast<double>(count) * state.iterations()),
                                                          benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// N sheet instances of N sheets in one layout; only the placements are timed.
void BM_SheetInstancesInOneLayout(benchmark::State& state) {
  KeepFreedMemory();
  const int count = static_cast<int>(state.range(0));
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<QorPLMSession>();
    QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
    QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
    std::vector<QorBaseUnknown_var> built;
    built.reserve(count);
    for (int i = 0; i < count; ++i) built.push_back(sheets->BuildVynSheet());
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    state.ResumeTiming();
    for (const QorBaseUnknown_var& sheet : built) {
      QorIVynSheetInstanceFactory_var factory = QorVynFactories::VynSheetInstanceFactory(sheet, layout);
      QorBaseUnknown_var instance = factory ? factory->BuildVynSheetInstance() : QorBaseUnknown_var();
      placed += instance ? 1 : 0;
      benchmark::DoNotOptimize(instance.Get());
    }
    state.PauseTiming();
    built.clear();
    layout = nullptr;
    session.reset();
    QorOMRecorder::Clear();
    state.ResumeTiming();
  }
  if (placed != count * static_cast<int>(state.iterations())) state.SkipWithError("a sheet instance was not built");
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ViewInstancesOnOneSheet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetInstancesInOneLayout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
