/*
 * Gives core view features two services, each an extension registered on the same feature types: a
 * private 3D position and a table of tolerances. The matrix is not stored here; reads and writes
 * go through the feature's owner object to its core view, so both routes see one value. The
 * position reference and the listener list are the extension's own state. A matrix write checks
 * its switch, finds the core view, tells the listeners, writes, then tells them again. The test
 * hook at the end casts the interface back to the extension to reach the list.
 */
#include "QorCoreView3DPosition.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynCoreView.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebTolerancesManager.h"
#include "QorMathTransformation.h"
#include "QorWithholdingComponent.h"

#include <vector>

QorFailureSwitch QorCoreView3DPositionSwitches::SetPositionReferenceId(
    "QorIVynView3DPositionPrivate::SetPositionReferenceId");
QorFailureSwitch QorCoreView3DPositionSwitches::Set3DMatrix("QorIVynView3DPositionPrivate::Set3DMatrix");
QorFailureSwitch QorCoreView3DPositionSwitches::AddPositionListener(
    "QorIVynView3DPositionPrivate::AddPositionListener");
QorFailureSwitch QorCoreView3DPositionSwitches::RemovePositionListener(
    "QorIVynView3DPositionPrivate::RemovePositionListener");

// The list is written by hand: a switch added to the class must be added here too, or this call
// leaves it armed.
void QorCoreView3DPositionSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&SetPositionReferenceId, &Set3DMatrix, &AddPositionListener, &RemovePositionListener})
    s->Reset();
}

namespace {
// Negative, so FAILED() holds for it; a caller must compare with this value to tell "no reference"
// from E_FAIL.
constexpr HRESULT kNoPositionReference = -10050;
}  // namespace

/// The private 3D position of a core view feature.
class QorCoreFeature3DPositionExt : public QorIVynView3DPositionPrivate {
  QOR_DECLARE_CLASS(QorCoreFeature3DPositionExt)
 public:
  /// The identifier of what the view is positioned against; -10050 and an empty handle while the
  /// view is positioned against nothing.
  HRESULT GetPositionReferenceId(QorIAdpPLMIdentificator_var& oId) override {
    // Assigned before the test, so a handle that comes in filled goes out empty when there is no
    // reference.
    oId = m_reference;
    return m_reference ? S_OK : kNoPositionReference;
  }
  HRESULT Get3DMatrix(QorMathTransformation& oMatrix) override {
    QorIVynCoreView_var view = CoreView();
    return view ? view->Get3DMatrix(oMatrix) : E_FAIL;
  }
  HRESULT SetPositionReferenceId(const QorIAdpPLMIdentificator_var& iId) override {
    QorCoreTrace("SetPositionReferenceId", GetImpl());
    if (QorCoreView3DPositionSwitches::SetPositionReferenceId.ShouldFail()) return E_FAIL;
    // A null identifier is accepted and clears the reference.
    m_reference = iId;
    return S_OK;
  }
  HRESULT Set3DMatrix(const QorMathTransformation& iMatrix) override {
    QorCoreTrace("Set3DMatrix", GetImpl());
    if (QorCoreView3DPositionSwitches::Set3DMatrix.ShouldFail()) return E_FAIL;
    QorIVynCoreView_var view = CoreView();
    if (!view) return E_FAIL;
    // Strong handles, collected once: a listener may unregister itself or others while being told
    // without upsetting either loop, and both loops tell the same listeners.
    const std::vector<QorIVynView3DPositionListener_var> listeners = Listeners();
    for (const QorIVynView3DPositionListener_var& listener : listeners) listener->On3DPositionAboutToChange();
    // The result is held until the second round is over, so On3DPositionAboutToChange is followed
    // by On3DPositionModified even when the core view refuses the matrix.
    HRESULT hr = view->Set3DMatrix(iMatrix);
    for (const QorIVynView3DPositionListener_var& listener : listeners) listener->On3DPositionModified();
    return hr;
  }
  HRESULT AddPositionListener(const QorIVynView3DPositionListener_var& iListener) override {
    if (!iListener) return E_INVALIDARG;
    if (QorCoreView3DPositionSwitches::AddPositionListener.ShouldFail()) return E_FAIL;
    if (Find(iListener) >= 0) return S_FALSE;
    // Holds the implementation object, the identity that Find compares, and does not keep the
    // listener alive.
    m_listeners.emplace_back(iListener->GetImpl());
    return S_OK;
  }
  HRESULT RemovePositionListener(const QorIVynView3DPositionListener_var& iListener) override {
    if (!iListener) return E_INVALIDARG;
    if (QorCoreView3DPositionSwitches::RemovePositionListener.ShouldFail()) return E_FAIL;
    int position = Find(iListener);
    if (position < 0) return S_FALSE;
    m_listeners.erase(m_listeners.begin() + position);
    return S_OK;
  }
  QorBaseUnknown_var GetCoreViewFeature() override { return QorBaseUnknown_var(GetImpl()); }

  QorListValQorBaseUnknown_var LivingListeners() {
    QorListValQorBaseUnknown_var list;
    for (const QorBaseUnknown_WR& listener : m_listeners)
      if (QorBaseUnknown_var object = listener.Get()) list.Append(object);
    return list;
  }

 private:
  // Looked up on each call, not cached. Null when the object is no core feature or its owner
  // answers no QorIVynCoreView; matrix calls then give E_FAIL.
  QorIVynCoreView_var CoreView() const {
    QorCoreFeature* feature = QorCoreFeature::Of(GetImpl());
    return feature ? QorIVynCoreView_var(feature->GetOwnerObject()) : QorIVynCoreView_var();
  }
  // Drops dead entries before searching, so the index fits the list as it stands afterwards: with
  // {dead, A, B}, finding B gives 1, not 2.
  int Find(QorBaseUnknown* iListener) {
    std::erase_if(m_listeners, [](const QorBaseUnknown_WR& w) { return w.IsNull(); });
    QorBaseUnknown* sought = iListener->GetImpl();
    for (std::size_t i = 0; i < m_listeners.size(); ++i)
      if (m_listeners[i].Get().Get() == sought) return static_cast<int>(i);
    return -1;
  }
  std::vector<QorIVynView3DPositionListener_var> Listeners() const {
    std::vector<QorIVynView3DPositionListener_var> listeners;
    for (const QorBaseUnknown_WR& listener : m_listeners)
      if (QorIVynView3DPositionListener_var handle{listener.Get()}) listeners.push_back(handle);
    return listeners;
  }

  QorIAdpPLMIdentificator_var m_reference;
  std::vector<QorBaseUnknown_WR> m_listeners;
};
QOR_IMPLEMENT_CLASS(QorCoreFeature3DPositionExt, TypeOfClass_DataExtension, QorIVynView3DPositionPrivate,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynView3DPositionPrivate, QorCoreFeature3DPositionExt)

/// The tolerances of a core view feature's computations.
class QorCoreFeatureTolerancesExt : public QorIZebTolerancesManager {
  QOR_DECLARE_CLASS(QorCoreFeatureTolerancesExt)
 public:
  double GetTolerance(int iKind) override {
    switch (iKind) {
      case 1:
        return 0.001;
      case 2:
        return 1e-6;
      case 3:
        return 1e-6;
      default:
        return 0.0;
    }
  }
};
QOR_IMPLEMENT_CLASS(QorCoreFeatureTolerancesExt, TypeOfClass_StatelessExtension, QorIZebTolerancesManager,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebTolerancesManager, QorCoreFeatureTolerancesExt)

QorListValQorBaseUnknown_var QorCoreView3DPositionHooks::ListenersOf(QorBaseUnknown* iCoreViewFeature) {
  QorIVynView3DPositionPrivate_var position(iCoreViewFeature);
  // LivingListeners is not part of the interface, hence the cast; it gives null for an object
  // without a position or with another implementation of it.
  auto* extension = dynamic_cast<QorCoreFeature3DPositionExt*>(position.Get());
  return extension ? extension->LivingListeners() : QorListValQorBaseUnknown_var();
}
