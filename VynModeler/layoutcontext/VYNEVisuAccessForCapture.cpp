/*
 * Gives a capture its root occurrence and background cell, borrowed from an annotation set's visu
 * access when a set is found and built from a product otherwise. The getters return the kept value
 * or run the matching compute method, which first asks for the annotation set. When no set is
 * stored, that request searches the structure upwards from the capture's instances. A set found
 * this way is stored through SetAnnotationSet, which also clears the kept occurrence, so the set
 * has to be settled before an occurrence is stored.
 */
#include "layoutcontext/VYNEVisuAccessForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewsContainer.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheet.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorSysBftier.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebPLMComponentsToolbox.h"

QOR_IMPLEMENT_CLASS(VYNEVisuAccessForCapture, TypeOfClass_DataExtension, VYNEVisuAccessAdapter, "PCCMemVYNCapture")
VYN_REGISTER_TIE(VYNIVisuAccess, VYNEVisuAccessForCapture)

namespace {

/// The instances of a navigation reference, each held by a handle (the list's references released).
HRESULT ListInstances(const QorIPLMNavReference_var& iReference, QorListVal<QorIPLMNavInstance_var>& oInstances) {
  // The list holds raw pointers that each carry a reference. The loop runs before the result is
  // returned, so the references are given back even when the call reports a failure.
  QorListPtrQorIPLMNavInstance instances;
  HRESULT hr = iReference->ListNavInstances(instances);
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    oInstances.Append(QorIPLMNavInstance_var(instance));
    instance->Release();
  }
  return hr;
}

/// The father of a navigation instance as a reference handle; E_FAIL when the call fails.
HRESULT FatherOf(const QorIPLMNavInstance_var& iInstance, QorIPLMNavReference_var& oFather) {
  QorIPLMNavReference* father = nullptr;
  HRESULT hr = iInstance->GetAggregatingReference(&father);
  // The handle takes its own reference before the one received from the call is released, so the
  // father stays held in between. A null father with a successful result is possible, and callers
  // test for it.
  oFather = QorIPLMNavReference_var(father);
  if (father) father->Release();
  return hr;
}

}  // namespace

VYNEVisuAccessForCapture::VYNEVisuAccessForCapture() {
  QorSysBftier(999, "VYNEVisuAccessForCapture::VYNEVisuAccessForCapture");
}

VYNEVisuAccessForCapture::~VYNEVisuAccessForCapture() {
  QorSysBftier(999, "VYNEVisuAccessForCapture::~VYNEVisuAccessForCapture");
  // Gives back the capture's own reference, be it on a cell borrowed from the annotation set or on
  // one made here.
  ReleaseCell();
}

QorWxnBgndEmbeddedCell* VYNEVisuAccessForCapture::GetBackgroundEmbeddedCell() {
  if (m_cell) return m_cell;
  if (FAILED(CreateBackgroundEmbeddedCell())) return nullptr;
  // Can still be null after a success, when the annotation set's access had no cell to lend.
  return m_cell;
}

QorIPLMNavOccurrence_var VYNEVisuAccessForCapture::GetRootOccurrence() {
  if (m_rootOccurrence) return m_rootOccurrence;
  if (FAILED(ComputeRootOccurrence())) return QorIPLMNavOccurrence_var();
  return m_rootOccurrence;
}

QorBaseUnknown_var VYNEVisuAccessForCapture::GetAnnotationSet() {
  if (QorBaseUnknown_var set = m_annotationSet.Get()) return set;
  return GetSessionAnnotationSet();
}

HRESULT VYNEVisuAccessForCapture::SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) {
  QorBaseUnknown_var current = m_annotationSet.Get();
  // Both sides are compared by implementation object, since two handles on the same object may
  // differ as interface pointers. Null against null also counts as unchanged and returns here,
  // leaving the occurrence, the cell and the remembered build as they are.
  QorBaseUnknown* given = iAnnotationSet ? iAnnotationSet->GetImpl() : nullptr;
  if ((current ? current->GetImpl() : nullptr) == given) return S_OK;
  // A real change makes the remembered fruitless search worthless, so the next search runs even
  // within the same build.
  m_foundNoSessionSetIn = 0;
  m_rootOccurrence = QorIPLMNavOccurrence_var();
  if (current) ReleaseCell();
  // Only an object that has a visu access of its own is stored, because the compute methods work
  // through that interface. Anything else, null included, leaves the capture without a stored set.
  VYNIVisuAccess_var access(iAnnotationSet);
  if (access)
    m_annotationSet = QorBaseUnknown_WR(given);
  else
    m_annotationSet.Reset();
  return S_OK;
}

HRESULT VYNEVisuAccessForCapture::ComputeRootOccurrence() {
  if (m_rootOccurrence) return S_FALSE;
  // Asking for the set may store a newly found one, and that clears m_rootOccurrence. The request
  // therefore has to come before the assignment below. The set's answer is kept as it is: a null
  // occurrence still gives S_OK, and the next request tries again.
  if (VYNIVisuAccess_var setAccess{GetAnnotationSet()}) {
    m_rootOccurrence = setAccess->GetRootOccurrence();
    return S_OK;
  }
  QorBaseUnknown* object = GetImpl();
  if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
  // Both ways of finding the product use this bag, and it lives until the occurrence has been made
  // from that product.
  QorOmbLifeCycleRootsBag bag;
  QorBaseUnknown_var product;
  if (QorIVynAnnotatedProductAccess_var access{object}) {
    QorBaseUnknown_var given;
    // Only S_OK counts. Another success code such as S_FALSE is treated as no product and leads to
    // the fallback below.
    if (access->GetAnnotatedProduct(given, bag) == S_OK) product = given;
  }
  if (!product) {
    // Without an annotated product, the component that the capture's view is positioned on takes
    // its place: the view gives an identifier, and the identifier is found or opened as a
    // component.
    QorIVynAuthViewsContainer_var views(object);
    if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
    QorIVynView3DPositionPrivate_var position(views->GetAuthView());
    if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
    QorIAdpPLMIdentificator_var identifier;
    if (VYN_FAILED_HR(position->GetPositionReferenceId(identifier), "")) return E_UNEXPECTED;
    QorBaseUnknown_var component = QorZebPLMComponentsToolbox::FindOrOpen(bag, identifier, 0);
    if (!component) return E_FAIL;
    product = QorBaseUnknown_var(component->GetImpl());
  }
  return ComputeRootOccurrenceOfProduct(product);
}

HRESULT VYNEVisuAccessForCapture::CreateBackgroundEmbeddedCell() {
  if (m_cell) return S_FALSE;
  VYNIVisuAccess_var setAccess(GetAnnotationSet());
  // Reached when there is no set, or when the stored one no longer gives a visu access; the second
  // case is why the search is asked for directly here.
  if (!setAccess) setAccess = VYNIVisuAccess_var(GetSessionAnnotationSet());
  if (setAccess) {
    m_cell = setAccess->GetBackgroundEmbeddedCell();
    // The set's access only lends its cell, so the capture adds a reference of its own to match
    // its later ReleaseCell. With both holding the cell the count is 2.
    if (m_cell) m_cell->AddRef();
    return S_OK;
  }
  // With no set, this asks for the set once more through ComputeRootOccurrence. Outside a build
  // that makes a third search of the structure in this call; inside one, the first completed
  // search answers for the other two.
  QorIPLMNavOccurrence_var occurrence = GetRootOccurrence();
  if (!occurrence) return E_FAIL;
  return CreateCellOverOccurrence(occurrence);
}

QorBaseUnknown_var VYNEVisuAccessForCapture::GetSessionAnnotationSet() {
  // Within one layout-context build the structure holds still: a capture found in no annotation set
  // is not searched again (a capture placed on many sheets is asked once per place).
  const unsigned long build = QorVynLayoutContextBuildScope::Current();
  // Build 0 means that no build is running. The test for 0 is needed because the member also
  // starts at 0, which would otherwise look like a search already done.
  if (build != 0 && m_foundNoSessionSetIn == build) return QorBaseUnknown_var();
  QorIPLMNavReference_var capture(GetImpl());
  if (VYN_NULL(capture, "NULL handler")) return QorBaseUnknown_var();
  QorListVal<QorIPLMNavInstance_var> instances;
  if (VYN_FAILED_HR(ListInstances(capture, instances), "")) return QorBaseUnknown_var();
  QorBaseUnknown_var found;
  for (const QorIPLMNavInstance_var& instance : instances) {
    QorIPLMNavReference_var father;
    // A failure leaves without noting the build, so an interrupted search is not taken for a
    // fruitless one and the next call tries again.
    if (VYN_FAILED_HR(FatherOf(instance, father), "")) return QorBaseUnknown_var();
    if (!father) continue;
    // Direct case: the capture is instantiated in an annotation set, which is the answer at once.
    // The first instance that leads to a set wins, so the order of the instances decides between
    // several.
    if (QorIVynAnnotationSetSession_var session{father}) {
      found = QorBaseUnknown_var(father->GetImpl());
      break;
    }
    // Indirect case: the capture lies on a sheet. The search goes one level further up, from the
    // sheet's instances to the layouts that hold it, and asks each for its current annotation set.
    if (!QorIVynSheet_var(father)) continue;
    QorListVal<QorIPLMNavInstance_var> sheetInstances;
    if (VYN_FAILED_HR(ListInstances(father, sheetInstances), "")) return QorBaseUnknown_var();
    for (const QorIPLMNavInstance_var& sheetInstance : sheetInstances) {
      QorIPLMNavReference_var layout;
      if (FAILED(FatherOf(sheetInstance, layout))) return QorBaseUnknown_var();
      QorIVynLayoutSession_var session(layout);
      if (!session) continue;
      QorIVynAnnotationSet_var current = session->GetCurrentAnnotationSet();
      if (!current) continue;
      bool instantiated = false;
      // A layout's current set counts only if it holds this capture as well; being on a sheet of
      // that layout is not enough.
      if (VYN_FAILED_HR(IsInstantiatedIn(QorBaseUnknown_var(current), instantiated), "")) return QorBaseUnknown_var();
      if (instantiated) {
        found = QorBaseUnknown_var(current->GetImpl());
        break;
      }
    }
    // The inner break only leaves the sheet's instances; this one ends the search over the
    // capture's own.
    if (found) break;
  }
  if (found)
    SetAnnotationSet(found);
  else
    m_foundNoSessionSetIn = build;
  return found;
}

HRESULT VYNEVisuAccessForCapture::IsInstantiatedIn(const QorBaseUnknown_var& iObject, bool& oFound) {
  // Set first, so that a caller reads false after each early return.
  oFound = false;
  if (!iObject) return S_FALSE;
  QorIVynCapture_var self(GetImpl());
  if (VYN_NULL(self, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewsContainer_var container(iObject);
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& instance : container->GetViewInstances()) {
    // A null instance is reported by the check and skipped, and the remaining ones are still
    // examined.
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIVynCaptureInstance_var captureInstance(instance);
    if (!captureInstance) continue;
    QorIVynCapture_var capture = captureInstance->GetCapture();
    // Identity is decided on the implementation objects, since the two handles were obtained in
    // different ways.
    if (capture && capture->GetImpl() == self->GetImpl()) {
      oFound = true;
      break;
    }
  }
  return S_OK;
}
