// The observable of the drawing infrastructure: weak observers in registration order, one call
// object applied to each, and its failure switches.
#include "QorIRyxFormat.h"
#include "QorIRyxSheetFormat.h"
#include "QorIRyxSheetFormatObservable.h"
#include "QorIRyxSheetFormatObserver.h"
#include "QorIZebCustomFormat.h"
#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"
#include "QorIZebSheetFormat.h"
#include "QorOMRecorder.h"
#include "QorZebInvokeOperation.h"
#include "QorZebObservable.h"

#include <gtest/gtest.h>

namespace {

// A bare object with no behaviour of its own; tests tell watchers apart by their recorder labels.
class Watcher : public QorBaseUnknown {
  QOR_DECLARE_CLASS(Watcher)
};
QOR_IMPLEMENT_CLASS(Watcher, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBaseUnknown_var NewWatcher(const char* label) {
  // The handle takes its own reference and the creation reference is then released, so the
  // returned handle is the sole owner and dropping it destroys the watcher.
  QorBaseUnknown* raw = Watcher::CreateItself();
  QorBaseUnknown_var handle(raw);
  raw->Release();
  QorOMRecorder::SetLabel(handle, label);
  return handle;
}

/// Records the observers it is applied to; fails for the one named.
class Recording : public QorZebInvokeOperation {
 public:
  explicit Recording(std::string failFor = "") : m_failFor(std::move(failFor)) {}
  HRESULT Invoke(QorBaseUnknown* observer) override {
    std::string label = QorOMRecorder::Label(observer);
    // Recorded before the result is chosen, so a failing observer still appears in calls.
    calls.push_back(label);
    return label == m_failFor ? E_UNEXPECTED : S_OK;
  }
  std::vector<std::string> calls;

 private:
  std::string m_failFor;
};

// Resets the observable's static state around each test, so a failure left pending cannot hit the
// next one, and checks that no runtime object is left alive.
class ZebObservableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorZebObservable::ResetAll();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorZebObservable::ResetAll();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live);
  }
  long m_live = 0;
};

// Covers registration, notification and removal, with the answers for repeated and null arguments.
TEST_F(ZebObservableTest, ObserversAreCalledInOrderOnceEach) {
  QorZebObservable observable;
  EXPECT_TRUE(observable.Name().IsEmpty());
  QorBaseUnknown_var a = NewWatcher("A"), b = NewWatcher("B"), c = NewWatcher("C");
  EXPECT_EQ(observable.AddObserver(a), S_OK);
  EXPECT_EQ(observable.AddObserver(b), S_OK);
  EXPECT_EQ(observable.AddObserver(c), S_OK);
  // A second registration is reported by S_FALSE and not stored, so the count stays 3 and A is
  // called once.
  EXPECT_EQ(observable.AddObserver(a), S_FALSE);
  EXPECT_EQ(observable.AddObserver(nullptr), E_INVALIDARG);
  EXPECT_EQ(observable.Count(), 3);
  Recording all;
  EXPECT_EQ(observable.Notify(all, 0), S_OK);
  EXPECT_EQ(all.calls, (std::vector<std::string>{"A", "B", "C"}));

  // A failing observer does not stop the others; the first failure is the answer.
  Recording failing("B");
  EXPECT_EQ(observable.Notify(failing, 0), E_UNEXPECTED);
  EXPECT_EQ(failing.calls, (std::vector<std::string>{"A", "B", "C"}));

  // Removing from the middle must keep the order of the rest, A then C.
  EXPECT_EQ(observable.RemoveObserver(b), S_OK);
  EXPECT_EQ(observable.RemoveObserver(b), S_FALSE);  // nothing left to remove
  EXPECT_EQ(observable.RemoveObserver(nullptr), E_INVALIDARG);
  Recording after;
  observable.Notify(after, 0);
  EXPECT_EQ(after.calls, (std::vector<std::string>{"A", "C"}));
}

// If the observable held a strong reference, the watcher from the inner block would survive and
// the count would stay 2.
TEST_F(ZebObservableTest, ObserversAreHeldWeakly) {
  QorZebObservable observable("named");
  EXPECT_EQ(observable.Name(), "named");
  QorBaseUnknown_var kept = NewWatcher("Kept");
  observable.AddObserver(kept);
  {
    QorBaseUnknown_var gone = NewWatcher("Gone");
    observable.AddObserver(gone);
    EXPECT_EQ(observable.Count(), 2);
  }
  EXPECT_EQ(observable.Count(), 1);
  Recording calls;
  // The dead observer is passed over without turning the result into a failure.
  EXPECT_EQ(observable.Notify(calls, 0), S_OK);
  EXPECT_EQ(calls.calls, std::vector<std::string>{"Kept"});
}

// Each switch is used up by one call, which returns the given code and has no other effect.
TEST_F(ZebObservableTest, FailureSwitchesFailTheNextCallOnly) {
  QorZebObservable observable;
  QorBaseUnknown_var a = NewWatcher("A");
  QorZebObservable::FailNextAdd(E_FAIL);
  EXPECT_EQ(observable.AddObserver(a), E_FAIL);
  EXPECT_EQ(observable.Count(), 0);
  // The same call succeeds now, which shows the switch was spent.
  EXPECT_EQ(observable.AddObserver(a), S_OK);
  QorZebObservable::FailNextNotify(E_OUTOFMEMORY);
  Recording calls;
  EXPECT_EQ(observable.Notify(calls, 0), E_OUTOFMEMORY);
  // The failure came before any observer was called.
  EXPECT_TRUE(calls.calls.empty());
  QorZebObservable::FailNextRemove(E_FAIL);
  EXPECT_EQ(observable.RemoveObserver(a), E_FAIL);
  // The failed removal left the observer registered.
  EXPECT_EQ(observable.Count(), 1);
}

TEST(ZebFormatInterfaces, IdentifiersAreDistinctAndRegistered) {
  // Must stay in the same order as metas below, since the loop pairs the two arrays by index.
  const IID* ids[] = {&IID_QorIZebFormat,
                      &IID_QorIRyxFormat,
                      &IID_QorIZebCustomFormat,
                      &IID_QorIZebFormatsManager,
                      &IID_QorIRyxSheetFormat,
                      &IID_QorIZebSheetFormat,
                      &IID_QorIRyxSheetFormatObservable,
                      &IID_QorIRyxSheetFormatObserver};
  QorMetaClass* metas[] = {QorIZebFormat::MetaObject(),
                           QorIRyxFormat::MetaObject(),
                           QorIZebCustomFormat::MetaObject(),
                           QorIZebFormatsManager::MetaObject(),
                           QorIRyxSheetFormat::MetaObject(),
                           QorIZebSheetFormat::MetaObject(),
                           QorIRyxSheetFormatObservable::MetaObject(),
                           QorIRyxSheetFormatObserver::MetaObject()};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(QorOMMeta::FindInterface(*ids[i]), metas[i]) << metas[i]->GetName();
    // Starting at i + 1 compares each pair once, 28 comparisons for 8 identifiers.
    for (int j = i + 1; j < 8; ++j) EXPECT_NE(*ids[i], *ids[j]);
  }
}

}  // namespace
