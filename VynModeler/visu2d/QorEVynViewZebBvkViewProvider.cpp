/*
 * Prepares a view for BVK export around one 2D viewpoint, held in m_viewpoint from the build to
 * the release. The build attaches the core view feature to a new viewpoint and returns its
 * representation; the fill attaches the feature again with fewer visualisations and copies capture
 * data and manager content into m_bvkView; the release detaches and deletes the viewpoint. The
 * build must come first, since the fill needs the viewpoint and a second build is refused while
 * one is held.
 */
#include "visu2d/QorEVynViewZebBvkViewProvider.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynReviewViewpoint.h"
#include "interfaces/QorIVyn3DVisu.h"

#include "QorI2DGeoVisu.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIZebBvkAnnotationsManager.h"
#include "QorIZebBvkPresentedAnnotationsManager.h"
#include "QorIZebBvkRoutesManager.h"
#include "QorIZebBvkSymbolsManager.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebBvkWxnFiltersManager.h"
#include "QorIZebPosition3D.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"

#include <memory>
#include <new>

QOR_IMPLEMENT_CLASS(QorEVynViewZebBvkViewProvider, TypeOfClass_DataExtension, QorZebBvkViewProviderAdapter,
                    "PCCMemVYNView", "PCCMemVYNSheet", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebBvkViewProvider, QorEVynViewZebBvkViewProvider)

QorEVynViewZebBvkViewProvider::QorEVynViewZebBvkViewProvider() = default;

QorEVynViewZebBvkViewProvider::~QorEVynViewZebBvkViewProvider() {
  // A viewpoint that goes is forgotten by the visualisation manager.
  delete m_viewpoint;
  m_viewpoint = nullptr;
}

namespace {
// Gives a path with the object as its single element, or null when memory runs out; the caller's
// unique_ptr frees it.
std::unique_ptr<QorPathElement> PathOn(QorBaseUnknown* iObject) {
  std::unique_ptr<QorPathElement> path(new (std::nothrow) QorPathElement);
  if (path) path->AddChildElement(iObject);
  return path;
}
}  // namespace

QorRep* QorEVynViewZebBvkViewProvider::BuildBvkViewRep() {
  if (m_viewpoint) {
    VYN_FAILED_BOOL("");
    return nullptr;
  }
  m_viewpoint = new (std::nothrow) Qor2DViewpoint;
  if (VYN_NULL(m_viewpoint, "")) return nullptr;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorIZebBvkVisu);
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);
  // On E_FAIL the viewpoint is deleted and the field cleared at once, so that the next build is
  // not refused by the test at the top.
  const HRESULT attached = QorVynAttachReviewViewpoint(m_coreFeature, m_viewpoint, interfaces);
  if (attached == E_FAIL) {
    delete m_viewpoint;
    m_viewpoint = nullptr;
  }
  if (FAILED(attached)) return nullptr;
  return QorVynGiveReviewRep(m_coreFeature, false);
}

// Wraps FillSteps so that its many early returns share one cleanup. The viewpoint is tested as
// well as the result because a failed attachment inside FillSteps has already deleted it.
HRESULT QorEVynViewZebBvkViewProvider::FillBvkView() {
  HRESULT hr = FillSteps();
  // The base releases nothing after a failed fill: a viewpoint left held would refuse every later
  // export.
  if (FAILED(hr) && m_viewpoint) DropViewpoint();
  return hr;
}

HRESULT QorEVynViewZebBvkViewProvider::FillSteps() {
  std::unique_ptr<QorPathElement> path = PathOn(m_coreFeature);
  if (VYN_NULL(path, "")) return E_UNEXPECTED;
  QorListOfIID interfaces;
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);

  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  if (VYN_NULL(m_viewpoint, "")) return E_UNEXPECTED;
  // The build attached the feature with the BVK visualisation too. That attachment has to go
  // before the viewpoint is attached again with just the print and 2D ones.
  if (VYN_FAILED_HR(manager->DetachFrom(m_viewpoint, 1), "")) return E_UNEXPECTED;
  if (FAILED(manager->AttachTo(path.get(), m_viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0))) {
    VYN_FAILED("Failed to build rep");
    // Nothing is attached at this point, so the viewpoint is deleted without a detach; clearing
    // the field keeps FillBvkView from dropping it a second time.
    delete m_viewpoint;
    m_viewpoint = nullptr;
    return E_FAIL;
  }
  path.reset();

  // The capture's plane, clipping and display options go into the BVK view before the managers
  // fill it; other kinds of view skip this step.
  if (QorIVynCapture_var(GetImpl()))
    if (FAILED(AddCaptureData())) return E_UNEXPECTED;
  return FillFromManagers();
}

// Passes on, in order, the view options, the section plane, the 3D representation, the clipping
// settings and the product display. A failure midway leaves what was already set in m_bvkView.
HRESULT QorEVynViewZebBvkViewProvider::AddCaptureData() {
  QorIVynCapture_var capture(GetImpl());
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_bvkView, "NULL handler")) return E_UNEXPECTED;
  int kind = 2;
  int viewType = capture->GetViewType();
  m_bvkView->SetViewOptions(kind, viewType);

  // The section's plane, else the plane of the capture's 3D position.
  QorMathPlane* plane = nullptr;
  // The result of GetSectionPlane is not looked at: a plane still null afterwards is what sends
  // the code to the 3D position.
  if (QorIVynCaptureSection_var section(capture); section) {
    QorListValQorBaseUnknown_var discarded;
    section->GetSectionPlane(plane, discarded);
  }
  if (!plane) {
    QorIZebPosition3D_var position(capture);
    if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
    position->GetPlane(plane);
    if (VYN_NULL(plane, "")) return E_UNEXPECTED;
  }
  // The plane received is owned here, so its value is copied and the allocation freed before the
  // BVK view gets it.
  const QorMathPlane copy = *plane;
  delete plane;
  m_bvkView->SetSectionPlane(copy);

  QorIVynCaptureSectionPriv_var sectionPriv(GetImpl());
  QorIVynCaptureClippingAccess_var clippingAccess(capture);
  if (VYN_NULL(clippingAccess, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var clippingObject;
  clippingAccess->GetClipping(clippingObject);
  QorIVynCaptureClipping_var clipping(clippingObject);
  // No clipping object at all is a normal case and leaves clipping null. An object that lacks the
  // clipping interface is an error.
  if (clippingObject && VYN_NULL(clipping, "NULL handler")) return E_UNEXPECTED;

  // The 3D object: the clipping's, else the section's.
  QorBaseUnknown_var object3D;
  // The section's profile is asked only without a clipping. A clipping that yields no 3D object
  // does not fall back to it, and a missing representation is not an error.
  if (clipping)
    clipping->GetClipping3DObject(object3D);
  else if (sectionPriv)
    sectionPriv->GetSectionProfileFeature(object3D);
  if (QorIVyn3DVisu_var visu3D(object3D); visu3D)
    if (QorRep* rep = visu3D->GetRep()) m_bvkView->SetClipping3DRep(rep);

  if (clipping) {
    ZebClippingInfo info;
    int side = 0;
    clipping->GetClippingSide(side);
    // Only side 1 gives clipOutside 0; the initial 0 and any other side give 1.
    info.clipOutside = side != 1 ? 1 : 0;
    clipping->GetClippingModes(info.profileKind, info.depthMode);
    m_bvkView->SetClippingInfo(info);
  }

  bool display = true;
  capture->GetProductDisplay(display);
  // Passed on only when the product is hidden; otherwise the BVK view keeps the setting it has.
  if (!display) m_bvkView->SetProductDisplay(display);
  return S_OK;
}

// Routes, symbols and annotations managers must exist on the core view feature, and a missing one
// ends the fill. The presented annotations and filters managers are optional, but when present
// their failure fails the fill. Presented annotations are asked of the view itself, not of its
// feature.
HRESULT QorEVynViewZebBvkViewProvider::FillFromManagers() {
  if (VYN_NULL(m_bvkView, "NULL handler")) return E_UNEXPECTED;
  // The results of the three required managers are not looked at.
  QorIZebBvkRoutesManager_var routes(m_coreFeature);
  if (VYN_NULL(routes, "NULL handler")) return E_UNEXPECTED;
  routes->FillBvkView(m_bvkView);
  QorIZebBvkSymbolsManager_var symbols(m_coreFeature);
  if (VYN_NULL(symbols, "NULL handler")) return E_UNEXPECTED;
  symbols->FillBvkView(m_bvkView);
  QorIZebBvkAnnotationsManager_var annotations(m_coreFeature);
  if (VYN_NULL(annotations, "NULL handler")) return E_UNEXPECTED;
  annotations->FillBvkView(m_bvkView);

  if (QorIZebBvkPresentedAnnotationsManager_var presented(GetImpl()); presented)
    if (VYN_FAILED_HR(presented->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  if (QorIZebBvkWxnFiltersManager_var filters(m_coreFeature); filters)
    if (VYN_FAILED_HR(filters->FillBvkView(m_bvkView), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynViewZebBvkViewProvider::ReleaseBvkViewRep() {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return S_OK;
  if (VYN_FAILED_HR(manager->DetachFrom(m_viewpoint, 1), "")) return S_OK;
  delete m_viewpoint;
  m_viewpoint = nullptr;
  return S_OK;
}

// Used after a failed fill. Unlike ReleaseBvkViewRep, it deletes the viewpoint even when the
// manager is absent or the detach fails, so that a later build finds the field empty.
HRESULT QorEVynViewZebBvkViewProvider::DropViewpoint() {
  HRESULT hr = E_UNEXPECTED;
  if (QorVisManager* manager = QorVisManager::GetVisManager()) hr = manager->DetachFrom(m_viewpoint, 1);
  delete m_viewpoint;
  m_viewpoint = nullptr;
  return hr;
}
