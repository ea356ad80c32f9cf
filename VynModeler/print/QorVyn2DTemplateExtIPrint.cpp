/*
 * Answers the print interfaces for four kinds of 2D template and builds the image that gets
 * printed. The printable side gives a fixed area, one image of index 1 and a name read from the
 * template's alias, and both GetImage overloads end in a new QorVyn2DTemplatePrintImage. That
 * image does its work in Build, called from the constructor: it prepares a 2D support, attaches
 * the template to one viewpoint, then shows its print representation in a second one. Build may
 * stop at several steps, so the destructor tests its members before it undoes them.
 */
#include "print/QorVyn2DTemplateExtIPrint.h"

#include "Qor2DRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIAlias.h"
#include "QorIZebPrintArea.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPathElement.h"
#include "QorPrintScene.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "print/QorVynStrokeFontPrintRatio.h"

QOR_IMPLEMENT_CLASS(QorVyn2DTemplateExtIPrint, TypeOfClass_DataExtension, QorZebPrintableAdapter,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
VYN_REGISTER_TIE(QorIPrintableDrafting, QorVyn2DTemplateExtIPrint)
VYN_REGISTER_TIE(QorIPrintables, QorVyn2DTemplateExtIPrint)
VYN_REGISTER_TIE(QorIPrintable, QorVyn2DTemplateExtIPrint)
VYN_REGISTER_TIE(QorIPrintDraftingInformations, QorVyn2DTemplateExtIPrint)
VYN_REGISTER_TIE(QorIZebPrintArea, QorVyn2DTemplateExtIPrint)

namespace {

/// The area every template prints on: (0, 0) to (208, 208).
HRESULT GiveTemplateArea(double* oXMin, double* oYMin, double* oXMax, double* oYMax) {
  // The four pointers are tested before the first write, so a caller never gets a half-filled
  // area.
  if (!oXMin || !oYMin || !oXMax || !oYMax) {
    VYN_FAILED_POINTER("");
    return E_UNEXPECTED;
  }
  *oXMin = 0.0;
  *oYMin = 0.0;
  *oXMax = 208.0;
  *oYMax = 208.0;
  return S_OK;
}

}  // namespace

QorVyn2DTemplateExtIPrint::QorVyn2DTemplateExtIPrint() = default;
QorVyn2DTemplateExtIPrint::~QorVyn2DTemplateExtIPrint() = default;

HRESULT QorVyn2DTemplateExtIPrint::GetImageTitle(QorUnicodeString& oTitle) {
  oTitle = "Title";
  return S_OK;
}

HRESULT QorVyn2DTemplateExtIPrint::GetImageName(QorUnicodeString& oName) {
  // The handle stays null when the template does not implement QorIAlias, and oName is then left
  // as it was.
  QorIAlias_var alias(GetImpl());
  if (VYN_NULL(alias, "NULL handler")) return E_UNEXPECTED;
  oName = alias->GetAlias();
  return S_OK;
}

QorPrintImage* QorVyn2DTemplateExtIPrint::GetImage() {
  auto* image = new QorVyn2DTemplatePrintImage(QorBaseUnknown_var(GetImpl()));
  if (VYN_NULL(image, "")) return nullptr;
  QorUnicodeString description;
  // A missing description does not prevent printing: the image is returned without one.
  if (SUCCEEDED(GetImageDescription(description))) image->SetDescription(description);
  QorUnicodeString title;
  if (SUCCEEDED(GetImageTitle(title))) image->SetTitle(title);
  return image;
}

HRESULT QorVyn2DTemplateExtIPrint::GetImageArea(double* oXMin, double* oYMin, double* oXMax, double* oYMax) {
  return GiveTemplateArea(oXMin, oYMin, oXMax, oYMax);
}

QorPrintImage* QorVyn2DTemplateExtIPrint::GetImage(int iIndex, void*) {
  // Indices start at 1, in line with the count of 1 from GetImageCount; index 0 or 2 gives null.
  if (iIndex != 1) {
    VYN_FAILED_BOOL("");
    return nullptr;
  }
  QorPrintImage* image = GetImage();
  VYN_NULL(image, "");
  return image;
}

HRESULT QorVyn2DTemplateExtIPrint::GetImageCount(int& oCount) {
  oCount = 1;
  return S_OK;
}

HRESULT QorVyn2DTemplateExtIPrint::GetImageName(int, QorUnicodeString& oName) {
  // Any failure code of the overload without index comes back as E_UNEXPECTED.
  if (VYN_FAILED_HR(GetImageName(oName), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVyn2DTemplateExtIPrint::GetPreviewImageCount(int& oCount) { return GetImageCount(oCount); }

HRESULT QorVyn2DTemplateExtIPrint::GetDraftingKind(int& oKind) {
  oKind = 0;
  return S_OK;
}

HRESULT QorVyn2DTemplateExtIPrint::GetStrokeFontPrintRatio(double& oRatio) {
  return QorVynGetStrokeFontPrintRatio(GetImpl(), oRatio);
}

HRESULT QorVyn2DTemplateExtIPrint::GetPrintArea(double* ioArea) {
  // A null array is passed on as four null pointers, so the shared helper logs the check and no
  // address is formed from a null pointer. Otherwise ioArea receives xmin, ymin, xmax, ymax in
  // that order: 0, 0, 208, 208.
  if (!ioArea) return GiveTemplateArea(nullptr, nullptr, nullptr, nullptr);
  return GiveTemplateArea(&ioArea[0], &ioArea[1], &ioArea[2], &ioArea[3]);
}

HRESULT QorVyn2DTemplateExtIPrint::GetPrintAreaActivation(bool* oActive) {
  if (VYN_NULL(oActive, "")) return E_UNEXPECTED;
  *oActive = true;
  return S_OK;
}

// A constructor has no return code, so a failure in Build shows only in the log and in the members
// left null.
QorVyn2DTemplatePrintImage::QorVyn2DTemplatePrintImage(const QorBaseUnknown_var& iTemplate) { Build(iTemplate); }

void QorVyn2DTemplatePrintImage::Build(const QorBaseUnknown_var& iTemplate) {
  m_support = new QorSupport(0, 0, nullptr);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init2DSupport(iTemplate, m_support, 2, 11, 10),
                    "Template print: no 2D support")) {
    return;
  }
  // Created only after the support is initialised, so a null m_printViewpoint later tells the
  // destructor that this first step failed.
  m_printViewpoint = new Qor2DViewpoint;
  m_support->AddViewpoint(m_printViewpoint, 1);
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "Template print: no visu manager")) return;
  // The template is attached to this separate viewpoint, which is never added to the support; the
  // printed content reaches m_printViewpoint through the container below.
  m_attachViewpoint = new Qor2DViewpoint;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);
  // The path is a plain pointer used only during Build, so each return from here until its final
  // delete has to free it.
  auto* path = new QorPathElement;
  path->AddChildElement(iTemplate);
  const HRESULT attached = manager->AttachTo(path, m_attachViewpoint, interfaces, nullptr, 0, 0, 0, 0, 0);
  if (VYN_FAILED_HR(attached, "Template print: template not attached")) {
    delete path;
    return;
  }
  QorIZebPrintGeoVisu_var visu(iTemplate);
  if (VYN_NULL(visu, "NULL handler")) {
    delete path;
    return;
  }
  // The representation is requested after the attachment has succeeded, and through the print
  // interface, not QorI2DGeoVisu.
  QorRep* rep = visu->GiveRep();
  if (VYN_NULL(rep, "Template print: no print representation")) {
    delete path;
    return;
  }
  m_container = Qor2DBagRep::CreateRep();
  if (VYN_NULL(m_container, "Template print: no container")) {
    delete path;
    return;
  }
  // The representation goes into a container of the image's own, so the destructor can take that
  // container out of the viewpoint and destroy it.
  m_container->AddChild(rep);
  m_printViewpoint->AddRep(m_container);
  visu = QorIZebPrintGeoVisu_var();
  delete path;  // the attachment stays until the image goes
  // The layout mode is set before the support image is made from this support.
  m_support->Set2DLayoutPrintMode(QorSupport::kLayoutPrint2DSupport);
  m_supportImage = new QorPrintSupportImage(m_support, m_printViewpoint, 11);
  if (VYN_NULL(m_supportImage, "Template print: no support image")) return;
  if (FAILED(AddImage(m_supportImage, 0.0f, 0.0f, 1.0f, 0, 0))) {
    // The image was not taken into the composition, so it is deleted here; the null pointer keeps
    // the destructor from releasing it a second time.
    delete m_supportImage;
    m_supportImage = nullptr;
    VYN_FAILED_BOOL("Template print: support image not added");
  }
}

QorVyn2DTemplatePrintImage::~QorVyn2DTemplatePrintImage() {
  if (!m_printViewpoint) VYN_FAILED_POINTER("Print image was left incomplete");
  // The support image was built on the support and the print viewpoint, so it goes before either
  // of them.
  if (m_supportImage) ReleaseImage(m_supportImage);
  m_supportImage = nullptr;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) VYN_FAILED_POINTER("");
  // The support must drop the viewpoint while both still exist; they are deleted further down.
  if (m_support && m_printViewpoint) m_support->RemoveViewpoint(m_printViewpoint);
  if (m_container) {
    // The container leaves the viewpoint before it is destroyed, so the viewpoint keeps no pointer
    // to a dead representation.
    if (m_printViewpoint) m_printViewpoint->RemoveRep(m_container);
    m_container->Destroy();
    m_container = nullptr;
  }
  if (m_attachViewpoint) {
    // Detaching comes before the delete because the manager was given this viewpoint's address in
    // AttachTo.
    if (manager) manager->DetachFrom(m_attachViewpoint, 0);
    delete m_attachViewpoint;
  }
  if (m_printViewpoint) {
    if (manager) manager->DetachFrom(m_printViewpoint, 0);
    delete m_printViewpoint;
  }
  delete m_support;
}
