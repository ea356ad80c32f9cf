// Cost per placed view of the batch print of a layout of S sheet instances with V view instances
// each: every sheet instance's image (supports, viewpoints, the views attached, the sheet's 2D print
// content). Two series: warm prints the same layout again, so its objects stay in the processor's
// caches; cold prints, at each round, a layout not printed in the previous rounds, in a document
// larger than the caches. The cost per placed view must stay flat from 1 x 10 to 200 x 20 in both.
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPrintImages.h"
#include "QorPrintSettings.h"
#include "QorPrintables.h"
#include "factories/QorVynFactories.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

/// Views the cold series' document holds at least, whatever the layout's size: some 10 KiB each,
/// several times the last-level cache of a server processor.
constexpr int kColdDocumentViews = 16000;

/// A session of L layouts, each of S sheet instances with V view instances; every layout printed
/// once before the timing starts, so that each round reprints.
struct PrintDocument {
  std::unique_ptr<QorPLMSession> session = std::make_unique<QorPLMSession>();
  std::vector<QorIBatchPrintable_var> layouts;
  std::vector<QorBaseUnknown_var> placed;
  QorPrintVisuParameters parameters;
  int sheets = 0;

  /// False when the document could not be built.
  bool Build(int iLayouts, int iSheets, int iViews) {
    sheets = iSheets;
    for (int l = 0; l < iLayouts; ++l) {
      QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
      for (int s = 0; s < iSheets; ++s) {
        QorBaseUnknown_var sheet = QorVynFactories::VynSheetFactory()->BuildVynSheet();
        QorIVynSheetInstanceFactory_var sheetInstances = QorVynFactories::VynSheetInstanceFactory(sheet, layout);
        if (!sheetInstances || !sheetInstances->BuildVynSheetInstance()) return false;
        for (int v = 0; v < iViews; ++v) {
          QorBaseUnknown_var view = QorVynFactories::VynViewFactory()->BuildVynView();
          QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(view, sheet);
          QorBaseUnknown_var instance = factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
          if (!instance) return false;
          placed.push_back(instance);
        }
      }
      layouts.push_back(QorIBatchPrintable_var(layout));
      if (!layouts.back()) return false;
    }
    for (int l = 0; l < iLayouts; ++l)
      if (!Print(l)) return false;
    Forget();
    return true;
  }

  /// Prints layout l; false when an image is missing.
  bool Print(int l) {
    QorPrintImage** images = layouts[l]->GetImage(&parameters);
    const bool complete = QorPrintImageArraySize(images) == sheets;
    QorPrintDeleteImageArray(images);
    return complete;
  }

  static void Forget() {
    QorOMRecorder::Clear();
    QorOMLog::Clear();
  }

  ~PrintDocument() {
    for (const QorBaseUnknown_var& instance : placed)
      if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instance}) context->DeactivateVisuBackground();
    placed.clear();
    layouts.clear();
    session.reset();
    Forget();
  }
};

/// Prints one layout per round, cycling through the document's layouts; only the print is timed.
void RunBatchPrint(benchmark::State& state, int iLayouts) {
  const int sheets = static_cast<int>(state.range(0));
  const int views = static_cast<int>(state.range(1));
  PrintDocument document;
  if (!document.Build(iLayouts, sheets, views)) {
    state.SkipWithError("the document could not be built and printed");
    return;
  }
  int next = 0;
  for (auto _ : state) {
    if (!document.Print(next)) state.SkipWithError("an image is missing");
    next = (next + 1) % iLayouts;
    state.PauseTiming();
    PrintDocument::Forget();
    state.ResumeTiming();
  }
  state.counters["per_view"] = benchmark::Counter(static_cast<double>(sheets) * views * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BatchPrintWarm(benchmark::State& state) { RunBatchPrint(state, 1); }

void BM_BatchPrintCold(benchmark::State& state) {
  const int perLayout = static_cast<int>(state.range(0) * state.range(1));
  RunBatchPrint(state, (kColdDocumentViews + perLayout - 1) / perLayout);
}

/// The sizes both series print: (sheets, views per sheet).
void PrintSizes(benchmark::internal::Benchmark* ioBenchmark) {
  ioBenchmark->ArgNames({"S", "V"})->Args({1, 10})->Args({10, 10})->Args({100, 10})->Args({200, 20});
  ioBenchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_BatchPrintWarm)->Apply(PrintSizes);
BENCHMARK(BM_BatchPrintCold)->Apply(PrintSizes);
