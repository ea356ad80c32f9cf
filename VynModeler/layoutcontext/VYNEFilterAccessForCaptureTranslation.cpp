// The translation of the view's 2D-layout filter into the capture's product and plane-objects
// filters: each filtered object is resolved to the paths it stands for, kept in the hash store and
// added with its display properties.
#include "layoutcontext/VYNEFilterAccessForCapture.h"

#include "frame/QorVynCheck.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorPathElement.h"
#include "QorWxnVisuHashObject.h"
#include "QorZebFilterToolbox.h"

#include <memory>
#include <vector>

// ---- view-filter translation -----------------------------------------------------------------------

void VYNEFilterAccessForCapture::FillFromViewFilter(int iPass) {
  // Works in two passes over the same objects: pass 0 records in the hash store which object
  // stands behind each link, and pass 1 adds the links to the filters. Pass 0 has to run first,
  // because AddLinkToFilters refuses to work without the store and looks up the ancestors of a
  // link in it.
  QorIWxnVisuFilterAccess_var filter = GetViewFilterAccess();
  if (VYN_NULL(filter, "NULL handler")) return;
  QorIWxnVisuFilterAccess2_var iterators(filter);
  if (VYN_NULL(iterators, "NULL handler")) return;
  QorIWxnIterator_var iterator;
  // The mode of the view filter decides which of its two object lists is walked: a nonzero mode
  // takes GetObjectIterator, zero takes the other one.
  const HRESULT hr = filter->GetFilterMode() != 0 ? iterators->GetObjectIterator(iterator, 0, 0)
                                                  : iterators->GetOtherObjectIterator(iterator, 0, 0);
  if (VYN_FAILED_HR(hr, "") || !iterator) return;
  QorBaseUnknown_var object;
  while (SUCCEEDED(iterator->Next(object)) && object) {
    // A packed object can stand for several paths and is expanded by AddPackedObjectToFilters; any
    // other object serves as its own link.
    if (QorIWxnPackedPathAccess_var(object)) {
      VYN_FAILED_HR(AddPackedObjectToFilters(filter, object, 0, iPass), "");
    } else {
      QorIWxnVisuFilterable_var filterable(object);
      if (VYN_NULL(filterable, "NULL handler")) {
        VYN_FAILED_BOOL("");
      } else if (iPass == 0) {
        StoreFilterable(object, QorBaseUnknown_var(filterable));
      } else {
        // The properties are read through the filterable, while the path is built from the object
        // itself. An object whose properties cannot be read is left out and the walk goes on with
        // the next.
        FilterObjectProperties properties;
        if (FAILED(GetObjectProperties(filter, QorBaseUnknown_var(filterable), properties)))
          VYN_FAILED_BOOL("");
        else
          AddLinkToFilters(filter, object, properties, 0);
      }
    }
    object = QorBaseUnknown_var();
  }
  iterator->Destroy(1);
}

HRESULT VYNEFilterAccessForCapture::AddPackedObjectToFilters(const QorIWxnVisuFilterAccess_var& iFilter,
                                                             const QorBaseUnknown_var& iObject, int iUncut, int iPass) {
  if (VYN_NULL(iFilter, "NULL handler") || VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorIWxnPackedPathAccess_var packed(iObject);
  QorIWxnVisuFilterable_var filterable(iObject);
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(packed, "NULL handler") || VYN_NULL(filterable, "NULL handler") || VYN_NULL(strategy, "NULL handler"))
    return E_UNEXPECTED;
  FilterObjectProperties properties;
  // Read once for the packed object and shared by all of its paths; a failure here drops the whole
  // object before any path is handled.
  if (VYN_FAILED_HR(GetObjectProperties(iFilter, iObject, properties), "")) return E_UNEXPECTED;
  QorIWxnIterator_var paths;
  if (VYN_FAILED_HR(packed->GetPathIterator(paths), "")) return E_UNEXPECTED;
  if (VYN_NULL(paths, "")) return E_UNEXPECTED;
  QorBaseUnknown_var next;
  while (SUCCEEDED(paths->Next(next)) && next) {
    // A path of the packed object is given as a link component; its path of components is read back.
    std::unique_ptr<QorPathElement> given(QorWxnFilterLinks::CreatePathFromASMLink(strategy, next));
    std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromPathOfRefInst(strategy, given.get()));
    // Emptied before the checks below, so that a skipped path also leaves a clean handler for the
    // next call of the iterator.
    next = QorBaseUnknown_var();
    if (VYN_NULL(path, "")) continue;
    // The link is rebuilt from the converted path rather than taken from the iterator. Both passes
    // use this rebuilt link, so the keys stored in pass 0 and the paths added in pass 1 come from
    // links made the same way.
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(strategy, path.get());
    if (VYN_NULL(link, "NULL handler")) continue;
    if (iPass == 1)
      AddLinkToFilters(iFilter, link, properties, iUncut);
    else
      StoreFilterable(link, iObject);
  }
  paths->Destroy(1);
  return S_OK;
}

// Without a key interface the address of the implementation serves as key, so two distinct objects
// then never share a key while both are alive. A null link gives 0.
std::uintptr_t VYNEFilterAccessForCapture::GetFilterKey(const QorBaseUnknown_var& iLink) {
  if (VYN_NULL(iLink, "")) return 0;
  if (QorIWxnFilterKey_var key{iLink}) return key->GetKey();
  return reinterpret_cast<std::uintptr_t>(iLink->GetImpl());
}

void VYNEFilterAccessForCapture::StoreFilterable(const QorBaseUnknown_var& iLink,
                                                 const QorBaseUnknown_var& iFilterable) {
  if (VYN_NULL(iLink, "")) return;
  if (iLink->GetImpl()->IsNull()) {
    VYN_FAILED("iObject is IsNull");
    return;
  }
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(strategy, "NULL handler")) return;
  // The store is made at the first object to be kept and reused afterwards, so a view filter with
  // nothing to store leaves it null.
  if (!m_hashStore) m_hashStore = new QorWxnVisuHashObject(1001, strategy);
  if (VYN_NULL(m_hashStore, "")) return;
  std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromASMLink(strategy, iLink));
  if (VYN_NULL(path, "")) return;
  VYN_FAILED_HR(
      m_hashStore->PutInStoreObject(GetFilterKey(iLink), path.get(), iFilterable ? iFilterable->GetImpl() : nullptr),
      "");
}

HRESULT VYNEFilterAccessForCapture::GetObjectProperties(const QorIWxnVisuFilterAccess_var& iFilter,
                                                        const QorBaseUnknown_var& iObject,
                                                        FilterObjectProperties& oProperties) {
  if (VYN_NULL(iFilter, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown* object = iObject ? iObject->GetImpl() : nullptr;
  if (VYN_NULL(object, "")) return E_UNEXPECTED;
  // The first four properties are turned round into flags and the fifth is taken as it is. For
  // example, answers of true, false, true, true, false give flag1 true and the other four flags
  // false.
  bool answers[5] = {false, false, false, true, true};
  for (int index : {0, 1, 2, 4, 3}) {
    // One failed answer ends the reading before anything is written, so oProperties keeps what the
    // caller had in it. A failure of the triple or the value further down comes after the flags
    // have been written.
    if (FAILED(iFilter->GetObjectFlag(object, index, answers[index]))) {
      VYN_FAILED("Failed to get info");
      return E_FAIL;
    }
  }
  oProperties.flag0 = !answers[0];
  oProperties.flag1 = !answers[1];
  oProperties.flag2 = !answers[2];
  oProperties.flag3 = !answers[3];
  oProperties.flag4 = answers[4];
  int a = -1, b = -1, c = -1, set = -1;
  if (VYN_FAILED_HR(iFilter->GetObjectTriple(object, a, b, c, set), "")) return E_UNEXPECTED;
  oProperties.tripleSet = set;
  // The numbers count only when the set indicator is nonzero; with 0 they are replaced by -1
  // whatever was returned. So 10, 20, 30 with an indicator of 0 becomes -1, -1, -1, while an
  // indicator of -1 keeps them. The value below follows the same rule.
  oProperties.triple[0] = set ? a : -1;
  oProperties.triple[1] = set ? b : -1;
  oProperties.triple[2] = set ? c : -1;
  int value = -1, valueSet = -1;
  if (VYN_FAILED_HR(iFilter->GetObjectValue(object, value, valueSet), "")) return E_UNEXPECTED;
  oProperties.valueSet = valueSet;
  oProperties.value = valueSet ? value : -1;
  return S_OK;
}

HRESULT VYNEFilterAccessForCapture::AddLinkToFilters(const QorIWxnVisuFilterAccess_var& iFilter,
                                                     const QorBaseUnknown_var& iLink,
                                                     const FilterObjectProperties& iProperties, int iUncut) {
  if (VYN_NULL(iLink, "NULL handler") || VYN_NULL(iFilter, "NULL handler")) return E_UNEXPECTED;
  QorIWxnFilterStrategy_var strategy(GetImpl());
  if (VYN_NULL(strategy, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_hashStore, "")) return E_UNEXPECTED;
  std::unique_ptr<QorPathElement> full(QorWxnFilterLinks::CreatePathFromASMLink(strategy, iLink));
  if (VYN_NULL(full, "")) return E_UNEXPECTED;
  // The properties of an ancestor stored with two objects or more, the shortest such prefix last.
  FilterObjectProperties current = iProperties;
  FilterObjectProperties candidate = iProperties;
  const int n = full->GetSize();
  // Walks from the full path down to the empty prefix. For a path A, B, C the prefixes are A-B-C,
  // A-B, A and the empty one. If A-B and A are each stored with two objects, both assign current
  // and A wins, being later; if A has only one, the properties found for A-B stay.
  for (int j = n; j >= 0; --j) {
    QorPathElement prefix;
    // Path elements are numbered from 1, so a prefix of length j takes elements 1 to j.
    for (int i = 1; i <= j; ++i) prefix.AddChildElement(full->GetElement(i));
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(strategy, &prefix);
    if (!link) continue;
    QorListValQorBaseUnknown_var stored;
    if (VYN_FAILED_HR(m_hashStore->GetFilterableList(GetFilterKey(link), stored), "")) continue;
    int seen = 0;
    for (const QorBaseUnknown_var& entry : stored) {
      if (!entry) continue;
      // The first non-empty entry only supplies a candidate; it takes a second one to make it
      // count. The properties kept are therefore those of the first object, and entries after the
      // second are not looked at.
      if (++seen == 1) {
        if (FAILED(GetObjectProperties(iFilter, entry, candidate))) VYN_FAILED_BOOL("");
      } else {
        current = candidate;
        break;
      }
    }
  }
  FilterPathKind kind = kProductComponent;
  // Has to come after the prefix walk, since ClassifyPath may rewrite the path, and the prefixes
  // must be looked up in the form in which they were stored.
  ClassifyPath(*full, kind);
  VYNIFilterAccess_var self(GetImpl());
  if (VYN_NULL(self, "NULL handler")) return E_UNEXPECTED;
  std::vector<QorVisAnnotation*> targets;
  QorVisAnnotation* occurrenceTarget = nullptr;
  if (kind == kObjectOnSupportPlane) {
    // With flag4 set, the object goes to the plane-objects filters, read straight from the fields,
    // so one that does not exist is null and is skipped below. Without it, the object goes to the
    // displayed-elements filters instead.
    if (current.flag4) {
      targets = {m_planeObjectsFilter, m_secondaryPlaneObjectsFilter};
    } else {
      targets = {GetDisplayedElementsFilter(), GetSecondaryDisplayedElementsFilter()};
    }
  } else if (kind == kSupplementalGeometry) {
    targets = {GetDisplayedElementsFilter(), GetSecondaryDisplayedElementsFilter()};
  } else {
    targets = {GetProductFilter()};
    QorVisAnnotation* occurrence = GetProductOccurrenceFilter();
    // The occurrence filter receives the path when the mode is nonzero or flag4 is set. With mode
    // 0 and flag4 false, the path goes to the product filter alone.
    if (iFilter->GetFilterMode() != 0 || current.flag4) occurrenceTarget = occurrence;
  }
  for (QorVisAnnotation* target : targets) {
    if (!target) continue;
    QorZebFilterToolbox::AddPathToVisFilterWithUncut(
        target, full.get(), current.flag0, current.flag1, current.flag2, current.flag3, iUncut, 0, current.triple[0],
        current.triple[1], current.triple[2], current.tripleSet, current.value, current.valueSet);
  }
  // The occurrence filter gets the path without the display properties: flags and uncut are 0, and
  // the numbers are -1, as for properties that are not set.
  if (occurrenceTarget)
    QorZebFilterToolbox::AddPathToVisFilterWithUncut(occurrenceTarget, full.get(), 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1,
                                                     -1);
  return S_OK;
}

// The first element alone decides the kind. On an empty path or a null first element oKind is left
// untouched, which is why the caller starts it at kProductComponent.
void VYNEFilterAccessForCapture::ClassifyPath(QorPathElement& ioPath, FilterPathKind& oKind) {
  if (VYN_FALSE(ioPath.GetSize() > 0, "")) return;
  QorBaseUnknown_var first(ioPath.GetElement(1));
  if (VYN_NULL(first, "NULL handler")) return;
  if (QorIZebSupportPlaneManager_var(first)) {
    oKind = kObjectOnSupportPlane;
    // Held in a handler before the path is emptied, so the object outlives its removal. A path of
    // four elements comes out with two: the capture and the former fourth. If the last element is
    // null, the kind is set but the path stays as it was.
    QorBaseUnknown_var last(ioPath.GetElement(ioPath.GetSize()));
    if (!last) return;
    // The path now reads capture, then the object on the plane.
    ioPath.RemoveAll();
    ioPath.AddChildElement(GetImpl());
    ioPath.AddChildElement(last);
    return;
  }
  if (QorIVynSupplementalGeometry_var(first)) {
    oKind = kSupplementalGeometry;
    return;
  }
  oKind = kProductComponent;
  // A path already headed by an occurrence needs no change; only one headed by a reference goes on
  // to the replacement below.
  if (QorIPLMNavOccurrence_var(first)) return;
  QorIPLMNavReference_var reference(first);
  if (VYN_NULL(reference, "NULL handler")) return;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return;
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  if (VYN_NULL(occurrence, "NULL handler")) return;
  QorIPLMNavReference* raw = nullptr;
  occurrence->GetOccurrenceReference(&raw);
  // The handler takes its own hold on the reference before the one returned through the raw
  // pointer is given back; the other order could lose the object in between.
  QorIPLMNavReference_var root(raw);
  if (raw) raw->Release();
  if (VYN_NULL(root, "NULL handler")) return;
  // Only the reference of the root occurrence can be replaced by that occurrence. A path headed by
  // another reference is reported and keeps its elements, still as a product component.
  if (!root->IsEqual(first)) {
    VYN_FAILED_BOOL("");
    return;
  }
  // The root occurrence heads the path in place of the root reference.
  std::vector<QorBaseUnknown_var> rest;
  // The elements after the head are kept in handlers while the path is emptied, then put back in
  // the same order: R, a, b becomes O, a, b, where O is the root occurrence and R its reference. A
  // path of one element ends up as the occurrence alone.
  for (int i = 2; i <= ioPath.GetSize(); ++i) rest.emplace_back(ioPath.GetElement(i));
  ioPath.RemoveAll();
  ioPath.AddChildElement(occurrence);
  for (const QorBaseUnknown_var& element : rest) ioPath.AddChildElement(element);
}
