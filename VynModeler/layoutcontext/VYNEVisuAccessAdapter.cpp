/*
 * Answers display queries about one object: the MBD views, support planes and supplemental
 * geometries found on it and below it, its root occurrence, its annotation set and a background
 * cell. The three list queries share one recursive walk and build their lists afresh on each call.
 * The root occurrence and the cell are made on first request and then kept, and the cell is built
 * over the root occurrence, so asking for the cell can also trigger the search for the occurrence.
 */
#include "layoutcontext/VYNEVisuAccessAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSameComponent.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorRootOccurrenceMgr.h"
#include "QorWxnBgndEmbeddedCell.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(VYNEVisuAccessAdapter, TypeOfClass_DataExtension, VYNIVisuAccess, "QorNull")

namespace {

// Drops null handles and objects already listed, so a plane reached through two views appears once
// in the result.
void AppendOnce(QorListValQorBaseUnknown_var& ioList, const QorBaseUnknown_var& iObject) {
  if (iObject && !VynListHolds(ioList, iObject)) ioList.Append(iObject);
}

// Selects both what Collect gathers and which children it descends into.
enum class Collected { MBDViews, SupportPlanes, SupplementalGeometries };

/// One collector over the object and what lies below it; the object joins the visited list after its
/// children.
HRESULT Collect(Collected iWhat, const QorBaseUnknown_var& iObject, QorListValQorBaseUnknown_var& ioVisited,
                QorListValQorBaseUnknown_var& ioResult) {
  // A null object fails the whole walk, because the error passes up through each caller; a null
  // entry among the views of a container therefore ends the collection.
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  // An object reached again by a second route adds nothing and counts as success. If A holds B and
  // C and both hold D, the visited order is D, B, C, A, and the second arrival at D stops here.
  if (VynListHolds(ioVisited, iObject)) return S_OK;
  QorListValQorBaseUnknown_var children;
  switch (iWhat) {
    case Collected::MBDViews: {
      if (QorIMBDView_var view{iObject}) AppendOnce(ioResult, QorBaseUnknown_var(view));
      // The container lists instances, while the walk needs the views they refer to, so each
      // instance is replaced by its reference. An instance without the PLM interface is logged and
      // skipped, and one without a reference is skipped silently; neither fails the walk.
      if (QorIVynCoreViewsContainer_var container{iObject}) {
        for (const QorBaseUnknown_var& instance : container->ListViewInstances()) {
          QorIVynPLMInstance_var plm(instance);
          if (VYN_NULL(plm, "NULL handler")) continue;
          if (QorBaseUnknown_var reference = plm->GetReference()) children.Append(reference);
        }
      }
      break;
    }
    case Collected::SupplementalGeometries: {
      if (QorIVynSupplementalGeometriesContainer_var container{iObject}) {
        for (const QorBaseUnknown_var& geometry : container->ListSupplementalGeometries()) {
          if (VYN_NULL(QorIVynSupplementalGeometry_var(geometry), "NULL handler")) continue;
          // A geometry that offers no QorI3DGeoVisu is left out without a log line, unlike an
          // entry that is no supplemental geometry at all.
          if (QorI3DGeoVisu_var visu{geometry}) AppendOnce(ioResult, QorBaseUnknown_var(visu));
        }
      }
      if (QorIVynViewsContainer_var views{iObject}) children = views->GetViews();
      break;
    }
    case Collected::SupportPlanes: {
      if (QorIZebSupportPlaneManager_var manager{iObject}) {
        QorListValQorBaseUnknown_var planes;
        manager->ListSupportPlanes(planes);
        for (const QorBaseUnknown_var& plane : planes)
          if (QorI3DGeoVisu_var visu{plane}) AppendOnce(ioResult, QorBaseUnknown_var(visu));
      }
      if (QorIVynViewsContainer_var views{iObject}) children = views->GetViews();
      break;
    }
  }
  // The object's own elements are already in the result here, so they come before those of its
  // children, which follow depth first in list order.
  for (const QorBaseUnknown_var& child : children) {
    if (FAILED(Collect(iWhat, child, ioVisited, ioResult))) {
      VYN_FAILED_BOOL("");
      return E_UNEXPECTED;
    }
  }
  ioVisited.Append(iObject);
  return S_OK;
}

// Runs the walk into a local list and copies it out only on success, so after a failure the
// caller's list is empty rather than partly filled.
HRESULT CollectInto(Collected iWhat, QorBaseUnknown* iObject, QorListValQorBaseUnknown_var& oList) {
  oList.RemoveAll();
  QorListValQorBaseUnknown_var visited, result;
  if (FAILED(Collect(iWhat, QorBaseUnknown_var(iObject), visited, result))) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  for (const QorBaseUnknown_var& element : result) oList.Append(element);
  return S_OK;
}

}  // namespace

VYNEVisuAccessAdapter::VYNEVisuAccessAdapter() = default;

VYNEVisuAccessAdapter::~VYNEVisuAccessAdapter() { ReleaseCell(); }

// Gives up the adapter's reference to the cell. Clearing the pointer makes a second call harmless
// and lets the getter build a new cell.
void VYNEVisuAccessAdapter::ReleaseCell() {
  if (m_cell) m_cell->Release();
  m_cell = nullptr;
}

// Returns the kept cell without adding a reference for the caller. The result is also null, with
// no log line from here, when there is no root occurrence, since creation then answers S_FALSE,
// which FAILED does not catch.
QorWxnBgndEmbeddedCell* VYNEVisuAccessAdapter::GetBackgroundEmbeddedCell() {
  if (m_cell) return m_cell;
  if (FAILED(CreateBackgroundEmbeddedCell())) {
    VYN_FAILED_BOOL("");
    return nullptr;
  }
  return m_cell;
}

QorIPLMNavOccurrence_var VYNEVisuAccessAdapter::GetRootOccurrence() {
  if (m_rootOccurrence) return m_rootOccurrence;
  if (FAILED(ComputeRootOccurrence())) {
    VYN_FAILED_BOOL("");
    return QorIPLMNavOccurrence_var();
  }
  return m_rootOccurrence;
}

// Forgets the kept occurrence, so the next GetRootOccurrence computes it again.
HRESULT VYNEVisuAccessAdapter::ResetRootOccurrence() {
  m_rootOccurrence = QorIPLMNavOccurrence_var();
  return S_OK;
}

QorBaseUnknown_var VYNEVisuAccessAdapter::GetAnnotationSet() { return m_annotationSet.Get(); }

HRESULT VYNEVisuAccessAdapter::SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) {
  // The test is needed because GetImpl is called through the handle; a null set clears the stored
  // one instead.
  if (iAnnotationSet)
    m_annotationSet = QorBaseUnknown_WR(iAnnotationSet->GetImpl());
  else
    m_annotationSet.Reset();
  return S_OK;
}

HRESULT VYNEVisuAccessAdapter::GetMBDViews(QorListValQorBaseUnknown_var& oViews) {
  return CollectInto(Collected::MBDViews, GetImpl(), oViews);
}

HRESULT VYNEVisuAccessAdapter::GetSupportPlanes(QorListValQorBaseUnknown_var& oPlanes) {
  return CollectInto(Collected::SupportPlanes, GetImpl(), oPlanes);
}

HRESULT VYNEVisuAccessAdapter::GetSupplementalGeometries(QorListValQorBaseUnknown_var& oGeometries, int) {
  return CollectInto(Collected::SupplementalGeometries, GetImpl(), oGeometries);
}

HRESULT VYNEVisuAccessAdapter::ComputeRootOccurrence() {
  if (m_rootOccurrence) return S_FALSE;
  QorBaseUnknown* object = GetImpl();
  if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
  QorIVynAnnotatedProductAccess_var access(object);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var product;
  QorOmbLifeCycleRootsBag bag;
  // Having no annotated product is not an error: the occurrence stays empty, GetRootOccurrence
  // returns an empty handle without logging, and the next request tries again.
  if (access->GetAnnotatedProduct(product, bag) != S_OK) return S_OK;
  return ComputeRootOccurrenceOfProduct(product);
}

HRESULT VYNEVisuAccessAdapter::ComputeRootOccurrenceOfProduct(const QorBaseUnknown_var& iProduct) {
  QorIPLMNavReference_var reference(iProduct);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  QorRootOccurrenceMgr manager;
  QorListValQorBaseUnknown_var occurrences;
  manager.GetRootOccList(reference, 1, occurrences);
  QorIPLMNavOccurrence_var occurrence;
  // Reuses the first root occurrence already listed for the product and creates one only if the
  // list is empty. The list counts from 1, so occurrences[1] is its first entry.
  if (occurrences.Size() == 0)
    manager.CreateAndUnfold(reference, occurrence, nullptr);
  else
    occurrence = QorIPLMNavOccurrence_var(occurrences[1]);
  if (VYN_NULL(occurrence, "NULL handler")) return E_UNEXPECTED;
  m_rootOccurrence = occurrence;
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
  // Reached only when an occurrence has just been obtained; requests answered from the kept one
  // return earlier and do not connect again.
  events->ConnectTo(occurrence->GetImpl());
  return S_OK;
}

HRESULT VYNEVisuAccessAdapter::CreateBackgroundEmbeddedCell() {
  if (m_cell) return S_FALSE;
  QorIPLMNavOccurrence_var occurrence = GetRootOccurrence();
  if (!occurrence) return S_FALSE;
  return CreateCellOverOccurrence(occurrence);
}

HRESULT VYNEVisuAccessAdapter::CreateCellOverOccurrence(const QorIPLMNavOccurrence_var& iOccurrence) {
  m_cell = QorWxnBgndEmbeddedCell::Create(iOccurrence->GetImpl());
  if (VYN_NULL(m_cell, "")) return E_UNEXPECTED;
  return S_OK;
}
