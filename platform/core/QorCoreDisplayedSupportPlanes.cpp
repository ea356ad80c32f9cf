/*
 * Keeps an ordered set of planes for a capture feature and lets tests force its operations to
 * fail. Adding and removing share one sequence: a null plane is refused first, then the failure
 * switch is asked, then the plane is looked up, so a refused call leaves the set as it was. Planes
 * are held through weak references, so the set never keeps one alive.
 */
#include "QorCoreDisplayedSupportPlanes.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynDisplayedSupportPlaneSet.h"

#include <vector>

QorFailureSwitch QorCoreSupportPlaneTestSwitches::AddDisplayedSupportPlane(
    "QorIVynDisplayedSupportPlaneSet::AddDisplayedSupportPlane");
QorFailureSwitch QorCoreSupportPlaneTestSwitches::RemoveDisplayedSupportPlane(
    "QorIVynDisplayedSupportPlaneSet::RemoveDisplayedSupportPlane");
QorFailureSwitch QorCoreSupportPlaneTestSwitches::SynchronizeDisplayedSupportPlanes(
    "QorIVynDisplayedSupportPlaneSet::SynchronizeDisplayedSupportPlanes");

void QorCoreSupportPlaneTestSwitches::ResetAll() {
  AddDisplayedSupportPlane.Reset();
  RemoveDisplayedSupportPlane.Reset();
  SynchronizeDisplayedSupportPlanes.Reset();
}

class QorCoreDisplayedSupportPlaneSetExt : public QorIVynDisplayedSupportPlaneSet {
  QOR_DECLARE_CLASS(QorCoreDisplayedSupportPlaneSetExt)
 public:
  HRESULT AddDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override {
    if (!iPlane) return E_INVALIDARG;
    if (QorCoreSupportPlaneTestSwitches::AddDisplayedSupportPlane.ShouldFail()) return E_FAIL;
    if (Find(iPlane) != m_planes.end()) return S_FALSE;
    // Stores the implementation object, because Find compares implementation pointers; the same
    // plane passed through another interface is then recognised as a duplicate.
    m_planes.emplace_back(iPlane->GetImpl());
    return S_OK;
  }
  QorListValQorBaseUnknown_var ListDisplayedSupportPlanes() override {
    QorListValQorBaseUnknown_var planes;
    // Dead entries are skipped here but not erased, so the vector can be longer than the list it
    // answers.
    for (const QorBaseUnknown_WR& plane : m_planes)
      if (QorBaseUnknown_var alive = plane.Get()) planes.Append(alive);
    return planes;
  }
  HRESULT RemoveDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) override {
    if (!iPlane) return E_INVALIDARG;
    if (QorCoreSupportPlaneTestSwitches::RemoveDisplayedSupportPlane.ShouldFail()) return E_FAIL;
    auto it = Find(iPlane);
    if (it == m_planes.end()) return S_FALSE;
    m_planes.erase(it);
    // Comes after the erase, so failed calls and planes that were not in the set leave no trace.
    QorCoreTrace("RemoveDisplayedSupportPlane", GetImpl(), QorOMRecorder::Label(iPlane));
    return S_OK;
  }
  // Leaves the set untouched; the switch alone decides the result.
  HRESULT SynchronizeDisplayedSupportPlanes() override {
    return QorCoreSupportPlaneTestSwitches::SynchronizeDisplayedSupportPlanes.ShouldFail() ? E_FAIL : S_OK;
  }

 private:
  // Needs a non-null plane, which both callers check first. An entry whose plane is gone yields
  // null and so never matches.
  std::vector<QorBaseUnknown_WR>::iterator Find(const QorBaseUnknown_var& iPlane) {
    QorBaseUnknown* impl = iPlane->GetImpl();
    for (auto it = m_planes.begin(); it != m_planes.end(); ++it)
      if (it->Get().Get() == impl) return it;
    return m_planes.end();
  }
  std::vector<QorBaseUnknown_WR> m_planes;
};
QOR_IMPLEMENT_CLASS(QorCoreDisplayedSupportPlaneSetExt, TypeOfClass_DataExtension, QorIVynDisplayedSupportPlaneSet,
                    "QorVynCoreCaptureFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynDisplayedSupportPlaneSet, QorCoreDisplayedSupportPlaneSetExt)
