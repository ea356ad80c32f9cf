// The listeners of standard modifications of drawing objects: a weak list per object, told in one
// recorded notification.
#include "QorIZebStdModifNotifListeners.h"
#include "QorOMRecorder.h"

#include <vector>

// Keeps the listeners of one object's standard modifications as weak references, so registering
// here does not keep a listener alive. Add and remove both match on IsEqual against the entries
// still alive, which keeps a live listener in the list at most once. Notification makes one record
// labelled with the owning object, whatever the list holds.
class QorDrwExtIZebStdModifNotifListeners : public QorIZebStdModifNotifListeners {
  QOR_DECLARE_CLASS(QorDrwExtIZebStdModifNotifListeners)
 public:
  HRESULT AddStdModifListener(QorBaseUnknown* listener) override {
    if (!listener) return E_INVALIDARG;
    // An entry whose listener has gone yields null here and is skipped, so it can neither match
    // nor block a new registration.
    for (const QorBaseUnknown_WR& held : m_listeners)
      if (QorBaseUnknown_var alive = held.Get(); alive && alive->IsEqual(listener)) return S_FALSE;
    m_listeners.emplace_back(listener);
    return S_OK;
  }
  HRESULT RemoveStdModifListener(QorBaseUnknown* listener) override {
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
      if (QorBaseUnknown_var alive = it->Get(); alive && alive->IsEqual(listener)) {
        // Erasing invalidates the iterator, so the method returns at once; one erase is enough
        // because adding refuses duplicates.
        m_listeners.erase(it);
        return S_OK;
      }
    return E_FAIL;
  }
  int CountStdModifListeners() override {
    int n = 0;
    // Null entries are left out but not removed: with three entries, one of them null, the result
    // is 2 while the vector keeps 3.
    for (const QorBaseUnknown_WR& held : m_listeners)
      if (!held.IsNull()) ++n;
    return n;
  }
  HRESULT NotifyStdModifListeners() override {
    QorOMRecorder::Record("notify", "NotifyStdModifListeners(" + QorOMRecorder::Label(GetImpl()) + ")");
    return S_OK;
  }

 private:
  std::vector<QorBaseUnknown_WR> m_listeners;
};

QOR_IMPLEMENT_CLASS(QorDrwExtIZebStdModifNotifListeners, TypeOfClass_DataExtension, QorIZebStdModifNotifListeners,
                    "PCCMemVYNView", "PCCMemMBDView", "PCCMemVYNSheet", "PCCMemVYNShapeRep", "PCCMemSequenceDiagram",
                    "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemLocationPlanView",
                    "PCCMemVYNDetailTemplate", "PCCMemVYNTextTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNTableTemplate", "PCCMemVYNCapture")
QOR_PLATFORM_REGISTER_BOA(QorIZebStdModifNotifListeners, QorDrwExtIZebStdModifNotifListeners)
