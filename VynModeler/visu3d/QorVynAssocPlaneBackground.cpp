/*
 * Shows the 3D product, supplemental geometries and support planes behind a view, placed by the
 * view's 2D make-up and its 3D position. Initialize finds the root occurrence of the product,
 * BuildRep then nests the bags and fills them through an embedded cell, and the update methods set
 * matrices, sections, clippings and filters on them. Later changes arrive as listener calls or
 * notifications, and ModifyRep turns these into the same updates. The bag pointers are borrowed
 * from the tree, while filters, cell and section result are released here, so Reset and
 * UnreferenceRep must clear both kinds.
 */
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "visu3d/QorEAnnotationSet3DGeoVisu.h"
#include "visu3d/QorVynSectionToolsBox.h"
#include "visu3d/QorVynVisuFilterWalk.h"

#include "QorFilterModifications.h"
#include "QorFrmEditor.h"
#include "QorI3DGeoVisu.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynViewInstance.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebVersion.h"
#include "QorMathConstants.h"
#include "QorModify.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorRootOccurrenceMgr.h"
#include "QorRyxFMB3DBagRep2DRepMBComputation.h"
#include "QorVisFilter.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionResult.h"
#include "QorWxnBgndEmbeddedCell.h"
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

namespace {
// For this view type BuildRep still makes the product's context representation but does not hang
// it into the content bag.
constexpr int kNoteView = 20;

// Keeps the order of first appearance and drops nulls and objects that IsEqual finds already
// listed. Adding G1, G2 and again G2 leaves G1, G2. Each call scans the whole list, so the cost
// grows with the square of its length.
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
  // The constructor cannot report a failure. When Initialize stops early the root occurrence stays
  // null, and BuildRep checks for that before it asks for the product.
  Initialize();
}

QorVynAssocPlaneBackground::~QorVynAssocPlaneBackground() {
  // Reset leaves the context and the root occurrence alone, because a reconnection needs the
  // context again. The destructor therefore clears these two itself.
  Reset();
  m_context = QorIVynViewAssocPlane3DBackgroundContext_var();
  m_rootOccurrence = QorBaseUnknown_var();
}

// ---- component ------------------------------------------------------------------------------------

void QorVynAssocPlaneBackground::Initialize() {
  // Steps run from the context to the reference, then to its root occurrence. Each check that
  // fails ends the method with what was found so far, so the editor and the strategy may be set
  // while the root occurrence is not.
  QorIVynViewAssocPlane3DBackgroundContextPriv_var priv(m_context);
  if (VYN_NULL(priv, "NULL handler")) return;
  // Having no current editor is accepted: activation and deactivation then leave out the editor's
  // part.
  if (QorBaseUnknown_var editor = QorFrmEditor::GetCurrentEditor())
    m_backgroundEditor = QorIVynBackgroundEditor_var(editor);
  m_filterStrategy = QorIWxnFilterStrategy_var(m_context);
  if (VYN_NULL(m_filterStrategy, "NULL handler")) return;
  QorIAdpPLMIdentificator_var id;
  if (VYN_FAILED_HR(priv->GetViewPositionReferenceId(id), "")) return;
  QorBaseUnknown_var component = QorZebPLMComponentsToolbox::FindInSession(id);
  // A component already in the session is used as it is; one is opened only when that search finds
  // nothing. What is opened goes with m_openedComponents, which Reset empties.
  if (!component) component = QorZebPLMComponentsToolbox::FindOrOpenInVisuMode(m_openedComponents, id);
  if (VYN_NULL(component, "NULL handler")) return;
  QorIPLMNavReference_var reference(component);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorRootOccurrenceMgr manager;
  QorListValQorBaseUnknown_var occurrences;
  manager.GetRootOccList(reference, 1, occurrences);
  QorBaseUnknown_var occurrence;
  // An occurrence that exists is reused, so the background shares it and does not add a second
  // root for the same reference. The list counts from 1, so the first entry is index 1.
  if (occurrences.Size() == 0) {
    QorIPLMNavOccurrence_var made;
    manager.CreateAndUnfold(reference, made, nullptr);
    occurrence = QorBaseUnknown_var(made);
  } else {
    occurrence = occurrences[1];
  }
  // The member is set only after the object has proved to be a navigation occurrence, so later
  // code needs to test it for null and nothing more.
  if (VYN_NULL(QorIPLMNavOccurrence_var(occurrence), "NULL handler")) return;
  m_rootOccurrence = occurrence;
}

// Takes the filter out of the bag before giving up the reference to it, then nulls the caller's
// pointer. That makes a second call on the same pointer do nothing, which Reset and UnreferenceRep
// rely on when one follows the other.
void QorVynAssocPlaneBackground::ReleaseFilter(Qor3DFilterBagRep* iBag, QorVisFilter*& ioFilter) {
  if (!ioFilter) return;
  if (iBag) iBag->RemoveFilter(ioFilter);
  ioFilter->Release();
  ioFilter = nullptr;
}

void QorVynAssocPlaneBackground::ReleaseAnnotationFilter(Qor3DFilterBagRep* iBag, QorVisAnnotation*& ioFilter) {
  // A reference to a QorVisAnnotation pointer cannot bind to a reference to a QorVisFilter
  // pointer. The release therefore works on a copy, and the caller's own pointer has to be nulled
  // separately.
  QorVisFilter* filter = ioFilter;
  ReleaseFilter(iBag, filter);
  ioFilter = nullptr;
}

void QorVynAssocPlaneBackground::Reset() {
  // The bags are only forgotten, not released, because BuildRep gave up its references once their
  // parents held them. Objects still owned here are released and nulled, so calling this twice in
  // a row does no harm.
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
  // The listeners are connected last, so a background that the editor refuses gets no
  // notifications through them. The caller passes false when the connection itself is not to be
  // touched, as after a reconnection.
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
  // Undoes the activation and also removes the mini-box provider that BuildRep registered.
  // Listeners go first, so no change is delivered through them while the editor takes the
  // background away.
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
  // S_FALSE tells the caller that nothing changed. Without a representation only the flag is
  // updated.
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
  // A context that is no view instance gives a null handle without a log, since that is an
  // expected case; an instance without a view is logged and gives null as well.
  QorIVynViewInstance_var instance(m_context);
  if (!instance) return QorBaseUnknown_var();
  QorBaseUnknown_var view(instance->GetView());
  VYN_NULL(view, "NULL handler");
  return view;
}

QorVisAnnotation* QorVynAssocPlaneBackground::GetAnnotationFilter(int iIndex) const {
  // Callers count from 1 to 3 while the array starts at 0: index 1 reads slot 0 and index 3 reads
  // slot 2. Values such as 0 or 4 give null.
  return iIndex >= 1 && iIndex <= 3 ? m_annotationFilters[iIndex - 1] : nullptr;
}

// ---- representation -------------------------------------------------------------------------------

bool QorVynAssocPlaneBackground::MakeCell() {
  // An existing cell is kept, so BuildRep and the two methods that add geometries and planes can
  // each call this in any order and share one cell. Without a root occurrence none can be made and
  // the result is false.
  if (!m_cell && m_rootOccurrence)
    m_cell = QorWxnBgndEmbeddedCell::Create(m_rootOccurrence->GetImpl(), QorWxnBgndEmbeddedCell::ContextBag);
  return m_cell != nullptr;
}

void QorVynAssocPlaneBackground::ListenTo(QorBaseUnknown* iObject) {
  if (!iObject) return;
  // The comparison uses the component behind the handle, so two interfaces of one object count as
  // the same. Rebuilding the representation comes here again for objects already known, and this
  // loop keeps them from being connected twice.
  for (const QorBaseUnknown_WR& known : m_listenedTo)
    if (known.Get().Get() == iObject->GetImpl()) return;
  QorIModelEvents_var events(GetImpl());
  if (!events) return;
  events->ConnectTo(iObject);
  m_listenedTo.emplace_back(iObject->GetImpl());
}

QorRep* QorVynAssocPlaneBackground::BuildRep() {
  // Nests root, placement bag and computation representation; below the last sit the content bag,
  // with product and supplemental geometry, and beside it the support planes. After a failed step
  // the part built so far is returned, but m_built stays false, so GetFrameMiniBox gives no box
  // for it.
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

  // The capture decides two things: the flag given to the computation representation and the view
  // type. A view that is no capture, or a context without a view, counts as type 1.
  QorIVynCapture_var capture(GetInstantiatedView());
  m_computationRep = QorRyxFMB3DBagRep2DRepMBComputation::CreateRep(static_cast<bool>(capture));
  if (VYN_NULL(m_computationRep, "NULL handler")) return root;
  m_placementBag->AddChild(m_computationRep);
  m_computationRep->Release();

  m_contentBag = QorRyxFMB3DBagRep::CreateRep();
  if (VYN_NULL(m_contentBag, "NULL handler")) return root;
  m_computationRep->AddChild(m_contentBag);
  m_contentBag->Release();
  // This is a second pointer to the content bag and not a bag of its own, so it must be cleared
  // together with m_contentBag and needs no release.
  m_filterBag = m_contentBag;

  // The scale is kept on the computation representation because the mini-box methods read it back
  // to work out the smallest box they accept.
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

  // The support planes hang beside the content bag, not inside it, so the sections and clippings
  // that Update3DPosition applies to the content bag are not set on their bag.
  m_supportPlaneBag = QorRyxFMB3DBagRep::CreateRep();
  if (VYN_NULL(m_supportPlaneBag, "NULL handler")) return root;
  m_computationRep->AddChild(m_supportPlaneBag);
  m_supportPlaneBag->Release();
  if (VYN_FAILED_HR(AddSupportPlanes(m_supportPlaneBag), "")) return root;

  // The updates come after the tree is complete, since they return early when the bag they work on
  // is null. m_built is set after them, so it stands for a tree that is both filled and placed.
  UpdatePlacement();
  Update3DPosition();
  UpdateVisuFilters();
  UpdateTolvarFilter();
  m_built = true;

  // The provider is registered after m_built is set, because a box asked for earlier would come
  // back null. A missing controller or a failed registration is logged but does not cost the
  // representation.
  QorIRyxFrameMiniBoxController_var controller(m_context);
  if (!VYN_NULL(controller, "NULL handler")) VYN_FAILED_HR(controller->AddMiniBoxProvider(ComponentOf(this)), "");
  return root;
}

void QorVynAssocPlaneBackground::SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation,
                                              bool iInvert) {
  // If the inverse or the coefficients cannot be had, the method returns before SetMatrix, so the
  // bag keeps the matrix it had.
  if (VYN_NULL(iBag, "NULL handler")) return;
  QorMathTransformation matrix = iTransformation;
  if (iInvert) {
    QorMathTransformation inverse;
    if (VYN_FAILED_HR(iTransformation.ComputeInverse(inverse), "")) return;
    matrix = inverse;
  }
  // The twelve values are the three axes, three numbers each, followed by the translation.
  double coefficients[12] = {};
  if (VYN_FAILED_HR(matrix.GetCoefficients(coefficients), "")) return;
  QorMathTransformation placed;
  placed.SetCoefficients(coefficients);
  iBag->SetMatrix(placed);
}

void QorVynAssocPlaneBackground::UpdatePlacement() {
  // Sets the 2D part of the placement, on the root bag. The 3D position is set on the placement
  // bag below it, so either can change without the other being worked out again.
  if (VYN_NULL(m_context, "NULL handler") || VYN_NULL(m_rootBag, "NULL handler")) return;
  QorMathTransformation makeupMatrix;
  if (QorIVynViewAssocPlane3DBackgroundContextPriv_var priv{m_context}) {
    const QorVynMakeup makeup = priv->GetViewInstanceMakeup();
    // The make-up speaks degrees: converted once, so the background turns as the 2D placement.
    const double a = makeup.angle * QorDegToRad;
    const double s = makeup.scale;
    // With an angle of 90 degrees, a scale of 2, x 10 and y 5, the axes become (0, 2, 0), (-2, 0,
    // 0) and (0, 0, 2), and the origin moves to (10, 5, 0). The point (1, 0, 0) thus lands on (10,
    // 7, 0). The third axis is scaled too, so the scaling is the same in all directions.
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
  // The matrix is inverted to bring the 3D content into the view's own frame; the root bag's
  // matrix then places that frame in 2D.
  SetBagMatrix(m_placementBag, m_view3DMatrix, true);
  // Section, clipping volume, box and breakout are all renewed after a move, on the content bag.
  // ModifyRep runs the same four when the 3D clipping changes.
  UpdateSectionAndClipping(m_contentBag);
  UpdateClippingVolume(m_contentBag);
  UpdateBoxClipping(m_contentBag);
  UpdateBreakout(m_contentBag);
}

HRESULT QorVynAssocPlaneBackground::AddSupplementalGeometries(Qor3DBagRep* iBag) {
  // ListenTo returns silently when this object has no events interface. Checking it up front makes
  // the method fail before anything is added that could not be followed later.
  if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  if (!m_cell && m_rootOccurrence) MakeCell();
  QorListValQorBaseUnknown_var geometries;
  if (VYN_FAILED_HR(ListSupplementalGeometries(geometries), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : geometries) {
    if (VYN_NULL(QorIVynPLMInstance_var(element), "NULL handler")) return E_UNEXPECTED;
    QorI3DGeoVisu_var visu(element);
    // An element that has no display interface is passed over, while one that is no PLM instance
    // ends the whole method with an error.
    if (!visu || !m_cell) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(m_cell->AddSupplementalGeometry(visu, rep), "")) return E_UNEXPECTED;
    // The bag may be null: the cell still makes the representation and the element is still
    // listened to, but nothing is hung into the tree here.
    if (iBag && rep) iBag->AddChild(rep);
    ListenTo(element);
  }
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::AddSupportPlanes(Qor3DBagRep* iBag) {
  // Works as AddSupplementalGeometries does, but the elements need not be PLM instances here,
  // since ListSupportPlanes may return support planes as well as view instances.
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
  // For an instance the container is looked up on its reference, because the views belong to the
  // reference. The result is null when the object found is no views container, and both list
  // methods test for that.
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
  // The context's own geometries come first, then those of each view, with repeats dropped. A
  // context with G1 and G2 and a view with G2 and G3 give G1, G2, G3.
  for (const QorBaseUnknown_var& geometry : geometries->ListSupplementalGeometryInstances())
    AppendOnce(found, geometry);
  for (const QorBaseUnknown_var& instance : instances) {
    QorIVynPLMInstance_var plm(instance);
    // One view that cannot be resolved is logged and skipped, so the geometries of the other views
    // are still listed.
    if (VYN_NULL(plm, "NULL handler")) continue;
    QorIVynPLMReference_var reference(plm->GetReference());
    if (VYN_NULL(reference, "NULL handler")) continue;
    QorIVynSupplementalGeometriesContainer_var viewGeometries(reference);
    if (VYN_NULL(viewGeometries, "NULL handler")) continue;
    for (const QorBaseUnknown_var& geometry : viewGeometries->ListSupplementalGeometryInstances())
      AppendOnce(found, geometry);
  }
  // The result is handed over only at the end. As the list was emptied at the start, a caller that
  // gets an error sees an empty list and not half of one.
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
  // Two sources serve the same list. Below version 2, or with the setting on, the view instances
  // themselves are shown, and from version 2 on the planes of the displayed set are. With version
  // 3 and the setting off, for example, the views are not looked at.
  if (value < 2 || s_oldMBDFiltering.IsOn()) {
    for (const QorBaseUnknown_var& instance : container->GetViewInstances()) {
      // A view instance that cannot be displayed is left out without a log; one that can be
      // displayed but is no PLM instance ends the method with an error.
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

void QorVynAssocPlaneBackground::UnreferenceRep() {
  // The cell goes only when ReleaseContextRep reports that no use of the context representation
  // remains; otherwise it is kept for the next build. This comes before the base class lets go of
  // the representation.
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
  // BuildRep refuses to run while this filter, the tolvar filter or the root bag is still set, so
  // all three must be cleared here for a new build to be possible.
  ReleaseAnnotationFilter(nullptr, m_annotationFilters[0]);
  ReleaseFilter(nullptr, m_boxClippingFilter);
  ReleaseFilter(nullptr, m_clippingVolumeFilter);
  m_built = false;
  QorExtIVisu::UnreferenceRep();
}

// ---- frame mini-box -------------------------------------------------------------------------------

bool QorVynAssocPlaneBackground::IsMiniBoxValid(Qor2DBoundingBox* ioBox, float iScale) {
  // A box counts when its diagonal is longer than the tolerance for the given scale. A box 3 wide
  // and 4 high has a diagonal of 5 and passes if the tolerance is below 5. A null or empty box is
  // refused at once.
  if (!ioBox || ioBox->IsEmpty()) return false;
  const double x1 = ioBox->GetXMin(), x2 = ioBox->GetXMax(), y1 = ioBox->GetYMin(), y2 = ioBox->GetYMax();
  const auto diagonal = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
  const auto tolerance = static_cast<float>(QorZebTolerances(static_cast<double>(iScale)).GetTolerance(1));
  // Written as a negated comparison so that a diagonal that is not a number is refused too; a
  // diagonal equal to the tolerance also fails.
  if (!(diagonal > tolerance)) return false;
  *ioBox = Qor2DBoundingBox(x1, y1, x2, y2);
  return true;
}

Qor2DBoundingBox* QorVynAssocPlaneBackground::GetFrameMiniBox() {
  // During the build, and after one that stopped early, m_built is false and no box is given,
  // since it would be measured on incomplete content.
  if (!m_contentBag || !m_built || !m_computationRep) return nullptr;
  Qor2DBoundingBox* box = m_computationRep->GetFrameMiniBox();
  if (!box) return nullptr;
  if (IsMiniBoxValid(box, m_computationRep->_scale)) return box;
  // The box belongs to this method once it is returned by the computation, so a refused one is
  // deleted here, while an accepted one passes to the caller together with the duty to delete it.
  delete box;
  return nullptr;
}

Qor2DBoundingBox* QorVynAssocPlaneBackground::GetFrameMiniBoxInMatrix(const QorMathTransformation& iMatrix) {
  // Measures the box in the caller's matrix, with the same check and the same ownership as
  // GetFrameMiniBox.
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
  // Returns 1 when the change was dealt with here; other notifications go on to the base class.
  // The changes of clipping and filters also drop the stored mini-box, because they alter what the
  // box has to enclose.
  bool handled = true;
  if (iNotification.IsAKindOf("QorZebModifyMatrix")) {
    UpdatePlacement();
  } else if (iNotification.IsAKindOf("QorZebModifyMatrix3D")) {
    Update3DPosition();
  } else if (iNotification.IsAKindOf("QorWxnModifyClipping")) {
    // The mini-box is dropped only when the update reports a change, which spares a new
    // computation when section and clipping stay as they were.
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
  // This test stands outside the chain above and leaves the handled flag alone, so an added child
  // is shown and listened to here and the base class still receives the notification.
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
  // Any value but 0 hides. Hide and Show ignore a repeated request, so the listener may be called
  // again with the same mode.
  if (iHidden != 0)
    Hide();
  else
    Show();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionAboutToChange() { return S_OK; }

HRESULT QorVynAssocPlaneBackground::On3DPositionModified() {
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  // The position is not applied here. The notification sent below is the kind for which ModifyRep
  // calls Update3DPosition, so this path and other senders of it end in the same update.
  QorZebModifyMatrix3D modification(GetImpl());
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return S_OK;
  events->Dispatch(modification);
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionDisconnected() {
  // Deactivation must come before Reset, because it needs the background editor that Reset
  // forgets. The false leaves the listeners connected.
  DeactivateInternal(false);
  Reset();
  return S_OK;
}

HRESULT QorVynAssocPlaneBackground::On3DPositionReconnected() {
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(GetImpl());
  // Reset dropped the editor and the filter strategy, so they are fetched again before the
  // activation, which would otherwise skip the editor. The listeners are not connected a second
  // time, as the disconnection left them in place.
  Initialize();
  ActivateInternal(false);
  return S_OK;
}
