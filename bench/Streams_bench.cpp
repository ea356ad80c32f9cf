// Cost of streaming a view of N primitives to SVG (the print representation drawn by the SVG
// generator, then completed by the view's XML description) beside a bare writer that prints the
// same SVG elements with fprintf. The cost per primitive must stay flat from 10^3 to 10^5.
#include "Qor2DRep.h"
#include "QorCoreViewDrawing.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "factories/QorVynFactories.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The two ends of the i-th primitive: short segments laid on a grid of 1000 columns.
void Ends(int iIndex, double& oX1, double& oY1, double& oX2, double& oY2) {
  oX1 = (iIndex % 1000) * 0.5;
  oY1 = (iIndex / 1000) * 0.75;
  oX2 = oX1 + 0.25;
  oY2 = oY1 + 0.5;
}

/// A folder of its own for the files of one benchmark, removed at the end.
struct Folder {
  Folder() {
    char pattern[] = "/tmp/vynbench.XXXXXX";
    if (::mkdtemp(pattern)) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  fs::path path;
};

// The view's stream to SVG, its drawing holding N two-point polylines.
void BM_StreamViewToSVG(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Folder folder;
  auto session = std::make_unique<QorPLMSession>();
  QorBaseUnknown_var view = QorVynFactories::VynViewFactory()->BuildVynView();
  QorIVynCoreViewFeatAccess_var access(view);
  QorICoreViewDrawing_var drawing(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  Qor2DBagRep* bag = drawing ? drawing->GetDrawing() : nullptr;
  QorIVynAlternativeStream_var stream(view ? QorIVynCoreRefWithStream_var(view)->GetStreamRep() : QorBaseUnknown_var());
  if (!bag || !stream || folder.path.empty()) {
    state.SkipWithError("no view to stream");
    return;
  }
  for (int i = 0; i < count; ++i) {
    double x1, y1, x2, y2;
    Ends(i, x1, y1, x2, y2);
    Qor2DPolylineRep* line = Qor2DPolylineRep::CreateRep({{x1, y1}, {x2, y2}}, false);
    bag->AddChild(line);
    line->Release();
  }
  QorOMRecorder::Clear();
  const std::string path = (folder.path / "view.svg").string();
  for (auto _ : state) {
    if (FAILED(stream->Stream("SVG", path))) {
      state.SkipWithError("the stream failed");
      break;
    }
    state.PauseTiming();
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    state.ResumeTiming();
  }
  state.counters["per_primitive"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  stream = nullptr;
  drawing = nullptr;
  access = nullptr;
  view = nullptr;
  session.reset();
  QorOMRecorder::Clear();
}

// The same SVG elements printed with fprintf into a file, and the description's element.
void BM_BareSVGWriter(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Folder folder;
  const std::string path = (folder.path / "bare.svg").string();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
      state.SkipWithError("cannot write");
      break;
    }
    std::fprintf(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%g\" height=\"%g\" "
                 "viewBox=\"0 0 %g %g\" ViewOffsetX=\"0\" ViewOffsetY=\"0\">\n"
                 "<g transform=\"matrix(1 0 0 -1 0 %g)\">\n<g transform=\"translate(0 0)\" "
                 "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n<g>\n",
                 500.0, 75.0, 500.0, 75.0, 75.0);
    for (int i = 0; i < count; ++i) {
      double x1, y1, x2, y2;
      Ends(i, x1, y1, x2, y2);
      std::fprintf(file, "<polyline points=\"%g,%g %g,%g\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.35\"/>\n",
                   x1, y1, x2, y2);
    }
    std::fprintf(file, "</g>\n</g>\n</g>\n<BoundingInfos/>\n</svg>\n");
    std::fclose(file);
  }
  state.counters["per_primitive"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_StreamViewToSVG)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSVGWriter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
