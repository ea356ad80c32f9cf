/*
 * Keeps the support planes of a root feature in a data extension of that root, along with a weak
 * reference to the current one. Plain and sheet-metal planes are both built by MakePlane, which
 * makes the plane a child of the root, puts it in the root's container and lists it. The kind of a
 * sheet-metal plane travels as text in its "PlaneKind" attribute, which GetPlaneKind turns back
 * into a number.
 */
#include "QorZebSupportPlanes.h"

#include "QorFeatObject.h"
#include "QorIVynSheetMetalSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"

#include <cstdlib>
#include <string>
#include <vector>

QorFailureSwitch QorZebSupportPlaneTestSwitches::AddSupportPlane("QorIZebSupportPlaneManager::AddSupportPlane");
QorFailureSwitch QorZebSupportPlaneTestSwitches::ListSupportPlanes("QorIZebSupportPlaneManager::ListSupportPlanes");
QorFailureSwitch QorZebSupportPlaneTestSwitches::GetPlaneKind("QorIVynSheetMetalSupportPlane::GetPlaneKind");

void QorZebSupportPlaneTestSwitches::ResetAll() {
  AddSupportPlane.Reset();
  ListSupportPlanes.Reset();
  GetPlaneKind.Reset();
}

/// The planes of one root feature.
class QorZebSupportPlaneManagerExt : public QorIZebSupportPlaneManager {
  QOR_DECLARE_CLASS(QorZebSupportPlaneManagerExt)
 public:
  // The argument is not used. A set switch answers null before any feature is created.
  QorIZebSupportPlane_var AddSupportPlane(const QorBaseUnknown_var&) override {
    if (QorZebSupportPlaneTestSwitches::AddSupportPlane.ShouldFail()) return nullptr;
    return MakePlane("VynSupportPlane", nullptr);
  }
  HRESULT ListSupportPlanes(QorListValQorBaseUnknown_var& ioPlanes) override {
    if (QorZebSupportPlaneTestSwitches::ListSupportPlanes.ShouldFail()) return E_FAIL;
    // Appends to what the caller's list already holds.
    for (const QorBaseUnknown_var& plane : m_planes) ioPlanes.Append(plane);
    return S_OK;
  }
  HRESULT RemoveSupportPlane(const QorBaseUnknown_var& iPlane) override {
    int position = Position(iPlane);
    if (!position) return S_FALSE;
    // This handle keeps the plane alive once the list drops its reference; the steps below still
    // need it.
    QorBaseUnknown_var plane = m_planes[position];
    m_planes.RemovePosition(position);
    if (QorFeatObject* feature = QorFeatObject::Of(plane))
      if (QorFeatObject* container = QorFeatObject::Of(feature->GetContainer())) container->RemoveMember(feature);
    // The current plane must be one of the list, so removing it leaves the root with no current
    // plane.
    if (m_current.Get().Get() == plane.Get()) m_current.Reset();
    return S_OK;
  }
  HRESULT SetCurrentSupportPlane(const QorBaseUnknown_var& iPlane) override {
    // Null is a valid request and clears the current plane, while a plane that is not in this list
    // is refused and leaves the current one unchanged.
    if (!iPlane) {
      m_current.Reset();
      return S_OK;
    }
    if (!Position(iPlane)) return E_INVALIDARG;
    m_current = iPlane->GetImpl();
    return S_OK;
  }

  // Answers null, with nothing linked or listed, when no feature could be created or the extended
  // object is no feature. A null iKind leaves "PlaneKind" unset.
  QorIZebSupportPlane_var MakePlane(const char* iLateType, const char* iKind) {
    QorBaseUnknown_var plane = QorFeatObject::CreateFeature(iLateType, "SupportPlane");
    QorFeatObject* feature = QorFeatObject::Of(plane);
    QorFeatObject* root = QorFeatObject::Of(GetImpl());
    if (!feature || !root) return nullptr;
    // With this father and the shared container, deleting the root through the protected services
    // takes the plane out as well.
    feature->SetFather(root);
    if (iKind) feature->SetAttribute("PlaneKind", iKind);
    // For a root outside any container the plane is still listed, and the list's counted reference
    // keeps it alive.
    if (QorFeatObject* container = QorFeatObject::Of(root->GetContainer())) container->AddMember(plane);
    m_planes.Append(plane);
    return QorIZebSupportPlane_var(plane);
  }
  QorBaseUnknown_var Current() const { return m_current.Get(); }

 private:
  // Positions count from 1, so 0 is free to mean "not listed". Comparing implementation objects
  // lets a handle on any interface of the plane match.
  int Position(const QorBaseUnknown_var& iPlane) const {
    if (!iPlane) return 0;
    QorBaseUnknown* impl = iPlane->GetImpl();
    for (int i = 1; i <= m_planes.Size(); ++i)
      if (m_planes[i].Get() == impl) return i;
    return 0;
  }
  QorListValQorBaseUnknown_var m_planes;  // implementation objects, counted
  // Weak, so being current does not keep a plane alive; the list does that.
  QorBaseUnknown_WR m_current;
};
QOR_IMPLEMENT_CLASS(QorZebSupportPlaneManagerExt, TypeOfClass_DataExtension, QorIZebSupportPlaneManager,
                    "QorVynCoreMBDViewFeature", "VynViewRoot")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebSupportPlaneManager, QorZebSupportPlaneManagerExt)

class QorZebSupportPlaneExt : public QorIZebSupportPlane {
  QOR_DECLARE_CLASS(QorZebSupportPlaneExt)
};
QOR_IMPLEMENT_CLASS(QorZebSupportPlaneExt, TypeOfClass_StatelessExtension, QorIZebSupportPlane, "VynSupportPlane",
                    "VynSheetMetalSupportPlane")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebSupportPlane, QorZebSupportPlaneExt)

class QorZebSheetMetalSupportPlaneExt : public QorIVynSheetMetalSupportPlane {
  QOR_DECLARE_CLASS(QorZebSheetMetalSupportPlaneExt)
 public:
  HRESULT GetPlaneKind(int& oKind) override {
    if (QorZebSupportPlaneTestSwitches::GetPlaneKind.ShouldFail()) return E_FAIL;
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    QorUnicodeString text;
    // A missing attribute gives E_FAIL and leaves oKind untouched.
    if (!feature || !feature->GetAttribute("PlaneKind", text)) return E_FAIL;
    // A plane added with kind 3 stores "3" and reads back 3; text that does not start with a
    // number reads as 0.
    oKind = std::atoi(text.ConvertToChar());
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorZebSheetMetalSupportPlaneExt, TypeOfClass_StatelessExtension, QorIVynSheetMetalSupportPlane,
                    "VynSheetMetalSupportPlane")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynSheetMetalSupportPlane, QorZebSheetMetalSupportPlaneExt)

namespace {
// The returned pointer is not counted, so oHold must live as long as it is used. It is null when
// the root answers no manager or one of another class.
QorZebSupportPlaneManagerExt* ManagerOf(QorBaseUnknown* iRoot, QorIZebSupportPlaneManager_var& oHold) {
  oHold = QorIZebSupportPlaneManager_var(iRoot);
  return dynamic_cast<QorZebSupportPlaneManagerExt*>(oHold.Get());
}
}  // namespace

QorIZebSupportPlane_var QorZebSupportPlanes::AddSheetMetalSupportPlane(QorBaseUnknown* iRoot, int iKind) {
  QorIZebSupportPlaneManager_var hold;
  QorZebSupportPlaneManagerExt* manager = ManagerOf(iRoot, hold);
  if (!manager) return nullptr;
  // The temporary string lives until MakePlane returns, which keeps the character pointer valid
  // for the call. The AddSupportPlane switch is not consulted on this path.
  return manager->MakePlane("VynSheetMetalSupportPlane", std::to_string(iKind).c_str());
}

QorBaseUnknown_var QorZebSupportPlanes::CurrentSupportPlaneOf(QorBaseUnknown* iRoot) {
  QorIZebSupportPlaneManager_var hold;
  QorZebSupportPlaneManagerExt* manager = ManagerOf(iRoot, hold);
  // An empty handle stands both for a root without this manager and for one with no current plane.
  return manager ? manager->Current() : QorBaseUnknown_var();
}
