// Cost of the batch print of a layout of S sheet instances with V view instances each: every sheet
// instance's image (supports, viewpoints, the views attached, the sheet's 2D print content). The
// cost per placed view must stay flat from 10 to 1,000 views, and for 200 sheets of 20 views.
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

void BM_BatchPrintLayout(benchmark::State& state) {
  const int sheets = static_cast<int>(state.range(0));
  const int views = static_cast<int>(state.range(1));
  auto session = std::make_unique<QorPLMSession>();
  QorBaseUnknown_var layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
  std::vector<QorBaseUnknown_var> placed;
  for (int s = 0; s < sheets; ++s) {
    QorBaseUnknown_var sheet = QorVynFactories::VynSheetFactory()->BuildVynSheet();
    QorIVynSheetInstanceFactory_var sheetInstances = QorVynFactories::VynSheetInstanceFactory(sheet, layout);
    if (!sheetInstances || !sheetInstances->BuildVynSheetInstance()) {
      state.SkipWithError("no sheet instance");
      return;
    }
    for (int v = 0; v < views; ++v) {
      QorBaseUnknown_var view = QorVynFactories::VynViewFactory()->BuildVynView();
      QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(view, sheet);
      QorBaseUnknown_var instance = factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
      if (!instance) {
        state.SkipWithError("no view instance");
        return;
      }
      placed.push_back(instance);
    }
  }
  QorIBatchPrintable_var batch(layout);
  QorPrintVisuParameters parameters;
  QorOMRecorder::Clear();
  QorOMLog::Clear();
  for (auto _ : state) {
    QorPrintImage** images = batch->GetImage(&parameters);
    if (QorPrintImageArraySize(images) != sheets) state.SkipWithError("an image is missing");
    QorPrintDeleteImageArray(images);
    state.PauseTiming();
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    state.ResumeTiming();
  }
  state.counters["per_view"] = benchmark::Counter(static_cast<double>(sheets) * views * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  for (const QorBaseUnknown_var& instance : placed)
    if (QorIVynViewAssocPlane3DBackgroundContextPriv_var context{instance}) context->DeactivateVisuBackground();
  placed.clear();
  batch = QorIBatchPrintable_var();
  layout = QorBaseUnknown_var();
  session.reset();
  QorOMRecorder::Clear();
  QorOMLog::Clear();
}

}  // namespace

BENCHMARK(BM_BatchPrintLayout)
    ->Args({1, 10})
    ->Args({10, 10})
    ->Args({100, 10})
    ->Args({200, 20})
    ->Unit(benchmark::kMillisecond);
