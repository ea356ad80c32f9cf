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
  HRESULT SetClippingMode(int) override { return S_OK; }
  HRESULT SetClippingProfile(void*) override { return S_OK; }
  HRESULT SetClippingProfileOffset(void*, double) override { return S_OK; }
  HRESULT GetClippingProfile(void*) override { return S_OK; }
  HRESULT SetClippingFrame(void*, void*) override { return S_OK; }
  HRESULT GetClippingFrame(void*) override { return S_OK; }
  HRESULT SetClippingContext(void*) override { return S_OK; }
  HRESULT RemoveClippingProfile(void*) override { return S_OK; }
  HRESULT SetClippingDirection(double, double, double, void*) override { return S_OK; }
  HRESULT GetClippingDirection(void*) override { return S_OK; }
  HRESULT GetClippingBounds(void*, void*, void*, void*) override { return S_OK; }
  HRESULT IsClippingActive(unsigned char* oActive) override {
    if (!oActive) return E_INVALIDARG;
    *oActive = 0;
    return S_OK;
  }
  HRESULT SetClippingLineStyle(void*) override { return S_OK; }
  HRESULT SetClippingLineThickness(double) override { return S_OK; }
  HRESULT GetClippingLineStyle(void*) override { return S_OK; }
  HRESULT SetCappingHatching(void*) override { return S_OK; }
  HRESULT SetCappingActive(unsigned char) override { return S_OK; }
  HRESULT GetCappingHatching(void*) override { return S_OK; }
  HRESULT SetCappingHatchingScale(double) override { return S_OK; }
  HRESULT GetCappingHatchingScale(void*) override { return S_OK; }
  HRESULT SetCappingColor(void*) override { return S_OK; }
  HRESULT SetClippingActive(unsigned char) override { return S_OK; }
  HRESULT GetCappingColor(void*) override { return S_OK; }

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
