#include "QorIRyxFrameMiniBox.h"

#include <vector>

/// The controller of one view-like object.
class QorRyxFrameMiniBoxControllerExt : public QorIRyxFrameMiniBoxController {
  QOR_DECLARE_CLASS(QorRyxFrameMiniBoxControllerExt)
 public:
  HRESULT AddMiniBoxProvider(const QorBaseUnknown_var& iProvider) override {
    if (!iProvider) return E_INVALIDARG;
    if (Find(iProvider) != m_providers.end()) return S_FALSE;
    m_providers.emplace_back(iProvider->GetImpl());
    return S_OK;
  }
  HRESULT RemoveMiniBoxProvider(const QorBaseUnknown_var& iProvider) override {
    if (!iProvider) return E_INVALIDARG;
    auto found = Find(iProvider);
    if (found == m_providers.end()) return S_FALSE;
    m_providers.erase(found);
    return S_OK;
  }
  HRESULT SetProvider(const QorBaseUnknown_var& iProvider) override {
    if (!iProvider) return E_INVALIDARG;
    // Weakly: the measured object (a capture) outlives neither its instance nor its own views.
    m_measured = QorBaseUnknown_WR(iProvider->GetImpl());
    return S_OK;
  }
  QorBaseUnknown_var Measured() const { return m_measured.Get(); }
  QorListValQorBaseUnknown_var Providers() const {
    QorListValQorBaseUnknown_var list;
    for (const QorBaseUnknown_WR& provider : m_providers)
      if (QorBaseUnknown_var alive = provider.Get()) list.Append(alive);
    return list;
  }

 private:
  std::vector<QorBaseUnknown_WR>::iterator Find(const QorBaseUnknown_var& iProvider) {
    QorBaseUnknown* impl = iProvider->GetImpl();
    for (auto it = m_providers.begin(); it != m_providers.end(); ++it)
      if (it->Get().Get() == impl) return it;
    return m_providers.end();
  }
  std::vector<QorBaseUnknown_WR> m_providers;
  QorBaseUnknown_WR m_measured;
};
QOR_IMPLEMENT_CLASS(QorRyxFrameMiniBoxControllerExt, TypeOfClass_DataExtension, QorIRyxFrameMiniBoxController,
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance",
                    "PCCMemVYNCaptureInstance", "PCCMemRYXResultViewInstance", "PCCMemVYNView",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_BOA(QorIRyxFrameMiniBoxController, QorRyxFrameMiniBoxControllerExt)

QorListValQorBaseUnknown_var QorRyxFrameMiniBoxProviders::Of(QorBaseUnknown* iObject) {
  QorIRyxFrameMiniBoxController_var controller(iObject);
  if (!controller) return QorListValQorBaseUnknown_var();
  auto* own = dynamic_cast<QorRyxFrameMiniBoxControllerExt*>(controller.Get());
  return own ? own->Providers() : QorListValQorBaseUnknown_var();
}

QorBaseUnknown_var QorRyxFrameMiniBoxProviders::MeasuredOf(QorBaseUnknown* iObject) {
  QorIRyxFrameMiniBoxController_var controller(iObject);
  if (!controller) return QorBaseUnknown_var();
  auto* own = dynamic_cast<QorRyxFrameMiniBoxControllerExt*>(controller.Get());
  return own ? own->Measured() : QorBaseUnknown_var();
}
