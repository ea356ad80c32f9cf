/*
 * Passes the question from an MBD view to its annotation set, which is asked for the same
 * interface, and returns the set's list unchanged. The plane is handed on as received, without
 * being tested here.
 */
#include "views/QorEMBDViewZebObjectsOnSupportPlane.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynAnnotationSetFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewZebObjectsOnSupportPlane, TypeOfClass_StatelessExtension, QorIZebObjectsOnSupportPlane,
                    "PCCMemMBDView")
VYN_REGISTER_BOA(QorIZebObjectsOnSupportPlane, QorEMBDViewZebObjectsOnSupportPlane)

QorEMBDViewZebObjectsOnSupportPlane::QorEMBDViewZebObjectsOnSupportPlane() = default;
QorEMBDViewZebObjectsOnSupportPlane::~QorEMBDViewZebObjectsOnSupportPlane() = default;

QorListValQorBaseUnknown_var QorEMBDViewZebObjectsOnSupportPlane::ListObjectsOnSupportPlane(
    const QorBaseUnknown_var& iPlane) {
  QorIVynAnnotationSetFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorListValQorBaseUnknown_var();
  QorIVynAnnotationSet_var annotationSet;
  // A failure code and a null set are treated alike. Callers get an empty list in both cases and
  // cannot tell it from a plane that carries no objects.
  if (FAILED(access->GetAnnotationSet(annotationSet)) || !annotationSet) return QorListValQorBaseUnknown_var();
  QorIZebObjectsOnSupportPlane_var objects(annotationSet);
  if (VYN_NULL(objects, "NULL handler")) return QorListValQorBaseUnknown_var();
  return objects->ListObjectsOnSupportPlane(iPlane);
}
