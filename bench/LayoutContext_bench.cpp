// Cost per placed capture of building a layout's layout context: S displayed sheet instances of S
// sheets, each sheet holding V capture instances of V captures of its own, each capture's picture
// built through its own layout context. The cost per placed capture must stay flat as S x V grows:
// no build may walk every sibling of what it adds.
#include "QorIVynLayoutSession.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorRep.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"
#include "factories/QorVynFactories.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

/// The document of one round: a layout showing every sheet instance.
struct Document {
  std::unique_ptr<QorPLMSession> session = std::make_unique<QorPLMSession>();
  QorBaseUnknown_var layout;
  std::vector<QorBaseUnknown_var> shown;  // everything whose layout context builds

  Document() = default;
  Document(int iSheets, int iCaptures) {
    layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
    QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
    QorIVynViewFactory_var captures = QorVynFactories::VynViewFactory();
    captures->SetParamCreationType(QorKBEType::Make("VYNCapture"));
    QorListValQorBaseUnknown_var displayed;
    for (int s = 0; s < iSheets; ++s) {
      QorBaseUnknown_var sheet = sheets->BuildVynSheet();
      QorIVynSheetInstanceFactory_var placing = QorVynFactories::VynSheetInstanceFactory(sheet, layout);
      QorBaseUnknown_var instance = placing ? placing->BuildVynSheetInstance() : QorBaseUnknown_var();
      displayed.Append(instance);
      shown.push_back(sheet);
      shown.push_back(instance);
      // Each sheet places captures of its own.
      for (int v = 0; v < iCaptures; ++v) {
        QorBaseUnknown_var capture = captures->BuildVynView();
        shown.push_back(capture);
        QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(capture, sheet);
        if (!factory) continue;
        factory->SetParamPosition(10.0 * v, 0.0);
        shown.push_back(factory->BuildVynViewInstance());
      }
    }
    QorIVynLayoutSession_var(layout)->SetDisplayedSheets(displayed);
    QorOMRecorder::Clear();
    QorOMLog::Clear();
  }

  /// Every layout context forgets what it built.
  void Forget() {
    if (VYNI3DVisuLayoutContext_var context{layout}) context->UnreferenceRep();
    for (const QorBaseUnknown_var& object : shown)
      if (VYNI3DVisuLayoutContext_var context{object}) context->UnreferenceRep();
  }

  ~Document() {
    Forget();
    shown.clear();
    layout = nullptr;
    session.reset();
    QorOMRecorder::Clear();
    QorZebVisuEventsToolbox::ForgetConnections();
  }
};

/// The layout context of a document made afresh for each round, built once per round; only the build
/// is timed. Reports the cost per placed capture.
template <class MakeDocument>
void TimeLayoutBuild(benchmark::State& state, int iSheets, int iPlacedCaptures, MakeDocument iMake) {
  bool complete = true;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Document> document = iMake();
    VYNI3DVisuLayoutContext_var context(document->layout);
    state.ResumeTiming();
    QorRep* bag = context ? context->GiveRep() : nullptr;
    benchmark::DoNotOptimize(bag);
    state.PauseTiming();
    complete = complete && bag && bag->GetChildCount() == iSheets;
    context = VYNI3DVisuLayoutContext_var();
    // The freed document stays with the allocator, as in a host that keeps running: the next build
    // measures the modeler's work, not the kernel's first touch of pages given back.
    document.reset();
    state.ResumeTiming();
  }
  if (!complete) state.SkipWithError("the layout did not show every sheet instance");
  state.counters["per_capture"] = benchmark::Counter(static_cast<double>(iPlacedCaptures) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// The whole scene of the layout: S sheets with V captures of their own each.
void BM_LayoutContextOfSheetsWithCaptures(benchmark::State& state) {
  const int sheets = static_cast<int>(state.range(0));
  const int captures = static_cast<int>(state.range(1));
  TimeLayoutBuild(state, sheets, sheets * captures, [&] { return std::make_unique<Document>(sheets, captures); });
}

/// N sheets shown in the layout, each placing one capture: the same capture on every sheet, or a
/// capture of its own per sheet (the control).
std::unique_ptr<Document> PlacedCaptures(int iSheets, bool iShared) {
  auto document = std::make_unique<Document>();
  document->layout = QorVynFactories::VynLayoutFactory()->BuildVynLayout();
  QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
  QorIVynViewFactory_var captures = QorVynFactories::VynViewFactory();
  captures->SetParamCreationType(QorKBEType::Make("VYNCapture"));
  QorListValQorBaseUnknown_var displayed;
  QorBaseUnknown_var shared;
  for (int s = 0; s < iSheets; ++s) {
    QorBaseUnknown_var sheet = sheets->BuildVynSheet();
    QorIVynSheetInstanceFactory_var placing = QorVynFactories::VynSheetInstanceFactory(sheet, document->layout);
    QorBaseUnknown_var instance = placing ? placing->BuildVynSheetInstance() : QorBaseUnknown_var();
    displayed.Append(instance);
    document->shown.push_back(sheet);
    document->shown.push_back(instance);
    QorBaseUnknown_var capture = iShared ? shared : QorBaseUnknown_var();
    if (!capture) {
      capture = captures->BuildVynView();
      document->shown.push_back(capture);
      if (iShared) shared = capture;
    }
    QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(capture, sheet);
    if (factory) document->shown.push_back(factory->BuildVynViewInstance());
  }
  QorIVynLayoutSession_var(document->layout)->SetDisplayedSheets(displayed);
  QorOMRecorder::Clear();
  QorOMLog::Clear();
  return document;
}

void BuildPlacedCaptures(benchmark::State& state, bool iShared) {
  const int sheets = static_cast<int>(state.range(0));
  TimeLayoutBuild(state, sheets, sheets, [&] { return PlacedCaptures(sheets, iShared); });
}

void BM_LayoutContextOneCaptureOnManySheets(benchmark::State& state) { BuildPlacedCaptures(state, true); }
void BM_LayoutContextOneCapturePerSheet(benchmark::State& state) { BuildPlacedCaptures(state, false); }

}  // namespace

// One capture shown on N sheets against a capture of its own on each of N sheets: the cost per
// placed capture must not grow with the number of places the capture is shown in.
BENCHMARK(BM_LayoutContextOneCaptureOnManySheets)
    ->ArgName("N")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutContextOneCapturePerSheet)
    ->ArgName("N")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// S x V = 10, 100, 1,000: sheets grow with ten captures each, captures grow on one sheet, and ten
// sheets of a hundred captures.
BENCHMARK(BM_LayoutContextOfSheetsWithCaptures)
    ->ArgNames({"S", "V"})
    ->Args({1, 10})
    ->Args({10, 10})
    ->Args({100, 10})
    ->Args({1, 100})
    ->Args({1, 1000})
    ->Args({10, 100})
    ->Unit(benchmark::kMicrosecond);
