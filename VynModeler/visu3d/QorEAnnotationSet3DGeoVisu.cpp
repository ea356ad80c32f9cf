/*
 * Builds the 3D representation of an annotation set and filters it for the session's current
 * capture. BuildRep makes the product first, because that step sets the root occurrence from which
 * the shared background cell is created. In visu mode 1 support planes and supplemental geometry
 * follow, then ApplyCaptureFilters adds section, view mode, box clipping and visibility filter; in
 * other modes the product waits in a holding bag while the layout is shown. Bag pointers are
 * borrowed from the scene graph, whereas filters, section result and cell are counted references.
 * DecodeGraphic turns a pick into a path through view instances.
 */
#include "visu3d/QorEAnnotationSet3DGeoVisu.h"
#include "visu3d/QorVynBagEdits.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVyn2DSideVisu.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "visu3d/QorVynSectionToolsBox.h"

#include "Qor3DRep.h"
#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynDressUpManager.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPresentedComponent.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorIZebVersion.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorPathElement.h"
#include "QorRootOccurrenceMgr.h"
#include "QorVisClippingFilters.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionDressUpToolBox.h"
#include "QorVynSectionResult.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZeb3DClippingPrivateToolbox.h"
#include "QorZebFilterToolbox.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebTolerances.h"
#include "QorZebVisuToolbox.h"

#include <vector>

// Attached as a data extension to the annotation set object, so GetImpl() in the methods below
// stands for the set itself, and other interfaces of the set are reached through it.
QOR_IMPLEMENT_CLASS(QorEAnnotationSet3DGeoVisu, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYNAnnotationSet")
VYN_REGISTER_TIE(QorI3DGeoVisu, QorEAnnotationSet3DGeoVisu)

static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");
// While on, support planes are taken from the views even for captures of version 2 or more; see
// CollectSupportPlanes.
static QorVynSetting s_oldMBDFiltering("QOR_VYN_OLD_MBD_FILTERING");

// ApplySection treats only values above 0 as sectioning switched on.
int GetSectioningSetting() { return s_sectioning.Value(); }

// Null for a null capture and whatever the toolbox finds otherwise. A null result makes
// ApplySection compute a section result of its own.
QorBaseUnknown_var RetrieveCaptureSectionDressUp(const QorBaseUnknown_var& iCapture) {
  if (!iCapture) return QorBaseUnknown_var();
  return QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(iCapture);
}

using namespace QorVynBagEdits;

namespace {

// Keeps the order of first appearance. Objects are compared by implementation, because two
// interface pointers on the same object need not be equal.
void AppendOnce(QorListValQorBaseUnknown_var& ioList, const QorBaseUnknown_var& iObject) {
  for (int i = 1; i <= ioList.Size(); ++i)
    if (ImplOf(ioList[i].Get()) == ImplOf(iObject.Get())) return;
  ioList.Append(iObject);
}

/// The view instance of the container whose instantiated reference is the object, or null.
QorBaseUnknown_var InstanceOf(const QorListValQorBaseUnknown_var& iInstances, QorBaseUnknown* iReference) {
  // The reference handed out on each turn is counted, so it is released before the result of the
  // comparison is acted on. Instances whose reference cannot be read are skipped, and the first
  // match wins.
  for (int i = 1; i <= iInstances.Size(); ++i) {
    QorIPLMNavInstance_var instance(iInstances[i]);
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIPLMNavReference* reference = nullptr;
    if (FAILED(instance->GetInstantiatedReference(&reference)) || !reference) continue;
    const bool same = ImplOf(reference) == ImplOf(iReference);
    reference->Release();
    if (same) return iInstances[i];
  }
  return QorBaseUnknown_var();
}

/// The MBD view a support plane lies in: the father of the one instance of its representation.
QorBaseUnknown_var MBDViewOfPlane(QorBaseUnknown* iPlane) {
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(iPlane));
  if (VYN_NULL(representation, "NULL handler")) return QorBaseUnknown_var();
  QorListPtrQorIPLMNavRepInstance instances;
  HRESULT hr = representation->ListRepInstances(instances);
  QorBaseUnknown_var view;
  // The father is clear only when the representation is instantiated exactly once; with none or
  // several the view stays null.
  if (!VYN_FAILED_HR(hr, "") && !VYN_FALSE(instances.Size() == 1, "") && instances[1]) {
    QorIPLMNavReference* father = nullptr;
    if (SUCCEEDED(instances[1]->GetAggregatingReference(&father)) && father) {
      view = QorIMBDView_var(father);
      father->Release();
    }
  }
  // The list holds plain pointers that this function must release, so no branch above returns
  // early.
  for (QorIPLMNavRepInstance* instance : instances)
    if (instance) instance->Release();
  // Leaves a trace only: the null view is still returned, and DecodeGraphic stops on it.
  VYN_NULL(view, "NULL handler");
  return view;
}

}  // namespace

/// Puts each filtered path on the product or the support-plane annotation, with the display
/// properties it inherits.
class QorEAnnotationSet3DGeoVisu::AnnotationSink : public QorVynVisuFilterWalk::Sink {
 public:
  explicit AnnotationSink(QorEAnnotationSet3DGeoVisu& iOwner) : m_owner(iOwner) {}
  void AddPath(QorPathElement* iPath, const QorVynVisuFilterRecord& iRecord, bool iOnSupportPlane,
               int iExtra) override {
    // Both annotations must exist, even though a path goes to just one of them. ApplyVisuFilter
    // creates them between its two walks, so only the second walk can add paths.
    if (VYN_NULL(m_owner.m_productAnnotation, "") || VYN_NULL(m_owner.m_supportPlaneAnnotation, "")) return;
    QorVisAnnotation* target = iOnSupportPlane ? m_owner.m_supportPlaneAnnotation : m_owner.m_productAnnotation;
    QorZebFilterToolbox::AddPathToVisFilter(target, iPath, iRecord.flag0, iRecord.flag1, iRecord.flag2, iExtra, 0,
                                            iRecord.component1, iRecord.component2, iRecord.component3,
                                            iRecord.componentsSet, iRecord.value, iRecord.valueSet);
  }

 private:
  QorEAnnotationSet3DGeoVisu& m_owner;
};

namespace {
/// Takes the filter off the bag (when there is one) and gives up its reference.
template <class F>
void GiveUp(F*& ioFilter, Qor3DFilterBagRep* iBag) {
  // A null filter is accepted, and the pointer is cleared at the end, so a repeated call does
  // nothing. With a null bag only the reference is given up.
  if (!ioFilter) return;
  if (iBag) iBag->RemoveFilter(ioFilter);
  ioFilter->Release();
  ioFilter = nullptr;
}
}  // namespace

QorEAnnotationSet3DGeoVisu::QorEAnnotationSet3DGeoVisu() = default;

QorEAnnotationSet3DGeoVisu::~QorEAnnotationSet3DGeoVisu() {
  // The bags are the scene graph's: each keeps its own reference on the filters it carries.
  GiveUp(m_sectionFilter, nullptr);
  GiveUp(m_boxClippingFilter, nullptr);
  GiveUp(m_viewModeFilter, nullptr);
  GiveUp(m_productAnnotation, nullptr);
  GiveUp(m_supportPlaneAnnotation, nullptr);
  // The section result may have lent its capping representation to the root. Only the reference
  // held here is given up.
  if (m_sectionResult) m_sectionResult->Release();
  m_sectionResult = nullptr;
  if (m_holdingBag) m_holdingBag->Destroy();
  if (m_backgroundCell) {
    // The loan goes back before the cell is released. The flag is false if UnreferenceRep has
    // already returned it, which keeps the loan from being returned twice.
    if (m_contextRepLoaned) m_backgroundCell->ReleaseContextRep();
    m_backgroundCell->Release();
  }
}

QorBaseUnknown_var QorEAnnotationSet3DGeoVisu::Session() {
  return QorBaseUnknown_var(QorIVynAnnotationSetSession_var(GetImpl()));
}

// Null is returned only when the root cannot be made. Any later failure leaves a check line and
// returns the root with what has been built so far.
QorRep* QorEAnnotationSet3DGeoVisu::BuildRep() {
  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  if (VYN_NULL(root, "")) return nullptr;
  m_productBag = NewChildBag<QorRyxFMB3DBagRep>(root);
  if (VYN_NULL(m_productBag, "")) return root;
  // Has to come before the other parts: it finds the root occurrence, borrows the product from the
  // cell and creates the supplemental geometry bag filled further down.
  if (VYN_FAILED_HR(BuildAnnotatedProductRep(m_productBag), "")) return root;
  // The holding bag must be gone from the previous build; UnreferenceRep is what clears it.
  if (VYN_FALSE(!m_holdingBag, "")) return root;
  // Never shown and never handed out: its creation reference stays here.
  m_holdingBag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(m_holdingBag, "")) return root;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return root;
  // Mode 1 shows the product with its annotations in 3D. Any other value shows the current layout
  // instead.
  if (session->GetVisuMode() == 1) {
    if (VYN_FALSE(!m_supportPlaneBag, "")) return root;
    m_supportPlaneBag = NewChildBag<QorRyxFMB3DBagRep>(root);
    if (VYN_NULL(m_supportPlaneBag, "")) return root;
    if (VYN_FAILED_HR(BuildSupportPlaneReps(m_supportPlaneBag), "")) return root;
    if (VYN_FAILED_HR(BuildSupplementalGeometryReps(m_supplementalGeometryBag), "")) return root;
    // Filters come last because they are put on bags that must already exist. A failure is noted
    // but the root is still returned.
    VYN_FAILED_HR(ApplyCaptureFilters(root), "");
    return root;
  }
  // The product leaves the displayed tree but is kept alive in the holding bag, so m_productBag
  // stays usable.
  Move(m_productBag, root, m_holdingBag);
  if (VYN_FALSE(!m_layoutBag, "")) return root;
  m_layoutBag = NewChildBag<Qor3DBagRep>(root);
  if (VYN_NULL(m_layoutBag, "")) return root;
  VYN_FAILED_HR(BuildCurrentLayoutRep(m_layoutBag), "");
  return root;
}

// Creates the cell once. Later calls keep the existing one even if the root occurrence has changed
// since, so the occurrence should be set before the first call. Without an occurrence the cell is
// created on null.
bool QorEAnnotationSet3DGeoVisu::MakeCell() {
  if (m_backgroundCell) return true;
  m_backgroundCell =
      QorWxnBgndEmbeddedCell::Create(ImplOf(m_rootOccurrence.Get()) ? m_rootOccurrence->GetImpl() : nullptr);
  return m_backgroundCell != nullptr;
}

HRESULT QorEAnnotationSet3DGeoVisu::MakeProductContextRep() {
  if (VYN_FALSE(MakeCell(), "")) return E_UNEXPECTED;
  // One AddRefContextRep is matched by one ReleaseContextRep. The flag stops a second loan from
  // being taken while the first is out.
  if (m_contextRepLoaned) return S_OK;
  QorRep* rep = m_backgroundCell->AddRefContextRep();
  // A cell with nothing to show is not an error; no loan is recorded, so none is returned later.
  if (!rep) return S_OK;
  m_contextRepLoaned = true;
  // The product as the cell shows it, a 3D representation.
  auto* bag = dynamic_cast<Qor3DRep*>(rep);
  // If the loaned representation is not a 3D one, it is not shown, but the loan stays recorded and
  // is returned like any other.
  if (QorIPLMNavOccurrence_var(m_rootOccurrence) && bag) {
    m_productContextRep = bag;
    if (m_productBag) m_productBag->AddChild(bag);
  }
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::BuildAnnotatedProductRep(QorRyxFMB3DBagRep* iProductBag) {
  QorIVynAnnotatedProductAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorOmbLifeCycleRootsBag rootsBag;
  QorBaseUnknown_var product;
  // Only 0 means that a product was found. Otherwise this block is skipped, and the layouts and
  // the supplemental geometry bag are still handled.
  if (access->GetAnnotatedProduct(product, rootsBag) == 0) {
    QorIPLMNavReference_var reference(product);
    if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
    QorRootOccurrenceMgr manager;
    QorListValQorBaseUnknown_var occurrences;
    manager.GetRootOccList(reference, 1, occurrences);
    QorBaseUnknown_var occurrence;
    // An existing root occurrence is reused, and a new one is created and unfolded only when the
    // list is empty.
    if (occurrences.Size() > 0) {
      occurrence = occurrences[1];
    } else {
      QorIPLMNavOccurrence_var made;
      manager.CreateAndUnfold(reference, made, nullptr);
      occurrence = QorBaseUnknown_var(made);
    }
    if (VYN_NULL(QorIPLMNavOccurrence_var(occurrence), "NULL handler")) return E_UNEXPECTED;
    // Stored before the context representation is made, because MakeCell reads it when it creates
    // the cell.
    m_rootOccurrence = occurrence;
    if (!m_productContextRep) MakeProductContextRep();
    QorIVynAnnotationSetSession_var session(GetImpl());
    if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
    // A note view shows no product.
    QorIVynCapture_var capture = session->GetCurrentCapture();
    // The representation is only taken out of the bag: m_productContextRep and the loan stay as
    // they are.
    if (capture && capture->GetViewType() == 20 && m_productContextRep) iProductBag->RemoveChild(m_productContextRep);
    QorIModelEvents_var events(GetImpl());
    if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
    // Connects the set to the occurrence's events, as is done for each layout below.
    events->ConnectTo(occurrence->GetImpl());
  }
  QorIVynPresentedComponent_var presented(GetImpl());
  if (VYN_NULL(presented, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var layouts;
  if (VYN_FAILED_HR(presented->GetPresentedComponents(layouts, rootsBag), "")) return E_UNEXPECTED;
  for (int i = 1; i <= layouts.Size(); ++i) {
    QorIModelEvents_var events(GetImpl());
    if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
    events->ConnectTo(layouts[i]);
  }
  // Placed under the product bag, so it moves with the product and lies below the filters put on
  // that bag. An earlier return leaves this pointer as it was.
  m_supplementalGeometryBag = NewChildBag<Qor3DBagRep>(iProductBag);
  if (VYN_NULL(m_supplementalGeometryBag, "")) return E_UNEXPECTED;
  return S_OK;
}

// Two sources are possible. A capture of version 2 or more, with the old filtering off, names its
// displayed planes itself. In every other case the planes of the views are used: those of the
// capture if there is one, else those of the set. The output is filled only at the end, so a
// failure leaves it empty.
HRESULT QorEAnnotationSet3DGeoVisu::CollectSupportPlanes(QorListValQorBaseUnknown_var& oPlanes) {
  oPlanes.RemoveAll();
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  QorListValQorBaseUnknown_var found;
  bool fromViews = true;
  if (capture) {
    QorIZebVersion_var version(capture);
    if (VYN_NULL(version, "NULL handler")) return E_UNEXPECTED;
    int value = 0;
    if (VYN_FAILED_HR(version->GetVersion(value), "")) return E_UNEXPECTED;
    if (value >= 2 && !s_oldMBDFiltering.IsOn()) {
      fromViews = false;
      QorIVynDisplayedSupportPlaneSet_var displayed(capture);
      if (VYN_NULL(displayed, "NULL handler")) return E_UNEXPECTED;
      const QorListValQorBaseUnknown_var planes = displayed->ListDisplayedSupportPlanes();
      for (int i = 1; i <= planes.Size(); ++i) {
        // Objects that are not support planes are passed over without failing the whole
        // collection.
        if (VYN_NULL(QorIZebSupportPlane_var(planes[i]), "")) continue;
        AppendOnce(found, planes[i]);
      }
    }
  }
  if (fromViews) {
    QorIVynViewsContainer_var container(capture ? static_cast<QorBaseUnknown*>(capture.Get()) : GetImpl());
    const QorListValQorBaseUnknown_var views = container ? container->GetViews() : QorListValQorBaseUnknown_var();
    for (int v = 1; v <= views.Size(); ++v) {
      QorIZebSupportPlaneManager_var manager(views[v]);
      if (!manager) continue;
      QorListValQorBaseUnknown_var planes;
      manager->ListSupportPlanes(planes);
      // Only planes that have a 3D visualisation are kept, and a plane reached through several
      // views is listed once.
      for (int i = 1; i <= planes.Size(); ++i)
        if (QorI3DGeoVisu_var(planes[i])) AppendOnce(found, planes[i]);
    }
  }
  for (int i = 1; i <= found.Size(); ++i) oPlanes.Append(found[i]);
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::BuildSupportPlaneReps(Qor3DBagRep* iBag) {
  QorListValQorBaseUnknown_var planes;
  if (VYN_FAILED_HR(CollectSupportPlanes(planes), "")) return E_UNEXPECTED;
  if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  // Covers the case where the product part has set the occurrence without a cell being made.
  if (!m_backgroundCell && m_rootOccurrence) MakeCell();
  for (int i = 1; i <= planes.Size(); ++i) {
    QorI3DGeoVisu_var visu(planes[i]);
    // A plane without visualisation, or a missing cell, is skipped quietly, whereas a plane the
    // cell refuses ends the build with an error.
    if (!visu || !m_backgroundCell) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(m_backgroundCell->AddSupportPlane(visu, rep), "")) return E_UNEXPECTED;
    if (rep && iBag) iBag->AddChild(rep);
  }
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::CollectSupplementalGeometryInstances(QorListValQorBaseUnknown_var& oInstances) {
  oInstances.RemoveAll();
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  // The current capture answers for its own content; without one the set does. DecodeGraphic picks
  // its owner by the same rule.
  QorBaseUnknown* owner = capture ? static_cast<QorBaseUnknown*>(capture.Get()) : GetImpl();
  QorIVynViewsContainer_var views(owner);
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var found;
  const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  for (int v = 1; v <= instances.Size(); ++v) {
    QorIVynSupplementalGeometriesContainer_var container(instances[v]);
    if (!container) continue;
    const QorListValQorBaseUnknown_var listed = container->ListSupplementalGeometryInstances();
    for (int i = 1; i <= listed.Size(); ++i) AppendOnce(found, listed[i]);
  }
  // After the geometry found through the view instances comes what the owner lists directly.
  // AppendOnce keeps an instance present in both from being shown twice.
  if (QorIVynSupplementalGeometriesContainer_var own{owner}) {
    const QorListValQorBaseUnknown_var listed = own->ListSupplementalGeometryInstances();
    for (int i = 1; i <= listed.Size(); ++i) AppendOnce(found, listed[i]);
  }
  for (int i = 1; i <= found.Size(); ++i) oInstances.Append(found[i]);
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::BuildSupplementalGeometryReps(Qor3DBagRep* iBag) {
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(CollectSupplementalGeometryInstances(instances), "")) return E_UNEXPECTED;
  for (int i = 1; i <= instances.Size(); ++i) {
    if (VYN_NULL(QorIVynPLMInstance_var(instances[i]), "NULL handler")) return E_UNEXPECTED;
    // This method does not make the cell itself; it relies on the product or support plane step
    // before it. Without a cell nothing is added, but each instance is still checked.
    if (!m_backgroundCell) continue;
    QorI3DGeoVisu_var visu(instances[i]);
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(m_backgroundCell->AddSupplementalGeometry(visu, rep), "")) return E_UNEXPECTED;
    if (rep && iBag) iBag->AddChild(rep);
  }
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::BuildCurrentLayoutRep(Qor3DBagRep* iBag) {
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVyn2DSideVisu_var side(session->GetCurrentLayout());
  // Having no current layout is a normal state: the layout bag just stays empty.
  if (!side) return S_OK;
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
  events->ConnectTo(side);
  if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(QorBaseUnknown_var(side), iBag, false), "")) return E_UNEXPECTED;
  return S_OK;
}

// Can run again on a representation already built: the old section is taken off before the new one
// is worked out. It needs the product bag, so it fails when none has been built.
HRESULT QorEAnnotationSet3DGeoVisu::ApplyCaptureFilters(Qor3DBagRep* iRoot) {
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_productBag, "")) return E_UNEXPECTED;
  GiveUp(m_sectionFilter, m_productBag);
  if (m_sectionRep) {
    // The old section representation hangs under the root that is already published, hence
    // GetRep() and not the argument. It must be off the root before ApplySection releases the
    // result that lent it.
    if (auto* rep = dynamic_cast<Qor3DBagRep*>(GetRep())) rep->RemoveChild(m_sectionRep);
    m_sectionRep = nullptr;
  }
  const QorBaseUnknown_var capture(session->GetCurrentCapture());
  if (capture) {
    // The order counts: ApplySection creates the section filter that box clipping may neutralise,
    // and sets the strategy from which ApplyVisuFilter gets its filter.
    if (FAILED(ApplySection(iRoot, capture))) return E_UNEXPECTED;
    if (FAILED(ApplyViewMode(capture))) return E_UNEXPECTED;
    ApplyBoxClipping(capture);
  }
  return ApplyVisuFilter();
}

HRESULT QorEAnnotationSet3DGeoVisu::ApplySection(Qor3DBagRep* iRoot, const QorBaseUnknown_var& iCapture) {
  m_productBag->_scale = static_cast<float>(QorZebTolerances(iCapture).GetScale());
  // Needs both the setting and a capture that offers a section. If either is missing, the section
  // filter is still requested, with 0 in place of 1, and may come back null.
  const bool sectioning = GetSectioningSetting() > 0 && QorIVynCaptureSection_var(iCapture);
  QorVisFilter* section = nullptr;
  QorVynSectionToolsBox::CreateSectionFilter(0, iCapture, 0, sectioning ? 1 : 0, section);
  m_sectionFilter = section;
  if (m_sectionFilter) m_productBag->AddFilter(m_sectionFilter);
  // Done before the early return below, so the visibility filter works with sectioning off as
  // well.
  m_walk.SetFilterStrategy(iCapture);
  if (!sectioning) return S_OK;
  const QorBaseUnknown_var dressUp = RetrieveCaptureSectionDressUp(iCapture);
  QorRep* sectionRep = nullptr;
  if (dressUp) {
    QorIVynDressUpManager_var manager(dressUp);
    // A dress-up that lacks one of these interfaces gives no section representation at all; the
    // computed result is used only when there is no dress-up.
    if (QorIVynSectionDressUp_var(dressUp) && manager) {
      // The dress-up is given the product bag before its representation is asked for.
      manager->SetDressedRep(m_productBag);
      if (QorI3DGeoVisu_var visu{dressUp}) sectionRep = visu->GetRep();
    }
  } else {
    // The earlier result can go now, since ApplyCaptureFilters has already taken its capping off
    // the root. The new one is kept as a member because it lends the capping.
    if (m_sectionResult) m_sectionResult->Release();
    m_sectionResult = new QorVynSectionResult;
    if (QorVynSectionToolsBox::ComputeSectionResult(iCapture, m_productBag, m_sectionResult) == S_OK)
      sectionRep = m_sectionResult->GetCappingRep();
  }
  // Lent by the dress-up's display or the section result; the root holds it while it is shown.
  if (sectionRep && iRoot) {
    m_sectionRep = sectionRep;
    iRoot->AddChild(sectionRep);
  }
  return S_OK;
}

HRESULT QorEAnnotationSet3DGeoVisu::ApplyViewMode(const QorBaseUnknown_var& iCapture) {
  QorIVynCaptureVisu_var visu(iCapture);
  if (!visu) return S_OK;
  // The old filter is removed before the mode is read, so a capture with mode 0 ends up with no
  // view mode filter.
  GiveUp(m_viewModeFilter, m_productBag);
  int mode = 0;
  if (visu->GetRepViewMode(mode) != S_OK || mode == 0) return S_OK;
  QorVisRepViewModeFilter* filter = QorVisRepViewModeFilter::Create(mode);
  if (VYN_NULL(filter, "")) return E_UNEXPECTED;
  // The member keeps the creation reference, given up by GiveUp on the next call or by the
  // destructor.
  m_viewModeFilter = filter;
  m_productBag->AddFilter(filter);
  filter->SetRepViewMode(mode);
  return S_OK;
}

void QorEAnnotationSet3DGeoVisu::ApplyBoxClipping(const QorBaseUnknown_var& iCapture) {
  QorIZeb3DBoxClipping_var box(iCapture);
  if (!box || !box->HasBoxObject()) return;
  // A box that exists but is switched off takes its filter with it and leaves the section planes
  // as they are.
  if (!box->GetBoxActivation()) {
    GiveUp(m_boxClippingFilter, m_productBag);
    return;
  }
  // The box cuts instead of the section planes.
  if (auto* planes = dynamic_cast<QorVisClippingFilter*>(m_sectionFilter)) {
    // The section filter stays on the product bag and only its planes are overwritten. A section
    // filter of another class is left alone.
    const float points[6] = {};
    const float normals[6] = {};
    const int flags[2] = {};
    planes->SetClippingPlane(0, points, normals, flags, flags, 124);
  }
  // The previous filter leaves the bag in the toolbox; its reference is given up here.
  QorVisFilter* previous = m_boxClippingFilter;
  m_boxClippingFilter = QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
      m_productBag, QorBaseUnknown_var(box), previous, nullptr, QorMathTransformation(), iCapture, 1, 0);
  // Released after the call and not before, because the toolbox is handed this pointer to take the
  // old filter off the bag.
  if (previous) previous->Release();
}

// Tolerates annotations that were never created and a support plane bag that is null, as it is in
// layout mode.
void QorEAnnotationSet3DGeoVisu::RemoveAnnotations() {
  GiveUp(m_productAnnotation, m_productBag);
  GiveUp(m_supportPlaneAnnotation, m_supportPlaneBag);
  m_walk.DeleteStore();
}

HRESULT QorEAnnotationSet3DGeoVisu::ApplyVisuFilter() {
  // Comes first, so a capture without a visibility filter leaves no annotation behind when the
  // method returns just below.
  RemoveAnnotations();
  const QorBaseUnknown_var filter = GetCaptureVisuFilter();
  QorIWxnVisuFilterAccess_var access(filter);
  if (!access) return S_OK;
  AnnotationSink sink(*this);
  // The walk needs the root occurrence before it converts anything.
  m_walk.SetRootOccurrence(m_rootOccurrence);
  // First of two walks over the same filter, step 0 here and step 1 at the end. Both annotations
  // are null at this point, so the sink would drop any path given to it now.
  m_walk.ConvertVisuFilter(filter, 0, sink);
  // Folds every non-zero filter mode into 1: a mode of 3, for example, becomes 1.
  const int mode = access->GetFilterMode() != 0 ? 1 : 0;
  if (VYN_FALSE(MakeCell(), "")) return E_UNEXPECTED;
  QorVisAnnotationStrategy* strategy = m_backgroundCell->GetFilterStrategy();
  if (VYN_NULL(strategy, "")) return E_UNEXPECTED;
  // Both annotations share one strategy and one mode, so the product and the support planes are
  // filtered alike.
  QorVisAnnotation::Create(m_productAnnotation, strategy, mode);
  if (m_productAnnotation) m_productBag->AddFilter(m_productAnnotation);
  QorVisAnnotation::Create(m_supportPlaneAnnotation, strategy, mode);
  // The annotation is created even without a support plane bag, because the sink accepts paths
  // only when both exist.
  if (m_supportPlaneAnnotation && m_supportPlaneBag) m_supportPlaneBag->AddFilter(m_supportPlaneAnnotation);
  // The strategy reference obtained from the cell is given up once both annotations have been
  // created with it.
  strategy->Release();
  if (VYN_NULL(m_productAnnotation, "") || VYN_NULL(m_supportPlaneAnnotation, "")) return E_UNEXPECTED;
  m_walk.ConvertVisuFilter(filter, 1, sink);
  return S_OK;
}

QorBaseUnknown_var QorEAnnotationSet3DGeoVisu::GetCaptureVisuFilter() {
  const QorIWxnFilterStrategy_var& strategy = m_walk.GetFilterStrategy();
  // No strategy means that no capture has set one on the walk; ApplyVisuFilter then takes the null
  // filter as nothing to apply.
  if (!strategy) return QorBaseUnknown_var();
  QorIWxnViewVisuFilter_var viewFilter(strategy);
  if (VYN_NULL(viewFilter, "NULL handler")) return QorBaseUnknown_var();
  return QorVynVisuFilterOf(viewFilter.Get());
}

void QorEAnnotationSet3DGeoVisu::UnreferenceRep() {
  // These pointers are borrowed from the tree, so they are cleared without a release. They have to
  // be null before the base class drops the root, or they would outlive what they point to.
  m_supportPlaneBag = nullptr;
  m_supplementalGeometryBag = nullptr;
  m_productBag = nullptr;
  m_layoutBag = nullptr;
  m_productContextRep = nullptr;
  m_sectionRep = nullptr;
  // The holding bag was never handed out: it goes with the parts it kept.
  if (m_holdingBag) m_holdingBag->Destroy();
  m_holdingBag = nullptr;
  // Returns the loan but keeps the cell, which the next build uses again.
  if (m_backgroundCell && m_contextRepLoaned) m_backgroundCell->ReleaseContextRep();
  m_contextRepLoaned = false;
  QorExtIVisu::UnreferenceRep();
}

HRESULT QorEAnnotationSet3DGeoVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  // Without a cell nothing was displayed through this object, so the pick is not handled and the
  // path is left as it came.
  if (!m_backgroundCell) return S_FALSE;
  // The base class decodes into a local path. Its elements are then copied one by one, so that
  // view instances can be put in front of planes and geometry.
  QorPathElement decoded;
  // Kept for the final return: whatever was decoded is still processed, even when this is not a
  // plain success.
  HRESULT hr = QorExtIVisu::DecodeGraphic(iPick, decoded);
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  QorBaseUnknown* owner = capture ? static_cast<QorBaseUnknown*>(capture.Get()) : GetImpl();
  for (int i = 1; i <= decoded.GetSize(); ++i) {
    QorBaseUnknown* element = decoded.GetElement(i);
    // The set itself, when the path already ends with it, is not put in twice.
    if (ImplOf(element) == GetImpl() && oPath.GetSize() > 0 && ImplOf(oPath.GetElement(oPath.GetSize())) == GetImpl())
      continue;
    if (QorIZebSupportPlane_var(element)) {
      QorBaseUnknown_var view = MBDViewOfPlane(element);
      // An error return from inside the loop leaves in oPath the elements already added.
      if (!view) return E_UNEXPECTED;
      QorIVynViewsContainer_var setViews(GetImpl());
      if (VYN_NULL(setViews, "NULL handler")) return E_UNEXPECTED;
      QorIVynViewsContainer_var searched = setViews;
      if (capture) {
        // For a plane in a view of the current capture the path gains three steps: the capture's
        // instance in the set, the view's instance in the capture, then the plane. An instance
        // that is not found is left out without an error.
        if (QorBaseUnknown_var instance = InstanceOf(setViews->GetViewInstances(), capture))
          oPath.AddChildElement(instance);
        searched = QorIVynViewsContainer_var(capture);
        if (VYN_NULL(searched, "NULL handler")) return E_UNEXPECTED;
      }
      // The view is looked up in the capture when one is current, otherwise among the set's own
      // view instances.
      if (QorBaseUnknown_var instance = InstanceOf(searched->GetViewInstances(), view)) oPath.AddChildElement(instance);
      oPath.AddChildElement(element);
    } else if (QorIVynSupplementalGeometryInstance_var(element)) {
      QorIVynViewsContainer_var views(owner);
      QorIVynSupplementalGeometriesContainer_var geometries(owner);
      if (VYN_NULL(views, "NULL handler") || VYN_NULL(geometries, "NULL handler")) return E_UNEXPECTED;
      if (capture) {
        QorIVynViewsContainer_var setViews(GetImpl());
        if (VYN_NULL(setViews, "NULL handler")) return E_UNEXPECTED;
        if (QorBaseUnknown_var instance = InstanceOf(setViews->GetViewInstances(), capture))
          oPath.AddChildElement(instance);
      }
      // Geometry listed by the owner itself belongs to no view, so it follows directly and the
      // search through the views is skipped.
      if (Lists(geometries->ListSupplementalGeometryInstances(), element)) {
        oPath.AddChildElement(element);
        continue;
      }
      const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
      for (int v = 1; v <= instances.Size(); ++v) {
        QorIVynPLMInstance_var plm(instances[v]);
        // The geometry is sought on the reference behind each view instance, but it is the
        // instance that goes into the path.
        QorIVynSupplementalGeometriesContainer_var held(plm ? plm->GetReference() : QorBaseUnknown_var());
        if (held && Lists(held->ListSupplementalGeometryInstances(), element)) {
          oPath.AddChildElement(instances[v]);
          oPath.AddChildElement(element);
          // Only the first view that lists the geometry is used, so the element enters the path
          // once. If no view lists it, it is left out.
          break;
        }
      }
    } else if (!QorIVynSupplementalGeometry_var(element)) {
      // Everything else is passed on unchanged, except supplemental geometry that is not an
      // instance, which is dropped.
      oPath.AddChildElement(element);
    }
  }
  return hr;
}
