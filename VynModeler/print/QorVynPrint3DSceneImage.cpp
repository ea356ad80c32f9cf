/*
 * Assembles and takes down the 3D part of a print image for derived classes; the supports and
 * viewpoints are not created here. The three helpers use those pointers without testing them, so
 * both viewpoints and the 3D support must exist before the helpers that need them are called. The
 * destructor accepts members that are still null, so a construction that stopped halfway can be
 * taken down too.
 */
#include "print/QorVynPrint3DSceneImage.h"

#include "QorI3DGeoVisu.h"
#include "QorPathElement.h"
#include "QorPrintScene.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "frame/QorVynCheck.h"

QorVynPrint3DSceneImage::~QorVynPrint3DSceneImage() {
  if (!m_viewpoint2D || !m_viewpoint3D) VYN_FAILED_POINTER("Print image was left incomplete");
  // The support image was built on the 3D support and the 2D viewpoint, so it goes before either
  // is freed.
  if (m_supportImage) ReleaseImage(m_supportImage);
  m_supportImage = nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) VYN_FAILED_POINTER("");
  for (QorSupport* support : {m_support2D, m_support3D}) {
    if (!support) continue;
    if (m_viewpoint3D) support->RemoveViewpoint(m_viewpoint3D);
    if (m_viewpoint2D) support->RemoveViewpoint(m_viewpoint2D);
  }
  // Detaching and taking the light off both need a live viewpoint, so they come before the
  // deletes.
  if (manager && m_viewpoint3D) manager->DetachFrom(m_viewpoint3D, 0);
  if (m_light) {
    if (m_viewpoint3D) m_viewpoint3D->RemoveRep(m_light);
    m_light->Destroy();
    m_light = nullptr;
  }
  delete m_viewpoint3D;
  delete m_viewpoint2D;
  delete m_support3D;
  delete m_support2D;
}

bool QorVynPrint3DSceneImage::AddLight() {
  m_light = Qor3DLightSourceRep::CreateRep(0, 0, QorMathOf, QorMathDirectionf(0.38f, 0.15f, 0.9f), 180.0f);
  if (VYN_NULL(m_light, "Print light not made")) return false;
  m_viewpoint3D->AddRep(m_light);
  return true;
}

bool QorVynPrint3DSceneImage::AttachBackground(QorVisManager& iManager, const QorBaseUnknown_var& iBackground) {
  QorListOfIID interfaces;
  interfaces.Append(IID_QorI3DGeoVisu);
  auto* path = new QorPathElement;
  path->AddChildElement(iBackground);
  const HRESULT attached = iManager.AttachTo(path, m_viewpoint3D, interfaces, nullptr, 0, 0, 0, 0, 0);
  delete path;
  return !VYN_FAILED_HR(attached, "Background not attached for print");
}

bool QorVynPrint3DSceneImage::AddSupportImage() {
  m_support3D->AddViewpoint(m_viewpoint3D, 1);
  auto* image = new QorPrintSupportImage(m_support3D, m_viewpoint2D, 11);
  if (VYN_NULL(image, "Print support image not made")) return false;
  // An image that was not added is still ours to delete; m_supportImage then stays null and the
  // destructor has nothing to release.
  if (FAILED(AddImage(image, 0.0f, 0.0f, 1.0f, 0, 0))) {
    delete image;
    VYN_FAILED_BOOL("Print support image not added");
    return false;
  }
  m_supportImage = image;
  return true;
}
