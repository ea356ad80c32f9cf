#include "QorWxnFeatureClipping.h"

#include "QorIWxnClipping.h"
#include "QorIWxnClippingObserver.h"

#include <atomic>
#include <vector>

namespace {
std::atomic<bool> s_failAdd{false};
std::atomic<bool> s_failRemove{false};
}  // namespace

/// The clipping of one feature: its observers, held weakly (an observer is often the feature itself).
class QorWxnFeatureClippingExt : public QorIWxnClipping {
  QOR_DECLARE_CLASS(QorWxnFeatureClippingExt)
 public:
  HRESULT ClippingOperation1(int) override { return S_OK; }
  HRESULT ClippingOperation2(void*) override { return S_OK; }
  HRESULT ClippingOperation3(void*, double) override { return S_OK; }
  HRESULT ClippingOperation4(void*) override { return S_OK; }
  HRESULT ClippingOperation5(void*, void*) override { return S_OK; }
  HRESULT ClippingOperation6(void*) override { return S_OK; }
  HRESULT ClippingOperation7(void*) override { return S_OK; }
  HRESULT ClippingOperation8(void*) override { return S_OK; }
  HRESULT ClippingOperation9(double, double, double, void*) override { return S_OK; }
  HRESULT ClippingOperation10(void*) override { return S_OK; }
  HRESULT ClippingOperation11(void*, void*, void*, void*) override { return S_OK; }
  HRESULT ClippingOperation12(unsigned char* oValue) override {
    if (!oValue) return E_INVALIDARG;
    *oValue = 0;
    return S_OK;
  }
  HRESULT ClippingOperation13(void*) override { return S_OK; }
  HRESULT ClippingOperation14(double) override { return S_OK; }
  HRESULT ClippingOperation15(void*) override { return S_OK; }
  HRESULT ClippingOperation16(void*) override { return S_OK; }
  HRESULT ClippingOperation17(unsigned char) override { return S_OK; }
  HRESULT ClippingOperation18(void*) override { return S_OK; }
  HRESULT ClippingOperation19(double) override { return S_OK; }
  HRESULT ClippingOperation20(void*) override { return S_OK; }
  HRESULT ClippingOperation21(void*) override { return S_OK; }
  HRESULT ClippingOperation22(unsigned char) override { return S_OK; }
  HRESULT ClippingOperation23(void*) override { return S_OK; }

  HRESULT AddClippingObserver(QorIWxnClippingObserver* iObserver) override {
    if (!iObserver) return E_INVALIDARG;
    if (s_failAdd) return E_FAIL;
    QorBaseUnknown* impl = iObserver->GetImpl();
    Prune();
    for (const QorBaseUnknown_WR& known : m_observers)
      if (known.Get().Get() == impl) return S_FALSE;
    m_observers.emplace_back(impl);
    return S_OK;
  }
  HRESULT RemoveClippingObserver(QorIWxnClippingObserver* iObserver) override {
    if (!iObserver) return E_INVALIDARG;
    if (s_failRemove) return E_FAIL;
    QorBaseUnknown* impl = iObserver->GetImpl();
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
      if (it->Get().Get() == impl) {
        m_observers.erase(it);
        return S_OK;
      }
    }
    return S_FALSE;
  }
  HRESULT IsClippingAvailable(unsigned char& oAvailable) override {
    oAvailable = 1;
    return S_OK;
  }
  HRESULT IsCappingAvailable(unsigned char& oAvailable) override {
    oAvailable = 0;
    return S_OK;
  }

  QorListValQorBaseUnknown_var Observers() {
    Prune();
    QorListValQorBaseUnknown_var result;
    for (const QorBaseUnknown_WR& known : m_observers) result.Append(known.Get());
    return result;
  }

 private:
  void Prune() {
    std::vector<QorBaseUnknown_WR> alive;
    for (const QorBaseUnknown_WR& known : m_observers)
      if (!known.IsNull()) alive.push_back(known);
    m_observers.swap(alive);
  }
  std::vector<QorBaseUnknown_WR> m_observers;
};
QOR_IMPLEMENT_CLASS(QorWxnFeatureClippingExt, TypeOfClass_DataExtension, QorIWxnClipping, "VynViewRoot",
                    "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature")
QOR_PLATFORM_REGISTER_BOA(QorIWxnClipping, QorWxnFeatureClippingExt)

QorListValQorBaseUnknown_var QorWxnFeatureClipping::ObserversOf(QorBaseUnknown* iObject) {
  QorIWxnClipping_var clipping(iObject);
  if (auto* ext = dynamic_cast<QorWxnFeatureClippingExt*>(clipping.Get())) return ext->Observers();
  return QorListValQorBaseUnknown_var();
}

void QorWxnFeatureClipping::SetFailAddClippingObserver(bool iFail) { s_failAdd = iFail; }
void QorWxnFeatureClipping::SetFailRemoveClippingObserver(bool iFail) { s_failRemove = iFail; }
void QorWxnFeatureClipping::ResetAll() {
  s_failAdd = false;
  s_failRemove = false;
}
