// The BVK supplemental geometry of the stand-in (a BVK object of its own late type): its factory, the
// interfaces only it answers, and the member features that carry a BVK object.
#include "QorZebBvkSupplementalGeometry.h"

#include "QorFeatObject.h"
#include "QorIZebBvkObject.h"
#include "QorIZebBvkSupplementalGeometryObject.h"
#include "QorIZebBvkSupplementalGeometryProvider.h"
#include "QorIZebSupplementalGeometry.h"
#include "QorOMRecorder.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkTestSwitches.h"

// Makes supplemental geometries out of the shared QorZebBvkObject and gives them two interfaces
// that the other kinds lack: one that marks them and one that adds BVK objects to them. Name,
// representation and streaming come from the extensions registered for this late type elsewhere.
// Member features are the second half: they are ordinary features in a container whose extension
// makes a BVK object at the first request, unless an attribute on the feature says it has none.
#define QOR_ZEB_BVK_SG_IID(n)                                                            \
  {                                                                                      \
    0x8A4B5300u + (n), 0x4256, 0x5347, { 0x91, 0x2E, 0x04, 0x53, 0x47, 0x00, 0x01, (n) } \
  }
// The first group starts at 0x8A4B5300, so the numbers may start at 0x01 again without meeting the
// IIDs of the other BVK interfaces.
#define QOR_ZEB_BVK_SG_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_BVK_SG_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_ZEB_BVK_SG_INTERFACE(QorIZebBvkSupplementalGeometry, 0x01)
QOR_ZEB_BVK_SG_INTERFACE(QorIZebBvkObject, 0x02)
QOR_ZEB_BVK_SG_INTERFACE(QorIZebBvkSupplementalGeometryObject, 0x03)
QOR_ZEB_BVK_SG_INTERFACE(QorIZebBvkSupplementalGeometryProvider, 0x04)
QOR_ZEB_BVK_SG_INTERFACE(QorIZebSupplementalGeometry, 0x05)

QorFailureSwitch QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry(
    "QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry");
QorFailureSwitch QorZebBvkSupplementalGeometryTestSwitches::AddBvkObject("QorIZebBvkObject::AddBvkObject");

// Separate from QorZebBvkTestSwitches::ResetAll, which does not touch these switches; a test that
// leaves one armed has to call this as well.
void QorZebBvkSupplementalGeometryTestSwitches::ResetAll() {
  CreateZebBvkSupplementalGeometry.Reset();
  AddBvkObject.Reset();
}

QorIZebBvkSupplementalGeometry_var QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry() {
  if (QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry.ShouldFail())
    return QorIZebBvkSupplementalGeometry_var();
  // The handle asks for QorIZebBvkSupplementalGeometry, which the registration below ties to this
  // late type string; the two must agree or the result is empty.
  return QorIZebBvkSupplementalGeometry_var(QorZebBvkObject::Create("QorZebBvkSupplementalGeometry"));
}

// ---- its interfaces ------------------------------------------------------------------------------

namespace {
/// The supplemental geometry of an extension's component; null when it is none.
QorZebBvkObject* Geometry(const QorBaseUnknown* iExtension) { return QorZebBvkObject::Of(iExtension->GetImpl()); }
}  // namespace

// Adds no methods. It exists so that an object of this late type answers the interface, which the
// factory needs to return its handle.
class QorZebBvkSGExt : public QorIZebBvkSupplementalGeometry {
  QOR_DECLARE_CLASS(QorZebBvkSGExt)
};
QOR_IMPLEMENT_CLASS(QorZebBvkSGExt, TypeOfClass_StatelessExtension, QorIZebBvkSupplementalGeometry,
                    "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkSupplementalGeometry, QorZebBvkSGExt)

class QorZebBvkSGObjectExt : public QorIZebBvkObject {
  QOR_DECLARE_CLASS(QorZebBvkSGObjectExt)
 public:
  // Arguments come before the switch and the switch before the change, so a failed call leaves the
  // held objects as they were.
  HRESULT AddBvkObject(QorBaseUnknown* iBvkObject) override {
    QorZebBvkObject* g = Geometry(this);
    if (!g) return E_UNEXPECTED;
    if (!iBvkObject) return E_INVALIDARG;
    if (QorZebBvkSupplementalGeometryTestSwitches::AddBvkObject.ShouldFail()) return E_FAIL;
    g->AddBvkObjectValue(iBvkObject);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorZebBvkSGObjectExt, TypeOfClass_StatelessExtension, QorIZebBvkObject,
                    "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkObject, QorZebBvkSGObjectExt)

// ---- member features with a BVK object -----------------------------------------------------------

namespace {
// The registration of QorZebSGMemberExt repeats this text as a literal; both have to change
// together, or new members lose the interface.
constexpr char kMemberLateType[] = "QorZebSupplementalGeometryMember";
constexpr char kYields[] = "YieldsBvkObject";
}  // namespace

class QorZebSGMemberExt : public QorIZebBvkSupplementalGeometryObject {
  QOR_DECLARE_CLASS(QorZebSGMemberExt)
 public:
  QorBaseUnknown_var GetBvkObject() override {
    QorFeatObject* member = QorFeatObject::Of(GetImpl());
    QorUnicodeString yields;
    // Only the value "no" suppresses the object; a missing attribute means yes. It is read at each
    // call, before m_object, so setting it later also hides an object already made.
    if (!member || (member->GetAttribute(kYields, yields) && yields == "no")) return QorBaseUnknown_var();
    if (!m_object) {
      m_object = QorZebBvkObject::Create("QorZebBvkObject");
      // Named directly on the object, because the plain late type does not answer the interface
      // that has SetName.
      if (QorZebBvkObject* o = QorZebBvkObject::Of(m_object))
        o->SetNameValue(QorUnicodeString(QorOMRecorder::Label(GetImpl())));
    }
    return m_object;
  }

 private:
  QorBaseUnknown_var m_object;
};
QOR_IMPLEMENT_CLASS(QorZebSGMemberExt, TypeOfClass_DataExtension, QorIZebBvkSupplementalGeometryObject,
                    "QorZebSupplementalGeometryMember")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkSupplementalGeometryObject, QorZebSGMemberExt)

QorBaseUnknown_var QorZebBvkSupplementalGeometryTestHooks::AddMember(QorBaseUnknown* iFeatContainer,
                                                                     bool iYieldsObject) {
  QorFeatObject* container = QorFeatObject::Of(iFeatContainer);
  if (!container || !container->IsContainer()) return QorBaseUnknown_var();
  QorBaseUnknown_var member = QorFeatObject::CreateFeature(kMemberLateType, "SupplementalGeometryMember");
  QorFeatObject* feature = QorFeatObject::Of(member);
  // On failure the local handle lets go of the new feature, so the caller gets nothing to clean
  // up.
  if (!feature || FAILED(container->AddMember(member))) return QorBaseUnknown_var();
  // Written just for the negative case, since GetBvkObject takes a missing attribute as yes.
  if (!iYieldsObject) feature->SetAttribute(kYields, QorUnicodeString("no"));
  return member;
}
