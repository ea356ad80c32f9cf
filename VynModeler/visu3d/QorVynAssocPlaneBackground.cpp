#include "visu3d/QorVynAssocPlaneBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "visu2d/QorEZebLayoutViewBackground.h"
#include "visu3d/QorEAnnotationSet3DGeoVisu.h"
#include "visu3d/QorVynSectionToolsBox.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorFilterModifications.h"
#include "QorFrmEditor.h"
#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIModelEvents.h"
#include "QorIPLMComponent.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynDressUpManager.h"
#include "QorIVynLayout.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynViewInstance.h"
#include "QorIWxnBckgndVisuGet.h"
#include "QorIWxnClipping.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZeb3DClippingPrivate.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorIZebLayoutViewBackground.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebTolvarOwner.h"
#include "QorIZebVersion.h"
#include "QorMathConstants.h"
#include "QorMathPlane.h"
#include "QorModify.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorRepIdentificators.h"
#include "QorRepPath.h"
#include "QorRootOccurrenceMgr.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"
#include "QorVisFilter.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionResult.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorWxnClippingToolbox.h"
#include "QorZeb3DClippingPrivateToolbox.h"
#include "QorZebFilterToolbox.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebModifyClipping.h"
#include "QorZebModifyMatrix.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebTolerances.h"
#include "QorZebVisuEventsToolbox.h"
#include "QorZebVisuToolbox.h"

#include <cmath>
#include <memory>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAssocPlaneBackground, TypeOfClass_Implementation, QorExtIVisu, "QorNull")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIVynViewVisuBackground, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneListener, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIVynView3DPositionListener, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIWxnViewVisuFilterListener, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIWxnVisuFilterAccessListener, QorVynAssocPlaneBackground)
VYN_REGISTER_TIE(QorIRyxFrameMiniBoxProvider, QorVynAssocPlaneBackground)

static QorVynSetting s_oldMBDFiltering("QOR_VYN_OLD_MBD_FILTERING");
static QorVynSetting s_forceLoadWos("QOR_FORCELOADWOS");

namespace {
constexpr int kNoteView = 20;

void AppendOnce(QorListValQorBaseUnknown_var& ioList, const QorBaseUnknown_var& iObject) {
  if (!iObject) return;
  for (const QorBaseUnknown_var& known : ioList)
    if (known && known->IsEqual(iObject)) return;
  ioList.Append(iObject);
}

/// The object as a QorBaseUnknown handle of its component.
QorBaseUnknown_var ComponentOf(QorBaseUnknown* iObject) {
  return iObject ? QorBaseUnknown_var(iObject->GetImpl()) : QorBaseUnknown_var();
}
}  // namespace

QorVynAssocPlaneBackground::QorVynAssocPlaneBackground(const QorIVynViewAssocPlane3DBackgroundContext_var& iContext)
    : m_walk(std::make_unique<QorVynVisuFilterWalk>(QorVynVisuFilterWalk::Options{true, false})), m_context(iContext) {
  Initialize();
}

QorVynAssocPlaneBackground::~QorVynAssocPlaneBackground() {
  Reset();
  m_context = QorIVynViewAssocPlane3DBackgroundContext_var();
  m_rootOccurrence = QorBaseUnknown_var();
}

// ---- component ------------------------------------------------------------------------------------

void QorVynAssocPlaneBackground::Initialize() {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return;
  if (QorBaseUnknown_var editor = QorFrmEditor::GetCurrentEditor())
    m_backgroundEditor = QorIVynBackgroundEditor_var(editor);
  m_filterStrategy = QorIWxnFilterStrategy_var(m_context);
  if (VYN_NULL(m_filterStrategy, "NULL handler")) return;
  QorIAdpPLMIdentificator_var id;
  if (VYN_FAILED_HR(priv->GetViewPositionReferenceId(id), "")) return;
  QorBaseUnknown_var component = QorZebPLMComponentsToolbox::FindInSession(id);
  if (!component) component = QorZebPLMComponentsToolbox::FindOrOpenInVisuMode(m_openedComponents, id);
  if (VYN_NULL(component, "NULL handler")) return;
  QorIPLMNavReference_var reference(component);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorRootOccurrenceMgr manager;
  QorListValQorBaseUnknown_var occurrences;
  manager.GetRootOccList(reference, 1, occurrences);
  QorBaseUnknown_var occurrence;
  if (occurrences.Size() == 0) {
    QorIPLMNavOccurrence_var made;
    manager.CreateAndUnfold(reference, made, nullptr);
    occurrence = QorBaseUnknown_var(made);
  } else {
    occurrence = occurrences[1];
  }
  if (VYN_NULL(QorIPLMNavOccurrence_var(occurrence), "NULL handler")) return;
  m_rootOccurrence = occurrence;
}

void QorVynAssocPlaneBackground::ReleaseFilter(Qor3DFilterBagRep* iBag, QorVisFilter*& ioFilter) {
  if (!ioFilter) return;
  if (iBag) iBag->RemoveFilter(ioFilter);
  ioFilter->Release();
  ioFilter = nullptr;
}

void QorVynAssocPlaneBackground::ReleaseAnnotationFilter(Qor3DFilterBagRep* iBag, QorVisAnnotation*& ioFilter) {
  QorVisFilter* filter = ioFilter;
  ReleaseFilter(iBag, filter);
  ioFilter = nullptr;
}

void QorVynAssocPlaneBackground::Reset() {
  m_openedComponents.RemoveAll();
  m_rootBag = nullptr;
  m_placementBag = nullptr;
  m_computationRep = nullptr;
  m_filterBag = nullptr;
  m_contentBag = nullptr;
  m_supportPlaneBag = nullptr;
  m_supplementalGeometryBag = nullptr;
  m_sectionRep = nullptr;
  m_backgroundEditor = QorIVynBackgroundEditor_var();
  m_filterStrategy = QorIWxnFilterStrategy_var();
  // The bags are forgotten above: the filters only leave them with their last holder.
  ReleaseFilter(nullptr, m_sectionFilter);
  ReleaseFilter(nullptr, m_boxClippingFilter);
  ReleaseFilter(nullptr, m_clipping2DFilter);
  ReleaseAnnotationFilter(nullptr, m_tolvarFilter);
  ReleaseFilter(nullptr, m_clippingVolumeFilter);
  for (QorVisAnnotation*& filter : m_annotationFilters) ReleaseAnnotationFilter(nullptr, filter);
  m_walk->DeleteStore();
  if (m_cell) m_cell->Release();
  m_cell = nullptr;
  if (m_sectionResult) m_sectionResult->Release();
  m_sectionResult = nullptr;
  m_built = false;
}

HRESULT QorVynAssocPlaneBackground::ActivateInternal(bool iConnectListeners) {
  if (VYN_NULL(m_context, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  if (m_backgroundEditor) {
    auto path = std::make_unique<QorPathElement>();
    path->AddChildElement(this);
    if (VYN_FAILED_HR(m_backgroundEditor->ActivateBackground(path.get()), "")) return E_UNEXPECTED;
  }
  if (iConnectListeners) priv->ConnectListeners();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::DeactivateInternal(bool iDisconnectListeners) {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return E_UNEXPECTED;
  if (iDisconnectListeners) priv->DisconnectListeners();
  if (m_backgroundEditor) {
    auto path = std::make_unique<QorPathElement>();
    path->AddChildElement(this);
    if (VYN_FAILED_HR(m_backgroundEditor->DeactivateBackground(path.get()), "")) return E_UNEXPECTED;
  }
  QorIRyxFrameMiniBoxController_var controller(m_context);
  if (VYN_NULL(controller, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(controller->RemoveMiniBoxProvider(ComponentOf(this)), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::Activate() {
  return VYN_FAILED_HR(ActivateInternal(true), "") ? E_UNEXPECTED : S_OK;
}

HRESULT QorVynAssocPlaneBackground::Deactivate() {
  return VYN_FAILED_HR(DeactivateInternal(true), "") ? E_UNEXPECTED : S_OK;
}

HRESULT QorVynAssocPlaneBackground::Hide() {
  if (!m_shown) return S_FALSE;
  m_shown = false;
  if (QorRep* rep = GetRep()) rep->SetShowMode(1);
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::Show() {
  if (m_shown) return S_FALSE;
  m_shown = true;
  if (QorRep* rep = GetRep()) rep->SetShowMode(0);
  return S_OK;
}

QorBaseUnknown_var QorVynAssocPlaneBackground::GetInstantiatedView() {
  QorIVynViewInstance_var instance(m_context);
  if (!instance) return QorBaseUnknown_var();
  QorBaseUnknown_var view(instance->GetView());
  VYN_NULL(view, "NULL handler");
  return view;
}

QorVisAnnotation* QorVynAssocPlaneBackground::GetAnnotationFilter(int iIndex) const {
  return iIndex >= 1 && iIndex <= 3 ? m_annotationFilters[iIndex - 1] : nullptr;
}

// ---- representation -------------------------------------------------------------------------------

bool QorVynAssocPlaneBackground::MakeCell() {
  if (!m_cell && m_rootOccurrence)
    m_cell = QorWxnBgndEmbeddedCell::Create(m_rootOccurrence->GetImpl(), QorWxnBgndEmbeddedCell::ContextBag);
  return m_cell != nullptr;
}

void QorVynAssocPlaneBackground::ListenTo(QorBaseUnknown* iObject) {
  if (!iObject) return;
  for (const QorBaseUnknown_WR& known : m_listenedTo)
    if (known.Get().Get() == iObject->GetImpl()) return;
  QorIModelEvents_var events(GetImpl());
  if (!events) return;
  events->ConnectTo(iObject);
  m_listenedTo.emplace_back(iObject->GetImpl());
}

QorRep* QorVynAssocPlaneBackground::BuildRep() {
  m_built = false;
  if (VYN_NULL(m_context, "NULL handler")) return nullptr;
  // A representation that was not released is not built twice (its filters and the product's loan
  // would be lost).
  if (VYN_FALSE(!m_annotationFilters[0] && !m_tolvarFilter && !m_rootBag, "")) return nullptr;

  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  if (VYN_NULL(root, "NULL handler")) return nullptr;
  m_rootBag = root;
  m_placementBag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(m_placementBag, "NULL handler")) return root;
  root->AddChild(m_placementBag);
  m_placementBag->Release();  // the root holds it

  QorIVynCapture_var capture(GetInstantiatedView());
  m_computationRep = QorRyxFMB3DBagRep2DRepMBComputation::CreateRep(static_cast<bool>(capture));
  if (VYN_NULL(m_computationRep, "NULL handler")) return root;
  m_placementBag->AddChild(m_computationRep);
  m_computationRep->Release();

  m_contentBag = QorRyxFMB3DBagRep::CreateRep();
  if (VYN_NULL(m_contentBag, "NULL handler")) return root;
  m_computationRep->AddChild(m_contentBag);
  m_contentBag->Release();
  m_filterBag = m_contentBag;

  m_computationRep->_scale = static_cast<float>(QorZebTolerances(QorBaseUnknown_var(m_context)).GetScale());
  const int viewType = capture ? static_cast<int>(capture->GetViewType()) : 1;

  if (VYN_NULL(m_rootOccurrence, "NULL handler")) return root;
  // Without a cell there is no product to show: the build ends here, after the log.
  if (VYN_NULL(MakeCell() ? m_cell : nullptr, "NULL handler")) return root;
  auto* context = dynamic_cast<Qor3DBagRep*>(m_cell->AddRefContextRep());
  if (VYN_NULL(context, "NULL handler")) return root;
  if (viewType != kNoteView) m_contentBag->AddChild(context);

  m_supplementalGeometryBag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(m_supplementalGeometryBag, "NULL handler")) return root;
  m_contentBag->AddChild(m_supplementalGeometryBag);
  m_supplementalGeometryBag->Release();
  if (VYN_FAILED_HR(AddSupplementalGeometries(m_supplementalGeometryBag), "")) return root;

  m_supportPlaneBag = QorRyxFMB3DBagRep::CreateRep();
  if (VYN_NULL(m_supportPlaneBag, "NULL handler")) return root;
  m_computationRep->AddChild(m_supportPlaneBag);
  m_supportPlaneBag->Release();
  if (VYN_FAILED_HR(AddSupportPlanes(m_supportPlaneBag), "")) return root;

  UpdatePlacement();
  Update3DPosition();
  UpdateVisuFilters();
  UpdateTolvarFilter();
  m_built = true;

  QorIRyxFrameMiniBoxController_var controller(m_context);
  if (!VYN_NULL(controller, "NULL handler")) VYN_FAILED_HR(controller->AddMiniBoxProvider(ComponentOf(this)), "");
  return root;
}

void QorVynAssocPlaneBackground::SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation,
                                              bool iInvert) {
  if (VYN_NULL(iBag, "NULL handler")) return;
  QorMathTransformation matrix = iTransformation;
  if (iInvert) {
    QorMathTransformation inverse;
    if (VYN_FAILED_HR(iTransformation.ComputeInverse(inverse), "")) return;
    matrix = inverse;
  }
  double coefficients[12] = {};
  if (VYN_FAILED_HR(matrix.GetCoefficients(coefficients), "")) return;
  QorMathTransformation placed;
  placed.SetCoefficients(coefficients);
  iBag->SetMatrix(placed);
}

void QorVynAssocPlaneBackground::UpdatePlacement() {
  if (VYN_NULL(m_context, "NULL handler") || VYN_NULL(m_rootBag, "NULL handler")) return;
  QorMathTransformation makeupMatrix;
  if (QorIVynViewAssocPlane3DBackgroundContextPriv_var priv{m_context}) {
    const QorVynMakeup makeup = priv->GetViewInstanceMakeup();
    // The make-up speaks degrees: converted once, so the background turns as the 2D placement.
    const double a = makeup.angle * QorDegToRad;
    const double s = makeup.scale;
    const double coefficients[12] = {
        s * std::cos(a), s * std::sin(a), 0.0, -s * std::sin(a), s * std::cos(a), 0.0, 0.0, 0.0, s,
        makeup.x,        makeup.y,        0.0};
    makeupMatrix.SetCoefficients(coefficients);
  }
  SetBagMatrix(m_rootBag, makeupMatrix, false);
}

void QorVynAssocPlaneBackground::Update3DPosition() {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler") || VYN_NULL(m_placementBag, "NULL handler") ||
      VYN_NULL(m_contentBag, "NULL handler"))
    return;
  if (VYN_FAILED_HR(priv->GetView3DMatrix(m_view3DMatrix), "")) return;
  SetBagMatrix(m_placementBag, m_view3DMatrix, true);
  UpdateSectionAndClipping(m_contentBag);
  UpdateClippingVolume(m_contentBag);
  UpdateBoxClipping(m_contentBag);
  UpdateBreakout(m_contentBag);
}

bool QorVynAssocPlaneBackground::UpdateSectionAndClipping(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DClipping_var clipping3D(m_context);
  QorIWxnClipping_var clipping2D(m_context);
  if (VYN_NULL(clipping3D, "NULL handler") || VYN_NULL(clipping2D, "NULL handler")) return false;
  // The 2D clipping's state, each read preset to 1; only the first answer decides below.
  unsigned char active = 1, available = 1, cappingAvailable = 1;
  if (VYN_FAILED_HR(clipping2D->IsClippingActive(&active), "")) return false;
  if (VYN_FAILED_HR(clipping2D->IsClippingAvailable(available), "")) return false;
  if (VYN_FAILED_HR(clipping2D->IsCappingAvailable(cappingAvailable), "")) return false;
  const QorMathPlane plane = m_view3DMatrix.ApplyToPlane(QorMathOIJ);

  ReleaseFilter(iBag, m_sectionFilter);
  ReleaseFilter(iBag, m_clipping2DFilter);
  if (m_sectionRep && GetRep()) {
    // The section rep is lent by its maker: it only leaves the tree.
    if (m_computationRep) m_computationRep->RemoveChild(m_sectionRep);
  }
  m_sectionRep = nullptr;

  QorIZeb3DBoxClipping_var box(m_context);
  if (VYN_NULL(box, "NULL handler")) return false;
  if (!box->GetBoxActivation()) {
    QorIVynCaptureSection_var captureSection(GetInstantiatedView());
    const bool sectioning = GetSectioningSetting() > 0 && captureSection;
    QorVisFilter* filter = nullptr;
    QorVynSectionToolsBox::CreateSectionFilter(1, QorBaseUnknown_var(m_context), active == 0 ? 1 : 0,
                                               sectioning ? 1 : 0, filter);
    m_sectionFilter = filter;
    if (m_sectionFilter) iBag->AddFilter(m_sectionFilter);
    if (sectioning) {
      const QorBaseUnknown_var dressUp = RetrieveCaptureSectionDressUp(QorBaseUnknown_var(captureSection));
      QorIVynDressUpManager_var manager(dressUp);
      if (dressUp && QorIVynSectionDressUp_var(dressUp) && manager) {
        manager->SetDressedRep(iBag);
        if (QorI3DGeoVisu_var visu{dressUp}) m_sectionRep = visu->GetRep();
      } else if (!dressUp) {
        if (m_sectionResult) m_sectionResult->Release();
        m_sectionResult = new QorVynSectionResult;
        auto* bag = dynamic_cast<Qor3DBagRep*>(iBag);
        if (QorVynSectionToolsBox::ComputeSectionResult(QorBaseUnknown_var(captureSection), bag, m_sectionResult) == 0)
          m_sectionRep = m_sectionResult->GetCappingRep();
      }
      if (m_sectionRep && m_computationRep) m_computationRep->AddChild(m_sectionRep);
    }
  }
  m_clipping2DFilter = QorWxnClippingToolbox::CreateClippingVisFilter(QorBaseUnknown_var(clipping2D), plane, 1);
  if (m_clipping2DFilter) iBag->AddFilter(m_clipping2DFilter);
  return true;
}

bool QorVynAssocPlaneBackground::UpdateClippingVolume(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DClipping_var clipping(m_context);
  if (!clipping) return true;
  if (VYN_NULL(QorIZeb3DClippingPrivate_var(m_context), "NULL handler")) return false;
  if (!clipping->GetActivation()) {
    ReleaseFilter(iBag, m_clippingVolumeFilter);
    return true;
  }
  bool made = false, changed = false;
  QorVisClippingVolumeFilter* filter = QorZeb3DClippingPrivateToolbox::CreateVisClippingVolumeFilter(
      iBag, QorBaseUnknown_var(clipping), m_clippingVolumeFilter, made, changed);
  if (filter) {
    if (m_clippingVolumeFilter) m_clippingVolumeFilter->Release();
    m_clippingVolumeFilter = filter;
    filter->SetSupportedViewpointsType(1);
    iBag->AddFilter(filter);
  }
  if (VYN_NULL(m_clippingVolumeFilter, "NULL handler") || VYN_NULL(filter, "NULL handler")) return true;
  filter->SetClippingDirectionMode(clipping->GetClipINorOUT() ? 1 : 0);
  VYN_FALSE(QorZeb3DClippingPrivateToolbox::IsVolumeResultUpToDate(QorBaseUnknown_var(clipping)), "");
  return true;
}

bool QorVynAssocPlaneBackground::UpdateBoxClipping(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZeb3DBoxClipping_var box(m_context);
  if (VYN_NULL(box, "NULL handler")) return false;
  if (!box->HasBoxObject()) return true;
  if (!box->GetBoxActivation()) {
    ReleaseFilter(iBag, m_boxClippingFilter);
    return true;
  }
  QorVisFilter* filter = QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
      iBag, QorBaseUnknown_var(box), m_boxClippingFilter, nullptr, m_view3DMatrix, QorBaseUnknown_var(m_context), 0, 0);
  if (m_boxClippingFilter) m_boxClippingFilter->Release();
  m_boxClippingFilter = filter;
  return true;
}

bool QorVynAssocPlaneBackground::UpdateBreakout(Qor3DFilterBagRep* iBag) {
  if (VYN_NULL(iBag, "NULL handler")) return false;
  QorIZebBreakoutClippingManager_var manager(m_context);
  if (VYN_NULL(manager, "NULL handler")) return true;
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return false;
  QorVisFilter* filter = QorZeb3DClippingPrivateToolbox::CreateBreakoutClipping(
      iBag, m_clippingVolumeFilter, QorBaseUnknown_var(), QorBaseUnknown_var(manager), QorMathTransformation(),
      QorBaseUnknown_var(QorIRyxViewPositioning_var(priv)));
  if (m_clippingVolumeFilter) m_clippingVolumeFilter->Release();
  m_clippingVolumeFilter = filter;
  if (filter) iBag->AddFilter(filter);
  return true;
}

HRESULT QorVynAssocPlaneBackground::AddSupplementalGeometries(Qor3DBagRep* iBag) {
  if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  if (!m_cell && m_rootOccurrence) MakeCell();
  QorListValQorBaseUnknown_var geometries;
  if (VYN_FAILED_HR(ListSupplementalGeometries(geometries), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : geometries) {
    if (VYN_NULL(QorIVynPLMInstance_var(element), "NULL handler")) return E_UNEXPECTED;
    QorI3DGeoVisu_var visu(element);
    if (!visu || !m_cell) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(m_cell->AddSupplementalGeometry(visu, rep), "")) return E_UNEXPECTED;
    if (iBag && rep) iBag->AddChild(rep);
    ListenTo(element);
  }
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::AddSupportPlanes(Qor3DBagRep* iBag) {
  if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  if (!m_cell && m_rootOccurrence) MakeCell();
  QorListValQorBaseUnknown_var planes;
  if (VYN_FAILED_HR(ListSupportPlanes(planes), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : planes) {
    QorI3DGeoVisu_var visu(element);
    if (!visu || !m_cell) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(m_cell->AddSupportPlane(visu, rep), "")) return E_UNEXPECTED;
    if (iBag && rep) iBag->AddChild(rep);
    ListenTo(element);
  }
  return S_OK;
}

namespace {
/// The views container of a background's context: the reference of an instance, else the context.
QorIVynViewsContainer_var ContainerOf(const QorBaseUnknown_var& iContext) {
  if (QorIVynPLMInstance_var instance{iContext}) return QorIVynViewsContainer_var(instance->GetReference());
  return QorIVynViewsContainer_var(iContext);
}
}  // namespace

HRESULT QorVynAssocPlaneBackground::ListSupplementalGeometries(QorListValQorBaseUnknown_var& oList) {
  oList.RemoveAll();
  QorIVynViewsContainer_var container = ContainerOf(QorBaseUnknown_var(m_context));
  if (!container) {
    // A background is no container of supplemental geometry: the list stays empty.
    if (QorIVynSupplementalGeometriesContainer_var own{GetImpl()}) oList = own->ListSupplementalGeometryInstances();
    return S_OK;
  }
  QorListValQorBaseUnknown_var found;
  const QorListValQorBaseUnknown_var instances = container->GetViewInstances();
  QorIVynSupplementalGeometriesContainer_var geometries(m_context);
  if (VYN_NULL(geometries, "NULL handler")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& geometry : geometries->ListSupplementalGeometryInstances())
    AppendOnce(found, geometry);
  for (const QorBaseUnknown_var& instance : instances) {
    QorIVynPLMInstance_var plm(instance);
    if (VYN_NULL(plm, "NULL handler")) continue;
    QorIVynPLMReference_var reference(plm->GetReference());
    if (VYN_NULL(reference, "NULL handler")) continue;
    QorIVynSupplementalGeometriesContainer_var viewGeometries(reference);
    if (VYN_NULL(viewGeometries, "NULL handler")) continue;
    for (const QorBaseUnknown_var& geometry : viewGeometries->ListSupplementalGeometryInstances())
      AppendOnce(found, geometry);
  }
  oList = found;
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::ListSupportPlanes(QorListValQorBaseUnknown_var& oList) {
  oList.RemoveAll();
  QorIVynViewsContainer_var container = ContainerOf(QorBaseUnknown_var(m_context));
  if (!container) return S_OK;
  QorIZebVersion_var version(container);
  if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
  int value = 0;
  if (VYN_FAILED_HR(version->GetVersion(value), "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var found;
  if (value < 2 || s_oldMBDFiltering.IsOn()) {
    for (const QorBaseUnknown_var& instance : container->GetViewInstances()) {
      if (!QorI3DGeoVisu_var(instance)) continue;
      if (VYN_NULL(QorIVynPLMInstance_var(instance), "NULL handler")) return E_UNEXPECTED;
      AppendOnce(found, instance);
    }
  } else {
    QorIVynDisplayedSupportPlaneSet_var displayed(container);
    if (VYN_NULL(displayed, "NULL handler")) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& plane : displayed->ListDisplayedSupportPlanes()) {
      if (VYN_NULL(QorIZebSupportPlane_var(plane), "NULL handler")) continue;
      AppendOnce(found, plane);
    }
  }
  oList = found;
  return S_OK;
}

void QorVynAssocPlaneBackground::UpdateTolvarFilter() {
  QorIZebTolvarOwner_var owner(m_context);
  if (!owner) return;
  if (VYN_NULL(m_filterStrategy, "NULL handler")) return;
  if (s_forceLoadWos.IsOn()) owner->LoadTolvarDescriptor(1);
  QorBaseUnknown_var described;
  owner->GetTolvarDescriptor(described);
  PLMIOmbVirtualObjectDescriptor_var descriptor(described);
  if (!descriptor) return;
  QorBaseUnknown_var rootComponent;
  if (VYN_FAILED_HR(descriptor->GetRootComponent(rootComponent), "")) return;
  QorIPLMComponent_var root(rootComponent);
  if (VYN_NULL(root, "NULL handler")) return;
  auto path = std::make_unique<QorPathElement>();
  path->AddChildElement(root->GetImpl());
  QorListValQorBaseUnknown_var intermediates;
  if (VYN_FAILED_HR(descriptor->ListIntermediateComponents(intermediates), "")) return;
  for (const QorBaseUnknown_var& component : intermediates) {
    if (VYN_NULL(component, "NULL handler")) continue;
    path->AddChildElement(component);
  }
  QorBaseUnknown_var leaf;
  if (SUCCEEDED(descriptor->GetLeafComponent(leaf)) && leaf) path->AddChildElement(leaf);
  QorBaseUnknown_var target;
  descriptor->GetTargetObject(IID_QorBaseUnknown, target);
  if (VYN_NULL(target, "NULL handler")) return;
  path->AddChildElement(target);

  if (VYN_NULL(m_filterBag, "NULL handler")) return;
  ReleaseAnnotationFilter(m_filterBag, m_tolvarFilter);
  if (VYN_NULL(m_cell, "NULL handler")) return;
  QorVisAnnotationStrategy* strategy = m_cell->GetFilterStrategy();
  QorVisAnnotation::Create(m_tolvarFilter, strategy, 0);
  if (strategy) strategy->Release();
  if (VYN_NULL(m_tolvarFilter, "NULL handler")) return;
  m_filterBag->AddFilter(m_tolvarFilter);

  // The descriptor's components already form the path of components the filter takes.
  std::unique_ptr<QorPathElement> filterPath(path->Clone());
  if (VYN_NULL(filterPath, "NULL handler")) return;
  bool onSupportPlane = false;
  m_walk->SetRootOccurrence(m_rootOccurrence);
  m_walk->ResolveFilterPath(*filterPath, onSupportPlane);
  QorZebFilterToolbox::AddPathToVisFilter(m_tolvarFilter, filterPath.get(), 1, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
}

void QorVynAssocPlaneBackground::UnreferenceRep() {
  if (m_cell && m_cell->ReleaseContextRep() == 0) {
    m_cell->Release();
    m_cell = nullptr;
  }
  m_filterBag = nullptr;
  m_contentBag = nullptr;
  m_rootBag = nullptr;
  m_placementBag = nullptr;
  m_computationRep = nullptr;
  m_supportPlaneBag = nullptr;
  m_supplementalGeometryBag = nullptr;
  m_sectionRep = nullptr;
  ReleaseFilter(nullptr, m_sectionFilter);
  ReleaseFilter(nullptr, m_clipping2DFilter);
  ReleaseAnnotationFilter(nullptr, m_tolvarFilter);
  ReleaseAnnotationFilter(nullptr, m_annotationFilters[0]);
  ReleaseFilter(nullptr, m_boxClippingFilter);
  ReleaseFilter(nullptr, m_clippingVolumeFilter);
  m_built = false;
  QorExtIVisu::UnreferenceRep();
}

// ---- frame mini-box -------------------------------------------------------------------------------

bool QorVynAssocPlaneBackground::IsMiniBoxValid(Qor2DBoundingBox* ioBox, float iScale) {
  if (!ioBox || ioBox->IsEmpty()) return false;
  const double x1 = ioBox->GetXMin(), x2 = ioBox->GetXMax(), y1 = ioBox->GetYMin(), y2 = ioBox->GetYMax();
  const auto diagonal = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
  const auto tolerance = static_cast<float>(QorZebTolerances(static_cast<double>(iScale)).GetTolerance(1));
  if (!(diagonal > tolerance)) return false;
  *ioBox = Qor2DBoundingBox(x1, y1, x2, y2);
  return true;
}

Qor2DBoundingBox* QorVynAssocPlaneBackground::GetFrameMiniBox() {
  if (!m_contentBag || !m_built || !m_computationRep) return nullptr;
  Qor2DBoundingBox* box = m_computationRep->GetFrameMiniBox();
  if (!box) return nullptr;
  if (IsMiniBoxValid(box, m_computationRep->_scale)) return box;
  delete box;
  return nullptr;
}

Qor2DBoundingBox* QorVynAssocPlaneBackground::GetFrameMiniBoxInMatrix(const QorMathTransformation& iMatrix) {
  if (!m_computationRep) return nullptr;
  Qor2DBoundingBox* box = m_computationRep->GetFrameMiniBox(iMatrix);
  if (!box) return nullptr;
  if (IsMiniBoxValid(box, m_computationRep->_scale)) return box;
  delete box;
  return nullptr;
}

void QorVynAssocPlaneBackground::InvalidateMiniBox() {
  if (m_computationRep) m_computationRep->InvalidateMiniBox();
}

// ---- notifications --------------------------------------------------------------------------------

int QorVynAssocPlaneBackground::ModifyRep(const QorNotification& iNotification) {
  bool handled = true;
  if (iNotification.IsAKindOf("QorZebModifyMatrix")) {
    UpdatePlacement();
  } else if (iNotification.IsAKindOf("QorZebModifyMatrix3D")) {
    Update3DPosition();
  } else if (iNotification.IsAKindOf("QorWxnModifyClipping")) {
    if (UpdateSectionAndClipping(m_contentBag)) InvalidateMiniBox();
  } else if (iNotification.IsAKindOf("QorZebModify3DClipping")) {
    UpdateSectionAndClipping(m_contentBag);
    UpdateClippingVolume(m_contentBag);
    UpdateBoxClipping(m_contentBag);
    UpdateBreakout(m_contentBag);
    InvalidateMiniBox();
  } else if (iNotification.IsAKindOf("QorModifyFilterChanged")) {
    // The added, removed and changed objects of a filter are kinds of it.
    UpdateVisuFilters();
    InvalidateMiniBox();
  } else {
    handled = false;
  }
  if (iNotification.IsAKindOf("QorDbiModifyAddChild")) {
    const QorBaseUnknown_var& child = static_cast<const QorDbiModifyAddChild&>(iNotification).GetChild();
    if (VYN_NULL(child, "NULL handler")) return 1;
    if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return 1;
    ListenTo(child);
    if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(child, m_computationRep, false), "")) return 1;
  }
  return handled ? 1 : QorExtIVisu::ModifyRep(iNotification);
}

HRESULT QorVynAssocPlaneBackground::OnContextPathChanged(const QorPathElement&) { return S_OK; }
HRESULT QorVynAssocPlaneBackground::OnCutModeChanged(unsigned char) { return S_OK; }
HRESULT QorVynAssocPlaneBackground::OnSelectionModeChanged(unsigned char) { return S_OK; }

HRESULT QorVynAssocPlaneBackground::OnHideShowModeChanged(unsigned char iHidden) {
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  if (iHidden != 0)
    Hide();
  else
    Show();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionAboutToChange() { return S_OK; }

HRESULT QorVynAssocPlaneBackground::On3DPositionModified() {
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  QorZebModifyMatrix3D modification(GetImpl());
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return S_OK;
  events->Dispatch(modification);
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionDisconnected() {
  DeactivateInternal(false);
  Reset();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionReconnected() {
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  Initialize();
  ActivateInternal(false);
  return S_OK;
}

void QorVynAssocPlaneBackground::DispatchFilterChanged(const QorNotification& iNotification) {
  QorZebVisuEventsToolbox::DispatchNotification(GetImpl(), iNotification);
}

void QorVynAssocPlaneBackground::OnVisuFilterChanging(QorBaseUnknown*, QorBaseUnknown*) {}

void QorVynAssocPlaneBackground::OnVisuFilterAttached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  access->AddListener(GetImpl());
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), access));
}

void QorVynAssocPlaneBackground::OnVisuFilterDetached(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  access->RemoveListener(GetImpl());
}

void QorVynAssocPlaneBackground::OnVisuFilterCleared(QorBaseUnknown*, QorBaseUnknown*) {
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), QorIWxnVisuFilterAccess_var()));
}

void QorVynAssocPlaneBackground::OnVisuFilterModified(QorBaseUnknown*, QorBaseUnknown* iFilter) {
  OnFilterChanged(iFilter);
}

void QorVynAssocPlaneBackground::OnFilterChanged(QorBaseUnknown* iFilter) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterChanged(GetImpl(), access));
}

void QorVynAssocPlaneBackground::OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectAdded(GetImpl(), access, object));
}

void QorVynAssocPlaneBackground::OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectRemoved(GetImpl(), access, object));
}

void QorVynAssocPlaneBackground::OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject,
                                                                 int iFilterType, unsigned char iFlag) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorBaseUnknown_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return;
  DispatchFilterChanged(QorModifyFilterObjectPropertiesChanged(GetImpl(), access, object, iFilterType, iFlag));
}

// ---- visualisation filters ------------------------------------------------------------------------

QorBaseUnknown_var QorVynAssocPlaneBackground::GetViewVisuFilter() {
  QorIWxnViewVisuFilter_var filter(m_context);
  if (VYN_NULL(filter, "NULL handler")) return QorBaseUnknown_var();
  return QorVynVisuFilterOf(filter.Get());
}

namespace {
/// Puts the walked paths into the background's annotation filters: support-plane paths into the
/// third filter when their flag4 is set, else the second, with their components and value; product
/// paths into the first, without them.
class BackgroundFilterSink : public QorVynVisuFilterWalk::Sink {
 public:
  explicit BackgroundFilterSink(const QorVynAssocPlaneBackground& iBackground) : m_background(iBackground) {}
  void AddPath(QorPathElement* iPath, const QorVynVisuFilterRecord& iRecord, bool iOnSupportPlane,
               int iExtra) override {
    const QorVynVisuFilterRecord none;
    const QorVynVisuFilterRecord& ints = iOnSupportPlane ? iRecord : none;
    QorVisAnnotation* filter = m_background.GetAnnotationFilter(!iOnSupportPlane ? 1 : iRecord.flag4 ? 3 : 2);
    QorZebFilterToolbox::AddPathToVisFilter(filter, iPath, iRecord.flag0, iRecord.flag1, iRecord.flag2, iExtra, 0,
                                            ints.component1, ints.component2, ints.component3, ints.componentsSet,
                                            ints.value, ints.valueSet);
  }

 private:
  const QorVynAssocPlaneBackground& m_background;
};
}  // namespace

void QorVynAssocPlaneBackground::UpdateVisuFilters() {
  if (VYN_NULL(m_filterBag, "NULL handler") || VYN_NULL(m_contentBag, "NULL handler")) return;
  ReleaseAnnotationFilter(m_filterBag, m_annotationFilters[0]);
  ReleaseAnnotationFilter(m_supportPlaneBag, m_annotationFilters[1]);
  ReleaseAnnotationFilter(m_supportPlaneBag, m_annotationFilters[2]);
  m_walk->DeleteStore();
  QorIWxnVisuFilterAccess_var access(GetViewVisuFilter());
  if (!access) return;
  m_walk->SetFilterStrategy(QorBaseUnknown_var(m_filterStrategy));
  m_walk->SetRootOccurrence(m_rootOccurrence);
  BackgroundFilterSink sink(*this);
  m_walk->ConvertVisuFilter(QorBaseUnknown_var(access), 0, sink);
  const int mode = access->GetFilterMode() != 0 ? 1 : 0;
  if (VYN_NULL(m_cell, "NULL handler")) return;
  QorVisAnnotationStrategy* strategy = m_cell->GetFilterStrategy();
  const int modes[3] = {mode, mode, 3};
  for (int i = 0; i < 3; ++i) {
    QorVisAnnotation::Create(m_annotationFilters[i], strategy, modes[i]);
    if (VYN_NULL(m_annotationFilters[i], "NULL handler")) {
      if (strategy) strategy->Release();
      return;
    }
    Qor3DFilterBagRep* bag = i == 0 ? m_filterBag : m_supportPlaneBag;
    if (bag) bag->AddFilter(m_annotationFilters[i]);
  }
  if (strategy) strategy->Release();
  m_walk->ConvertVisuFilter(QorBaseUnknown_var(access), 1, sink);
}

// ---- picking --------------------------------------------------------------------------------------

HRESULT QorVynAssocPlaneBackground::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildBackgroundRepPath(1, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildBackgroundRepPath(0, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::BuildBackgroundRepPath(int iMode, const QorPathElement& iPath,
                                                           QorRepPath& oRepPath) {
  QorRep* root = GetRep();
  if (VYN_NULL(root, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(root);
  if (VYN_NULL(m_placementBag, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(m_placementBag);
  if (VYN_NULL(m_contentBag, "NULL handler")) return E_UNEXPECTED;
  oRepPath.AddRep(m_contentBag);
  if (!m_cell) return E_FAIL;
  return m_cell->ConstructRepPath(iMode, iPath, oRepPath);
}

HRESULT QorVynAssocPlaneBackground::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  QorIWxnBckgndVisuGet_var settings(m_context);
  if (VYN_NULL(settings, "NULL handler")) return E_UNEXPECTED;
  int displayMode = 2;
  if (VYN_FAILED_HR(settings->GetBackgroundDisplayMode(displayMode), "")) return E_UNEXPECTED;
  if (displayMode == 0 || displayMode == 2 || displayMode == 4) return E_FAIL;
  if (VYN_NULL(m_cell, "NULL handler")) return E_UNEXPECTED;
  if (QorIVynCaptureInstance_var(m_context)) return DecodeCaptureInstanceGraphic(iPick, oPath);
  return m_cell->DecodeGraphic(iPick, oPath);
}

namespace {
/// The objects a pick of a capture instance's background went through, each by its role.
struct PickRoles {
  QorBaseUnknown_var layout, sheetInstance, sheet, captureInstance, capture, mbdViewInstance, mbdView, supportPlane,
      geometry, geometryInstance;
  int supportPlaneIndex = -1, supplementalIndex = -1, rootIndex = -1;
};

/// The reference an instance's navigation names through the operation, as a handle.
template <class Operation>
QorBaseUnknown_var NavReference(QorIPLMNavInstance* iInstance, Operation iOperation, HRESULT& oResult) {
  QorIPLMNavReference* reference = nullptr;
  oResult = (iInstance->*iOperation)(&reference);
  QorBaseUnknown_var held(reference);
  if (reference) reference->Release();
  return held;
}
}  // namespace

HRESULT QorVynAssocPlaneBackground::DecodeCaptureInstanceGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  if (VYN_NULL(m_cell, "NULL handler")) return E_UNEXPECTED;
  QorIVynCaptureInstance_var captureInstance(m_context);
  if (VYN_NULL(captureInstance, "NULL handler")) return E_UNEXPECTED;

  PickRoles roles;
  roles.captureInstance = QorBaseUnknown_var(captureInstance);
  const QorBaseUnknown* rootImpl = m_rootOccurrence ? m_rootOccurrence->GetImpl() : nullptr;
  const QorPickPath scanned(iPick);
  for (int i = 0; i < scanned.GetSize(); ++i) {
    QorRep* rep = scanned.GetRep(i + 1);
    if (!rep) continue;
    QorBaseUnknown_var object = QorRepIdentificators::Get(rep);
    if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
    struct Role {
      const IID& iid;
      QorBaseUnknown_var& field;
      int* index;
    };
    const Role table[] = {{IID_QorIVynLayout, roles.layout, nullptr},
                          {IID_QorIVynSheetInstance, roles.sheetInstance, nullptr},
                          {IID_QorIVynSheet, roles.sheet, nullptr},
                          {IID_QorIVynCaptureInstance, roles.captureInstance, nullptr},
                          {IID_QorIVynCapture, roles.capture, nullptr},
                          {IID_QorIMBDViewInstance, roles.mbdViewInstance, nullptr},
                          {IID_QorIMBDView, roles.mbdView, nullptr},
                          {IID_QorIZebSupportPlane, roles.supportPlane, &roles.supportPlaneIndex},
                          {IID_QorIVynSupplementalGeometry, roles.geometry, &roles.supplementalIndex},
                          {IID_QorIVynSupplementalGeometryInstance, roles.geometryInstance, nullptr}};
    for (const Role& role : table) {
      void* answer = nullptr;
      if (FAILED(object->QueryInterface(role.iid, &answer)) || !answer) continue;
      static_cast<QorBaseUnknown*>(answer)->Release();
      role.field = ComponentOf(object);
      if (role.index) *role.index = i;
    }
    if (object->GetImpl() == rootImpl) roles.rootIndex = i;
  }

  const int cut = roles.rootIndex >= 0           ? roles.rootIndex
                  : roles.supplementalIndex >= 0 ? roles.supplementalIndex + 1
                                                 : roles.supportPlaneIndex;
  QorPickPath trimmed(iPick);
  for (int i = cut - 1; i >= 0; --i) trimmed.RemoveRep(i + 1);
  trimmed.InitToTopRep();

  QorPathElement decoded;
  HRESULT result = S_OK;
  if (roles.rootIndex >= 0)
    result = m_cell->DecodeGraphic(trimmed, decoded);
  else if (cut >= 0)
    result = QorExtIVisu::DecodeGraphic(trimmed, decoded);

  if (!roles.layout && roles.sheetInstance)
    if (QorIVynSheetInstance_var sheetInstance{roles.sheetInstance})
      roles.layout = ComponentOf(sheetInstance->GetLayout());
  for (const QorBaseUnknown_var* found : {&roles.layout, &roles.sheetInstance, &roles.sheet})
    if (*found) oPath.RemoveElement(*found);

  if (!roles.capture) {
    QorIPLMNavInstance_var nav(roles.captureInstance);
    if (VYN_NULL(nav, "NULL handler")) return E_UNEXPECTED;
    HRESULT hr = S_OK;
    roles.capture =
        ComponentOf(QorIVynCapture_var(NavReference(nav, &QorIPLMNavInstance::GetInstantiatedReference, hr)));
    if (VYN_NULL(roles.capture, "NULL handler")) return E_UNEXPECTED;
  }

  if (roles.supportPlane && !roles.mbdViewInstance && !roles.mbdView) {
    QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(roles.supportPlane));
    if (VYN_NULL(representation, "NULL handler")) return E_UNEXPECTED;
    QorListPtrQorIPLMNavRepInstance repInstances;
    const HRESULT listed = representation->ListRepInstances(repInstances);
    QorBaseUnknown_var single;
    if (repInstances.Size() == 1) single = QorBaseUnknown_var(repInstances[1]);
    for (QorIPLMNavRepInstance* repInstance : repInstances)
      if (repInstance) repInstance->Release();
    if (VYN_FAILED_HR(listed, "")) return E_UNEXPECTED;
    if (VYN_NULL(single, "NULL handler")) return E_UNEXPECTED;
    QorIPLMNavRepInstance_var repInstance(single);
    if (VYN_NULL(repInstance, "NULL handler")) return E_UNEXPECTED;
    QorIPLMNavReference* father = nullptr;
    const HRESULT hr = repInstance->GetAggregatingReference(&father);
    QorBaseUnknown_var fatherHeld(father);
    if (father) father->Release();
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    roles.mbdView = ComponentOf(QorIMBDView_var(fatherHeld));
    if (VYN_NULL(roles.mbdView, "NULL handler")) return E_UNEXPECTED;
  }

  if (roles.geometryInstance && !roles.mbdViewInstance) {
    QorIPLMNavInstance_var nav(roles.geometryInstance);
    if (VYN_NULL(nav, "NULL handler")) return E_UNEXPECTED;
    HRESULT hr = S_OK;
    QorBaseUnknown_var father = NavReference(nav, &QorIPLMNavInstance::GetAggregatingReference, hr);
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    if (VYN_NULL(QorIPLMNavReference_var(father), "NULL handler")) return E_UNEXPECTED;
    // Geometry placed directly in the capture has no MBD view.
    if (!father->IsEqual(roles.capture)) roles.mbdView = ComponentOf(QorIMBDView_var(father));
  }

  if (roles.mbdView && !roles.mbdViewInstance) {
    QorIVynViewsContainer_var views(roles.capture);
    if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& instance : views->GetViewInstances()) {
      QorIPLMNavInstance_var nav(instance);
      if (VYN_NULL(nav, "NULL handler")) continue;
      HRESULT hr = S_OK;
      QorBaseUnknown_var instanced = NavReference(nav, &QorIPLMNavInstance::GetInstantiatedReference, hr);
      if (instanced && instanced->GetImpl() == roles.mbdView->GetImpl()) {
        roles.mbdViewInstance = ComponentOf(QorIMBDViewInstance_var(instance));
        break;
      }
    }
    if (VYN_NULL(roles.mbdViewInstance, "NULL handler")) return E_UNEXPECTED;
  }

  if (roles.rootIndex < 0) {
    if (roles.layout) oPath.AddChildElement(roles.layout);
    if (roles.sheetInstance) oPath.AddChildElement(roles.sheetInstance);
    oPath.AddChildElement(roles.captureInstance);
  }
  if (roles.mbdViewInstance) oPath.AddChildElement(roles.mbdViewInstance);
  if (roles.geometryInstance) oPath.AddChildElement(roles.geometryInstance);
  for (const QorBaseUnknown_var& element : decoded.GetElements())
    if (element && !element->IsAKindOf("QorVynAssocPlaneBackground")) oPath.AddChildElement(element);

  if (roles.rootIndex >= 0) {
    QorBaseUnknown* first = oPath.GetElement(1);
    auto viewPath = std::make_unique<QorPathElement>();
    if (roles.layout) viewPath->AddChildElement(roles.layout, first);
    if (roles.sheetInstance) viewPath->AddChildElement(roles.sheetInstance);
    viewPath->AddChildElement(roles.captureInstance);
    // Beside the product path: the object from which the platform reads the path of the view the
    // product was shown in.
    auto* background = new QorEZebLayoutViewBackground(viewPath.get());
    oPath.AddBrotherElement(background);
    background->Release();  // the out path holds it; it keeps its own clone of the path
  }
  return result;
}
