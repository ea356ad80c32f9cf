// Cost of QueryInterface, reference counting and handle casts, each beside a dynamic_cast of a plain
// C++ object across its bases in the same run.
#include "QorOMClassKit.h"

#include <benchmark/benchmark.h>

#define QorIBenchA_OPS(X) X(int, A, (), ())
#define QorIBenchB_OPS(X) X(int, B, (), ())
#define QorIBenchC_OPS(X) X(int, C, (), ())
#define QorIBenchD_OPS(X) X(int, D, (), ())
QOR_DECLARE_INTERFACE(, QorIBenchA, QorBaseUnknown, QorIBenchA_OPS)
QOR_DECLARE_INTERFACE(, QorIBenchB, QorBaseUnknown, QorIBenchB_OPS)
QOR_DECLARE_INTERFACE(, QorIBenchC, QorBaseUnknown, QorIBenchC_OPS)
QOR_DECLARE_INTERFACE(, QorIBenchD, QorBaseUnknown, QorIBenchD_OPS)
QOR_DEFINE_INTERFACE(QorIBenchA, QorBaseUnknown, "bench", {0x2000000a, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0xa}})
QOR_DEFINE_INTERFACE(QorIBenchB, QorBaseUnknown, "bench", {0x2000000b, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0xb}})
QOR_DEFINE_INTERFACE(QorIBenchC, QorBaseUnknown, "bench", {0x2000000c, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0xc}})
QOR_DEFINE_INTERFACE(QorIBenchD, QorBaseUnknown, "bench", {0x2000000d, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0xd}})

// A component whose implementation answers C itself; extensions answer A (BOA) and B (linked tie).
class BenchComponent : public QorIBenchC {
  QOR_DECLARE_CLASS(BenchComponent)
 public:
  int C() override { return 3; }
};
QOR_IMPLEMENT_CLASS(BenchComponent, TypeOfClass_Implementation, QorIBenchC, "QorNull")

class BenchExtension : public QorIBenchA {
  QOR_DECLARE_CLASS(BenchExtension)
 public:
  int A() override { return 1; }
  int B() { return 2; }
};
QOR_IMPLEMENT_CLASS(BenchExtension, TypeOfClass_DataExtension, QorIBenchA, "BenchComponent")
QOR_PLATFORM_REGISTER_BOA(QorIBenchA, BenchExtension)
QOR_PLATFORM_REGISTER_TIE(QorIBenchB, BenchExtension)

// The plain C++ comparison: a cross-cast between the two bases of one object.
struct PlainBase1 {
  virtual ~PlainBase1() = default;
  int one = 1;
};
struct PlainBase2 {
  virtual ~PlainBase2() = default;
  int two = 2;
};
struct PlainObject : PlainBase1, PlainBase2 {};

namespace {

QorBaseUnknown_var MakeComponent() {
  QorBaseUnknown* raw = BenchComponent::CreateItself();
  QorBaseUnknown_var handle(raw);
  raw->Release();
  return handle;
}

void BM_DynamicCast(benchmark::State& state) {
  PlainObject object;
  PlainBase1* base = &object;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(dynamic_cast<PlainBase2*>(base));
  }
}

void Query(benchmark::State& state, const IID& iid) {
  QorBaseUnknown_var component = MakeComponent();
  void* warm = nullptr;
  component->QueryInterface(iid, &warm);  // the extension or tie exists before the loop
  QorBaseUnknown* p = component;
  for (auto _ : state) {
    void* answer = nullptr;
    benchmark::DoNotOptimize(p);
    p->QueryInterface(iid, &answer);
    benchmark::DoNotOptimize(answer);
    static_cast<QorBaseUnknown*>(answer)->Release();
  }
  static_cast<QorBaseUnknown*>(warm)->Release();
}

void BM_QueryOwnInterface(benchmark::State& state) { Query(state, IID_QorIBenchC); }
void BM_QueryBoaExtension(benchmark::State& state) { Query(state, IID_QorIBenchA); }
void BM_QueryLinkedTie(benchmark::State& state) { Query(state, IID_QorIBenchB); }

// Query without Release, the pair measured separately below.
void BM_QueryBoaExtensionNoRelease(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchA_var keep(component);
  QorBaseUnknown* p = component;
  for (auto _ : state) {
    void* answer = nullptr;
    benchmark::DoNotOptimize(p);
    p->QueryInterface(IID_QorIBenchA, &answer);
    benchmark::DoNotOptimize(answer);
  }
  // Drop the references the loop took.
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) keep->Release();
}

void BM_FirstExtensionOnAFreshComponent(benchmark::State& state) {
  for (auto _ : state) {
    QorBaseUnknown_var component = MakeComponent();
    QorIBenchA_var a(component);
    benchmark::DoNotOptimize(a.Get());
  }
}

void BM_FreshComponentOnly(benchmark::State& state) {
  for (auto _ : state) {
    QorBaseUnknown_var component = MakeComponent();
    benchmark::DoNotOptimize(component.Get());
  }
}

void BM_AddRefRelease(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchA_var a(component);
  QorIBenchA* p = a;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    p->AddRef();
    p->Release();
  }
}

// A handle of one interface cast to another: to a BOA extension, and to a linked tie that another
// handle keeps alive (a linked tie lives only while it is referenced).
void BM_HandleCastToBoa(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchC_var from(component);
  QorIBenchA_var warm(component);
  for (auto _ : state) {
    QorIBenchA_var a(from);
    benchmark::DoNotOptimize(a.Get());
  }
}

void BM_HandleCastToLinkedTie(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchA_var from(component);
  QorIBenchB_var keep(component);
  for (auto _ : state) {
    QorIBenchB_var b(from);
    benchmark::DoNotOptimize(b.Get());
  }
}

// The same cast when no handle keeps the tie: a tie is made and destroyed each time.
void BM_HandleCastToFreshTie(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchA_var from(component);
  for (auto _ : state) {
    QorIBenchB_var b(from);
    benchmark::DoNotOptimize(b.Get());
  }
}

// Casts that find nothing: an interface that neither the class nor the dictionary serves for the
// component, on a component that has answered others before.
void BM_HandleCastThatFails(benchmark::State& state) {
  QorBaseUnknown_var component = MakeComponent();
  QorIBenchA_var a(component);
  QorIBenchB_var b(component);
  for (auto _ : state) {
    QorIBenchD_var d(a);
    benchmark::DoNotOptimize(d.Get());
  }
}

}  // namespace

BENCHMARK(BM_DynamicCast);
BENCHMARK(BM_QueryOwnInterface);
BENCHMARK(BM_QueryBoaExtension);
BENCHMARK(BM_QueryBoaExtensionNoRelease);
BENCHMARK(BM_QueryLinkedTie);
BENCHMARK(BM_FirstExtensionOnAFreshComponent);
BENCHMARK(BM_FreshComponentOnly);
BENCHMARK(BM_AddRefRelease);
BENCHMARK(BM_HandleCastToBoa);
BENCHMARK(BM_HandleCastToLinkedTie);
BENCHMARK(BM_HandleCastToFreshTie);
BENCHMARK(BM_HandleCastThatFails);
