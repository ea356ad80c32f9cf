/*
 * Turns the objects of a visual filter into component paths with display properties and hands them
 * to a sink. It takes two passes over the filter: pass 0 stores the filterables under the keys of
 * their links, and a nonzero pass looks up each path's levels in that store, settles the
 * properties and calls the sink. The strategy has to be set before pass 0, since links and paths
 * are converted with it. The root occurrence matters when a path starts with a reference. The walk
 * owns the store and deletes it with itself or on DeleteStore.
 */
#include "visu3d/QorVynVisuFilterWalk.h"

#include "frame/QorVynCheck.h"

#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorListVal.h"
#include "QorPathElement.h"
#include "QorWxnVisuHashObject.h"

#include <memory>
#include <utility>

namespace {

/// The first iSize elements of the path.
QorPathElement Prefix(const QorPathElement& iPath, int iSize) {
  // Path elements count from 1, and a size of 0 gives the empty path, which AddFilteredPath uses
  // as its topmost level.
  QorPathElement prefix;
  for (int i = 1; i <= iSize; ++i) prefix.AddChildElement(iPath.GetElement(i));
  return prefix;
}

/// The reference a root occurrence shows, or null.
QorIPLMNavReference_var ReferenceOf(const QorIPLMNavOccurrence_var& iOccurrence) {
  QorIPLMNavReference* raw = nullptr;
  if (FAILED(iOccurrence->GetOccurrenceReference(&raw)) || !raw) return QorIPLMNavReference_var();
  QorIPLMNavReference_var reference(raw);
  // The raw pointer arrives with a reference of its own and the handle has taken another, so the
  // first is given back.
  raw->Release();
  return reference;
}

}  // namespace

QorVynVisuFilterWalk::QorVynVisuFilterWalk(Options iOptions) : m_options(iOptions) {}

QorVynVisuFilterWalk::~QorVynVisuFilterWalk() { DeleteStore(); }

void QorVynVisuFilterWalk::SetFilterStrategy(const QorBaseUnknown_var& iStrategy) {
  // An object that is no filter strategy leaves a null handle here, which the store and the path
  // step report when they need it.
  m_strategy = QorIWxnFilterStrategy_var(iStrategy);
}

void QorVynVisuFilterWalk::SetRootOccurrence(const QorBaseUnknown_var& iRootOccurrence) {
  m_rootOccurrence = iRootOccurrence;
}

void QorVynVisuFilterWalk::DeleteStore() {
  delete m_store;
  // The null lets the next stored filterable start a new store, and makes a second call harmless.
  // Until then AddFilteredPath answers E_UNEXPECTED.
  m_store = nullptr;
}

void QorVynVisuFilterWalk::ConvertVisuFilter(const QorBaseUnknown_var& iFilter, int iPass, Sink& ioSink) {
  QorIWxnVisuFilterAccess_var access(iFilter);
  if (VYN_NULL(access, "NULL handler")) return;
  QorIWxnVisuFilterAccess2_var iterators(access);
  if (VYN_NULL(iterators, "NULL handler")) return;
  // A filter of mode 0 is walked over the objects it does not list.
  QorIWxnIterator_var iterator;
  const HRESULT hr = access->GetFilterMode() != 0 ? iterators->GetObjectIterator(iterator, 0, 0)
                                                  : iterators->GetOtherObjectIterator(iterator, 0, 0);
  if (VYN_FAILED_HR(hr, "") || VYN_FALSE(iterator, "")) return;
  const QorBaseUnknown_var accessObject(access);
  QorBaseUnknown_var element;
  // The element is cleared on every way round the loop, so a Next that succeeds without giving an
  // element ends the walk and does not repeat the last object.
  while (SUCCEEDED(iterator->Next(element)) && element) {
    QorIWxnVisuFilterable_var filterable(element);
    if (VYN_NULL(filterable, "NULL handler")) {
      element = QorBaseUnknown_var();
      continue;
    }
    const QorBaseUnknown_var held(filterable);
    // A packed object stands for several paths and is unfolded in both passes, so the store and
    // the sink see the same paths.
    if (QorIWxnPackedPathAccess_var(element)) {
      WalkPackedPaths(accessObject, element, held, iPass, ioSink);
    } else if (iPass == 0) {
      StoreFilterable(element, held);
    } else {
      QorVynVisuFilterRecord record;
      // An object whose properties cannot be read is left out, and the walk goes on with the next.
      if (ReadRecord(accessObject, held->GetImpl(), record)) AddFilteredPath(accessObject, element, record, 0, ioSink);
    }
    element = QorBaseUnknown_var();
  }
  iterator->Destroy(1);
}

void QorVynVisuFilterWalk::WalkPackedPaths(const QorBaseUnknown_var& iAccess, const QorBaseUnknown_var& iElement,
                                           const QorBaseUnknown_var& iFilterable, int iPass, Sink& ioSink) {
  // The paths of a packed object share its one set of properties.
  QorVynVisuFilterRecord record;
  // Read once before the loop, in pass 0 as well: a packed object with unreadable properties is
  // neither stored nor sent to the sink.
  if (!ReadRecord(iAccess, iFilterable->GetImpl(), record)) return;
  QorIWxnPackedPathAccess_var packed(iElement);
  QorIWxnIterator_var paths;
  if (VYN_FAILED_HR(packed->GetPathIterator(paths), "") || VYN_FALSE(paths, "")) return;
  QorBaseUnknown_var next;
  while (SUCCEEDED(paths->Next(next)) && next) {
    // A sub-path comes as a link over references and instances; its path of components is read.
    std::unique_ptr<QorPathElement> given(QorWxnFilterLinks::CreatePathFromASMLink(m_strategy, next));
    next = QorBaseUnknown_var();
    std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromPathOfRefInst(m_strategy, given.get()));
    // A path that cannot be converted is skipped alone; its siblings still go through.
    if (VYN_NULL(path, "")) continue;
    const QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(m_strategy, path.get());
    if (VYN_NULL(link, "NULL handler")) continue;
    // The link is made from the converted path, so both passes use the same form of it. In pass 0
    // the one packed filterable is stored once for each of its paths.
    if (iPass == 0)
      StoreFilterable(link, iFilterable);
    else
      AddFilteredPath(iAccess, link, record, 0, ioSink);
  }
  paths->Destroy(1);
}

bool QorVynVisuFilterWalk::ReadRecord(const QorBaseUnknown_var& iAccess, QorBaseUnknown* iObject,
                                      QorVynVisuFilterRecord& oRecord) const {
  QorIWxnVisuFilterAccess_var access(iAccess);
  if (VYN_NULL(access, "NULL handler")) return false;
  if (VYN_NULL(iObject, "")) return false;
  // Flags 0 to 3 are read negated (3 preset to true); flag 4 as is, preset to false.
  bool answers[5] = {false, false, false, true, false};
  // Without the option flag 4 is never asked and ends up false.
  const int flagCount = m_options.readFlag4 ? 5 : 4;
  for (int index = 0; index < flagCount; ++index) {
    if (FAILED(access->GetObjectFlag(iObject, index, answers[index]))) {
      VYN_FAILED("Failed to get info");
      return false;
    }
  }
  int a = -1, b = -1, c = -1, componentsSet = -1;
  if (VYN_FAILED_HR(access->GetObjectTriple(iObject, a, b, c, componentsSet), "")) return false;
  int value = -1, valueSet = -1;
  if (VYN_FAILED_HR(access->GetObjectValue(iObject, value, valueSet), "")) return false;
  // Filled apart and copied at the end, so a failed read leaves the caller's record as it was.
  QorVynVisuFilterRecord record;
  // An answer of true for index 0 gives flag0 false. An answer left at its preset gives true for
  // flags 0 to 2, but false for flag 3.
  record.flag0 = !answers[0];
  record.flag1 = !answers[1];
  record.flag2 = !answers[2];
  record.flag3 = !answers[3];
  record.flag4 = m_options.readFlag4 && answers[4];
  record.componentsSet = componentsSet;
  // The three components count only when the set mark is not 0; otherwise they become -1, whatever
  // was read. The value below follows the same rule.
  record.component1 = componentsSet ? a : -1;
  record.component2 = componentsSet ? b : -1;
  record.component3 = componentsSet ? c : -1;
  record.valueSet = valueSet;
  record.value = valueSet ? value : -1;
  oRecord = record;
  return true;
}

void QorVynVisuFilterWalk::StoreFilterable(const QorBaseUnknown_var& iLink, const QorBaseUnknown_var& iFilterable) {
  if (VYN_NULL(iLink, "")) return;
  if (iLink->GetImpl()->IsNull()) {
    VYN_FAILED("iObject is IsNull");
    return;
  }
  // The store is made with the first filterable, so a filter that stores nothing leaves it null.
  if (!m_store) {
    if (VYN_NULL(m_strategy, "NULL handler")) return;
    m_store = new QorWxnVisuHashObject(1001, m_strategy);
    if (VYN_NULL(m_store, "")) return;
  }
  std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromASMLink(m_strategy, iLink));
  if (VYN_NULL(path, "")) return;
  VYN_FAILED_HR(
      m_store->PutInStoreObject(GetFilterKey(iLink), path.get(), iFilterable ? iFilterable->GetImpl() : nullptr), "");
}

std::uintptr_t QorVynVisuFilterWalk::GetFilterKey(const QorBaseUnknown_var& iLink) const {
  if (VYN_NULL(iLink, "")) return 0;
  // The link's own key is preferred. The address used otherwise tells one object from another but
  // says nothing about two links with equal paths.
  if (QorIWxnFilterKey_var key{iLink}) return key->GetKey();
  return reinterpret_cast<std::uintptr_t>(iLink->GetImpl());
}

HRESULT QorVynVisuFilterWalk::AddFilteredPath(const QorBaseUnknown_var& iAccess, const QorBaseUnknown_var& iLink,
                                              const QorVynVisuFilterRecord& iRecord, int iExtra, Sink& ioSink) {
  // The store is required, so a nonzero pass without an earlier pass 0 that stored something ends
  // here.
  if (VYN_NULL(iLink, "NULL handler") || VYN_NULL(iAccess, "NULL handler") || VYN_NULL(m_strategy, "NULL handler") ||
      VYN_NULL(m_store, ""))
    return E_UNEXPECTED;
  std::unique_ptr<QorPathElement> path(QorWxnFilterLinks::CreatePathFromASMLink(m_strategy, iLink));
  if (VYN_NULL(path, "")) return E_UNEXPECTED;
  // From the whole path up to the empty one: a level that stores two filterables or more hands the
  // properties of its first to the path; the level nearest the root wins.
  QorVynVisuFilterRecord inherited = iRecord;
  QorVynVisuFilterRecord first = iRecord;
  // For a path of 3 elements the sizes run 3, 2, 1, 0. If the levels of size 2 and size 1 both
  // store two filterables, the record taken at 2 is overwritten at 1.
  for (int size = path->GetSize(); size >= 0; --size) {
    const QorPathElement level = Prefix(*path, size);
    const QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(m_strategy, &level);
    // A level for which no link can be made has nothing to look up and is passed over.
    if (!link) continue;
    QorListValQorBaseUnknown_var stored;
    if (VYN_FAILED_HR(m_store->GetFilterableList(GetFilterKey(link), stored), "")) continue;
    int seen = 0;
    for (const QorBaseUnknown_var& object : stored) {
      if (!object) continue;
      // The first object of a level is read into its own record, and that record is taken over
      // only when a second one turns up. A level with a single filterable therefore changes
      // nothing, and objects after the second are not looked at.
      if (++seen == 2) {
        inherited = first;
        break;
      }
      if (!ReadRecord(iAccess, object->GetImpl(), first)) VYN_FAILED_BOOL("");
    }
  }
  bool onSupportPlane = false;
  // Comes after the lookup on purpose: the store's keys were made from paths with their original
  // head, and this call may replace the head.
  ResolveFilterPath(*path, onSupportPlane);
  ioSink.AddPath(path.get(), inherited, onSupportPlane, iExtra);
  return S_OK;
}

void QorVynVisuFilterWalk::ResolveFilterPath(QorPathElement& ioPath, bool& oOnSupportPlane) const {
  // An empty path leaves the flag untouched, so the caller's preset of false stands.
  if (VYN_FALSE(ioPath.GetSize() > 0, "")) return;
  QorBaseUnknown_var head(ioPath.GetElement(1));
  if (VYN_NULL(head, "NULL handler")) return;
  if (QorIZebSupportPlaneManager_var(head)) {
    oOnSupportPlane = true;
    return;
  }
  oOnSupportPlane = false;
  // A path that already starts with an occurrence is in its final form.
  if (QorIPLMNavOccurrence_var(head)) return;
  QorIPLMNavReference_var reference(head);
  if (VYN_NULL(reference, "NULL handler")) return;
  QorIPLMNavOccurrence_var occurrence(m_rootOccurrence);
  if (VYN_NULL(occurrence, "NULL handler")) return;
  QorIPLMNavReference_var root = ReferenceOf(occurrence);
  if (VYN_NULL(root, "NULL handler")) return;
  // A reference other than the root's leaves the path as it came. The option decides whether that
  // is logged, and the caller still sends the path to the sink.
  if (!root->IsEqual(head)) {
    if (m_options.logForeignHead) VYN_FAILED_BOOL("");
    return;
  }
  // The root occurrence heads the path in place of the root reference.
  QorPathElement rewritten;
  // A path of root reference, A, B becomes root occurrence, A, B: the copy starts at element 2
  // because element 1 is the one replaced.
  rewritten.AddChildElement(occurrence);
  for (int i = 2; i <= ioPath.GetSize(); ++i) rewritten.AddChildElement(ioPath.GetElement(i));
  ioPath = rewritten;
}

QorBaseUnknown_var QorVynVisuFilterOf(QorBaseUnknown* iView) {
  QorIWxnViewVisuFilter_var view(iView);
  // A view without the interface, a failed query and an empty answer all give a null handle with
  // no check line, so callers can treat the filter as optional.
  if (!view) return QorBaseUnknown_var();
  void* answer = nullptr;
  if (FAILED(view->GetVisuFilter(IID_QorBaseUnknown, &answer)) || !answer) return QorBaseUnknown_var();
  // The cast from the untyped pointer is valid because the query asked for exactly this interface.
  auto* filter = static_cast<QorBaseUnknown*>(answer);
  QorBaseUnknown_var held(filter);
  filter->Release();  // the handle keeps the reference the answer gave
  return held;
}
