/*
 * Implements a face object that holds a list of geometries, and attaches two extensions to it. One
 * answers QorIBRepAccess from the face's list, the other QorILinkableObject with inherited
 * behaviour alone. The access extension keeps no copy of the list: on each call it goes back to
 * the face through QorBRepFace::Of.
 */
#include "QorBRepFace.h"

#include "QorIBRepAccess.h"
#include "QorLinkableObjectAdapter.h"

QOR_IMPLEMENT_CLASS(QorBRepFace, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBRepFace::QorBRepFace() = default;
QorBRepFace::~QorBRepFace() = default;

QorBaseUnknown_var QorBRepFace::Create(const QorListValQorBaseUnknown_var& iGeometries) {
  auto* face = static_cast<QorBRepFace*>(CreateItself());
  if (!face) return QorBaseUnknown_var();
  face->m_geometries = iGeometries;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(face));
  face->Release();  // the creation reference: the handle is now the holder
  return handle;
}

QorBRepFace* QorBRepFace::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  // An object of another class gives null, so callers have to test the result.
  return dynamic_cast<QorBRepFace*>(iObject->GetImpl());
}

/// The geometries of a face.
class QorBRepFaceAccessExt : public QorIBRepAccess {
  QOR_DECLARE_CLASS(QorBRepFaceAccessExt)
 public:
  HRESULT ListGeometries(QorListValQorBaseUnknown_var& oGeometries) override {
    // Emptied first, so a failure does not leave the caller with entries from an earlier call.
    oGeometries.RemoveAll();
    QorBRepFace* face = QorBRepFace::Of(GetImpl());
    if (!face) return E_UNEXPECTED;
    oGeometries = face->Geometries();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorBRepFaceAccessExt, TypeOfClass_StatelessExtension, QorIBRepAccess, "QorBRepFace")
QOR_PLATFORM_REGISTER_BOA(QorIBRepAccess, QorBRepFaceAccessExt)

/// A face is linkable with the platform's defaults.
class QorBRepFaceLinkableExt : public QorLinkableObjectAdapter {
  QOR_DECLARE_CLASS(QorBRepFaceLinkableExt)
};
QOR_IMPLEMENT_CLASS(QorBRepFaceLinkableExt, TypeOfClass_DataExtension, QorLinkableObjectAdapter, "QorBRepFace")
QOR_PLATFORM_REGISTER_BOA(QorILinkableObject, QorBRepFaceLinkableExt)
