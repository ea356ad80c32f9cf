// The BVK supplemental geometry of the stand-in, its factory, its interfaces, and the member
// features that carry a BVK object.
#include "QorZebBvkSupplementalGeometry.h"

#include "QorFeatObject.h"
#include "QorIByteStream.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkObject.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkSupplementalGeometryObject.h"
#include "QorIZebBvkSupplementalGeometryProvider.h"
#include "QorIZebSupplementalGeometry.h"
#include "QorOMRecorder.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkTestSwitches.h"

#include <atomic>

#define QOR_ZEB_BVK_SG_IID(n)                                                            \
  {                                                                                      \
    0x8A4B5300u + (n), 0x4256, 0x5347, { 0x91, 0x2E, 0x04, 0x53, 0x47, 0x00, 0x01, (n) } \
  }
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

void QorZebBvkSupplementalGeometryTestSwitches::ResetAll() {
  CreateZebBvkSupplementalGeometry.Reset();
  AddBvkObject.Reset();
}

// ---- the object --------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorZebBvkSupplementalGeometry, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorZebBvkSupplementalGeometry::QorZebBvkSupplementalGeometry() = default;
QorZebBvkSupplementalGeometry::~QorZebBvkSupplementalGeometry() = default;

QorZebBvkSupplementalGeometry* QorZebBvkSupplementalGeometry::Of(QorBaseUnknown* iObject) {
  QorBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  if (!impl || impl->GetMetaObject() != MetaObject()) return nullptr;
  return static_cast<QorZebBvkSupplementalGeometry*>(impl);
}

std::string QorZebBvkSupplementalGeometry::Record() const {
  std::string record = "BVK SupplementalGeometry name=\"" + m_name.str() + "\" rep=" + (m_rep ? "yes" : "no") +
                       " objects=" + std::to_string(m_objects.Size()) + "\n";
  for (const QorBaseUnknown_var& object : m_objects) {
    QorZebBvkObject* bvk = QorZebBvkObject::Of(object);
    record += "  object " + (bvk ? bvk->Name().str() : QorOMRecorder::Label(object)) + "\n";
  }
  return record;
}

HRESULT QorZebBvkSupplementalGeometry::StreamTo(QorBaseUnknown* iOutput) {
  QorIByteStream_var output(iOutput);
  if (!output) return E_INVALIDARG;
  if (QorZebBvkTestSwitches::StreamInto.ShouldFail()) return E_FAIL;
  const std::string record = Record();
  HRESULT hr = output->Write(record.data(), static_cast<int>(record.size()));
  if (SUCCEEDED(hr)) ++m_streamCount;
  return hr;
}

QorIZebBvkSupplementalGeometry_var QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry() {
  static std::atomic<int> s_rank{0};
  if (QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry.ShouldFail())
    return QorIZebBvkSupplementalGeometry_var();
  QorBaseUnknown* object = QorZebBvkSupplementalGeometry::CreateItself();
  if (!object) return QorIZebBvkSupplementalGeometry_var();
  QorBaseUnknown_var handle(object);
  object->Release();
  QorOMRuntime::SetLateType(handle, "QorZebBvkSupplementalGeometry");
  QorOMRecorder::SetLabel(handle, "BvkSupplementalGeometry." + std::to_string(++s_rank));
  return QorIZebBvkSupplementalGeometry_var(handle);
}

// ---- its interfaces ------------------------------------------------------------------------------

namespace {
QorZebBvkSupplementalGeometry* Geometry(const QorBaseUnknown* iExtension) {
  return QorZebBvkSupplementalGeometry::Of(iExtension->GetImpl());
}
}  // namespace

class QorZebBvkSGExt : public QorIZebBvkSupplementalGeometry {
  QOR_DECLARE_CLASS(QorZebBvkSGExt)
};
QOR_IMPLEMENT_CLASS(QorZebBvkSGExt, TypeOfClass_StatelessExtension, QorIZebBvkSupplementalGeometry,
                    "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkSupplementalGeometry, QorZebBvkSGExt)

class QorZebBvkSGKSRObjectExt : public QorIZebBvkKSRObject {
  QOR_DECLARE_CLASS(QorZebBvkSGKSRObjectExt)
 public:
  HRESULT SetGraphicRep(QorBaseUnknown* iRep) override {
    QorZebBvkSupplementalGeometry* g = Geometry(this);
    if (!g) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetGraphicRep.ShouldFail()) return E_FAIL;
    g->SetGraphicRepValue(iRep);
    return S_OK;
  }
  HRESULT SetName(const QorUnicodeString& iName) override {
    QorZebBvkSupplementalGeometry* g = Geometry(this);
    if (!g) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetName.ShouldFail()) return E_FAIL;
    g->SetNameValue(iName);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorZebBvkSGKSRObjectExt, TypeOfClass_StatelessExtension, QorIZebBvkKSRObject,
                    "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkKSRObject, QorZebBvkSGKSRObjectExt)

class QorZebBvkSGObjectExt : public QorIZebBvkObject {
  QOR_DECLARE_CLASS(QorZebBvkSGObjectExt)
 public:
  HRESULT AddBvkObject(QorBaseUnknown* iBvkObject) override {
    QorZebBvkSupplementalGeometry* g = Geometry(this);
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

class QorZebBvkSGStreamExt : public QorIZebBvkStream {
  QOR_DECLARE_CLASS(QorZebBvkSGStreamExt)
 public:
  HRESULT StreamInto(QorIByteStream* iOutput) override {
    QorZebBvkSupplementalGeometry* g = Geometry(this);
    if (!g) return E_UNEXPECTED;
    return g->StreamTo(iOutput);
  }
};
QOR_IMPLEMENT_CLASS(QorZebBvkSGStreamExt, TypeOfClass_StatelessExtension, QorIZebBvkStream,
                    "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkStream, QorZebBvkSGStreamExt)

// ---- member features with a BVK object -----------------------------------------------------------

namespace {
constexpr char kMemberLateType[] = "QorZebSupplementalGeometryMember";
constexpr char kYields[] = "YieldsBvkObject";
}  // namespace

class QorZebSGMemberExt : public QorIZebBvkSupplementalGeometryObject {
  QOR_DECLARE_CLASS(QorZebSGMemberExt)
 public:
  QorBaseUnknown_var GetBvkObject() override {
    QorFeatObject* member = QorFeatObject::Of(GetImpl());
    QorUnicodeString yields;
    if (!member || (member->GetAttribute(kYields, yields) && yields == "no")) return QorBaseUnknown_var();
    if (!m_object) {
      m_object = QorZebBvkObject::Create("QorZebBvkObject");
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
  if (!feature || FAILED(container->AddMember(member))) return QorBaseUnknown_var();
  if (!iYieldsObject) feature->SetAttribute(kYields, QorUnicodeString("no"));
  return member;
}
