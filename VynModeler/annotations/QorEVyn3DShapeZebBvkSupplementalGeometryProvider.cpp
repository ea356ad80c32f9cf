#include "annotations/QorEVyn3DShapeZebBvkSupplementalGeometryProvider.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPrtContainer.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkObject.h"
#include "QorIZebBvkSupplementalGeometryObject.h"
#include "QorRep.h"
#include "QorZebBvkSupplementalGeometry.h"
#include "QorZebFeatPropertiesServices.h"
#include "QorZebModelerProtectedServices.h"

QOR_IMPLEMENT_CLASS(QorEVyn3DShapeZebBvkSupplementalGeometryProvider, TypeOfClass_DataExtension,
                    QorIZebBvkSupplementalGeometryProvider, "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIZebBvkSupplementalGeometryProvider, QorEVyn3DShapeZebBvkSupplementalGeometryProvider)

namespace {
/// Releases the shape's representation when the scope ends, whatever road the creation took.
class QorVynBvkRepRelease {
 public:
  /// Armed only when the build took the viewpoint: one held by another build is left alone.
  QorVynBvkRepRelease(QorEVyn3DShapeZebBvkSupplementalGeometryProvider& iProvider, bool iArmed)
      : m_provider(iProvider), m_armed(iArmed) {}
  ~QorVynBvkRepRelease() {
    if (m_armed) m_provider.ReleaseBvkRep();
  }
  QorVynBvkRepRelease(const QorVynBvkRepRelease&) = delete;
  QorVynBvkRepRelease& operator=(const QorVynBvkRepRelease&) = delete;
  /// The release ran on the road of success; its result is the creation's to judge.
  HRESULT ReleaseNow() {
    m_armed = false;
    return m_provider.ReleaseBvkRep();
  }

 private:
  QorEVyn3DShapeZebBvkSupplementalGeometryProvider& m_provider;
  bool m_armed;
};
}  // namespace

QorEVyn3DShapeZebBvkSupplementalGeometryProvider::QorEVyn3DShapeZebBvkSupplementalGeometryProvider() = default;

QorEVyn3DShapeZebBvkSupplementalGeometryProvider::~QorEVyn3DShapeZebBvkSupplementalGeometryProvider() = default;

QorRep* QorEVyn3DShapeZebBvkSupplementalGeometryProvider::BuildBvkRep() { return m_viewpoint.Build(GetImpl()); }

HRESULT QorEVyn3DShapeZebBvkSupplementalGeometryProvider::ReleaseBvkRep() {
  if (m_viewpoint.Get()) m_viewpoint.Release();
  return S_OK;
}

Qor3DViewpoint* QorEVyn3DShapeZebBvkSupplementalGeometryProvider::GetViewpoint() const { return m_viewpoint.Get(); }

QorIZebBvkSupplementalGeometry_var
QorEVyn3DShapeZebBvkSupplementalGeometryProvider::CreateZebBvkSupplementalGeometry() {
  QorIZebBvkSupplementalGeometry_var geometry =
      QorZebBvkSupplementalGeometryServices::CreateZebBvkSupplementalGeometry();
  if (VYN_NULL(geometry, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();
  QorIZebBvkKSRObject_var ksr(geometry);
  if (VYN_NULL(ksr, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();

  QorIVynCoreFeatContAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();
  QorIContainer_var container = access->GetFeatContainer();
  QorIPrtContainer_var partContainer(container);
  if (VYN_NULL(partContainer, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();
  QorBaseUnknown_var root = partContainer->GetRootFeature();
  if (VYN_NULL(root, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();

  QorUnicodeString name;
  if (VYN_FAILED_HR(QorZebFeatPropertiesServices::GetFeatureUUID(root, name), ""))
    return QorIZebBvkSupplementalGeometry_var();
  if (VYN_FAILED_HR(ksr->SetName(name), "")) return QorIZebBvkSupplementalGeometry_var();

  const bool heldBefore = m_viewpoint.Get() != nullptr;
  QorRep* rep = BuildBvkRep();
  // A viewpoint this build took is released on every road from here on.
  QorVynBvkRepRelease release(*this, !heldBefore);
  if (VYN_NULL(rep, "")) return QorIZebBvkSupplementalGeometry_var();
  ksr->SetGraphicRep(rep);

  QorIZebBvkObject_var holder(geometry);
  if (VYN_NULL(holder, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();
  QorListValQorBaseUnknown_var members;
  QorZebModelerProtectedServices::ListFeatContComponents(container, QorIZebBvkSupplementalGeometryObject::ClassName(),
                                                         members);
  for (const QorBaseUnknown_var& member : members) {
    QorIZebBvkSupplementalGeometryObject_var object(member);
    if (!object) continue;
    QorBaseUnknown_var bvkObject = object->GetBvkObject();
    if (VYN_NULL(bvkObject, "NULL handler")) return QorIZebBvkSupplementalGeometry_var();
    holder->AddBvkObject(bvkObject);
  }

  if (VYN_FAILED_HR(release.ReleaseNow(), "")) return QorIZebBvkSupplementalGeometry_var();
  return geometry;
}
