/*
 * Leads from a supplemental geometry to its 3D shape by two separate routes. The shape comes from
 * the stream representation of the component, the shape instance from the representation instances
 * listed under it as a PLM reference.
 */
#include "views/QorEVynSupplementalGeometry.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynReleaseEntries.h"

#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIVynCoreStreams.h"
#include "QorPLMTypes.h"

QOR_IMPLEMENT_CLASS(QorEVynSupplementalGeometry, TypeOfClass_DataExtension, QorIVynSupplementalGeometry,
                    "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(QorIVynSupplementalGeometry, QorEVynSupplementalGeometry)

QorEVynSupplementalGeometry::QorEVynSupplementalGeometry() = default;
QorEVynSupplementalGeometry::~QorEVynSupplementalGeometry() = default;

QorIVyn3DShape_var QorEVynSupplementalGeometry::Get3DShape() {
  QorIVynCoreRefWithStream_var withStream(GetImpl());
  if (VYN_NULL(withStream, "NULL handler")) return QorIVyn3DShape_var();
  // Only a missing stream interface is reported; a representation that is no 3D shape gives null
  // quietly.
  return QorIVyn3DShape_var(withStream->GetStreamRep());
}

QorIVyn3DShapeInstance_var QorEVynSupplementalGeometry::Get3DShapeInstance() {
  QorIPLMNavReference_var navigation(GetImpl());
  if (VYN_NULL(navigation, "NULL handler")) return QorIVyn3DShapeInstance_var();
  QorListPtrQorIPLMNavEntity children;
  const int filterCount = 1;
  // Limits the listing to representation instances, so the first entry needs no further sorting
  // out.
  const int filters[] = {QorPLMCoreType::RepInstance};
  HRESULT listed = navigation->ListChildren(children, filterCount, filters);
  // A failed listing is not read: what it may have put in is only given back.
  if (VYN_FAILED_HR(listed, "")) {
    VynReleaseEntries(children);
    return QorIVyn3DShapeInstance_var();
  }
  QorIPLMNavRepInstance_var repInstance;
  // The list counts from 1, so children[1] is the first entry; the size test keeps an empty list
  // from being read. The handle is taken before the entries are released below.
  if (children.Size() > 0) repInstance = QorIPLMNavRepInstance_var(children[1]);
  VynReleaseEntries(children);
  if (VYN_NULL(repInstance, "NULL handler")) return QorIVyn3DShapeInstance_var();
  return QorIVyn3DShapeInstance_var(repInstance);
}
