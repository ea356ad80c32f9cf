/*
 * Rewrites a decoded pick path so that it starts with the context through which one display shows
 * the picked element. Decode copies the path into m_elements, lets the kind of m_object choose how
 * m_elements is trimmed and m_context filled from the top down, then writes both back. The static
 * lookups climb from an element's PLM reference over its instances to the references that
 * aggregate them. Navigation pointers handed out by calls belong to this code, so each goes
 * through Take or is released in its loop.
 */
#include "visu3d/QorVynPickPathDecoder.h"

#include "frame/QorVynCheck.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorZebPLMComponentsToolbox.h"

namespace {

// Handles on one object may hold different interfaces, so the implementations behind them are
// compared. Two null handles count as the same.
bool Same(const QorBaseUnknown_var& iFirst, const QorBaseUnknown_var& iSecond) {
  QorBaseUnknown* a = iFirst ? iFirst->GetImpl() : nullptr;
  QorBaseUnknown* b = iSecond ? iSecond->GetImpl() : nullptr;
  return a == b;
}

// A successful query hands out a reference, which is given back at once: the question leaves the
// object's count as it was.
bool Answers(QorBaseUnknown* iObject, const IID& iIID) {
  void* answer = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &answer)) || !answer) return false;
  static_cast<QorBaseUnknown*>(answer)->Release();
  return true;
}

/// A navigation pointer handed out by a call, as a handle (the call's reference released).
template <class I>
QorHandle<I> Take(I* iPointer) {
  // The handle takes its own reference before the call's is released, so the object cannot die in
  // between.
  QorHandle<I> handle(iPointer);
  if (iPointer) iPointer->Release();
  return handle;
}

/// The reference holding a support plane: the father of its PLM representation's single instance.
QorIPLMNavReference_var PlaneReference(const QorBaseUnknown_var& iPlane) {
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(iPlane));
  if (VYN_NULL(representation, "NULL handler")) return QorIPLMNavReference_var();
  QorListPtrQorIPLMNavRepInstance instances;
  const HRESULT hr = representation->ListRepInstances(instances);
  QorIPLMNavRepInstance_var single;
  // The list counts from 1. With no instance or several there is no single father to name, and the
  // answer is null. The handle is made before the loop below releases the entries, which keeps the
  // instance alive.
  if (SUCCEEDED(hr) && instances.Size() == 1) single = QorIPLMNavRepInstance_var(instances[1]);
  for (QorIPLMNavRepInstance* instance : instances)
    if (instance) instance->Release();  // every entry belongs to the caller
  if (VYN_FALSE(SUCCEEDED(hr) && single, "")) return QorIPLMNavReference_var();
  QorIPLMNavReference* father = nullptr;
  // The father goes through Take on both roads, so a reference set by a call that reports failure
  // is given back too.
  if (VYN_FAILED_HR(single->GetAggregatingReference(&father), "")) return Take(father);
  return Take(father);
}

}  // namespace

// ---- PLM lookups -----------------------------------------------------------------------------------

QorBaseUnknown_var QorVynPickPathDecoder::GetPLMReference(const QorBaseUnknown_var& iElement) {
  // The kinds are tried in turn and a later match replaces an earlier one. An instance answers the
  // reference it instantiates: the instance of a geometry in a capture gives the geometry itself.
  // An element of none of these kinds gives null.
  QorIPLMNavReference_var reference(iElement);
  if (QorIZebSupportPlane_var(iElement)) reference = PlaneReference(iElement);
  if (QorIPLMNavInstance_var instance{iElement}) {
    QorIPLMNavReference* instanced = nullptr;
    if (VYN_FAILED_HR(instance->GetInstantiatedReference(&instanced), "")) {
      Take(instanced);
      return QorBaseUnknown_var();
    }
    reference = Take(instanced);
  }
  return reference ? QorBaseUnknown_var(reference->GetImpl()) : QorBaseUnknown_var();
}

// Searches upwards: the child's reference lists its instances, and the first one aggregated by the
// parent's reference is the answer. A geometry placed in both an annotation set and a capture has
// two instances; asked with the capture as parent, the one in the capture is found.
QorBaseUnknown_var QorVynPickPathDecoder::FindPLMInstance(const QorBaseUnknown_var& iParent,
                                                          const QorBaseUnknown_var& iChild) {
  QorIPLMNavReference_var child(iChild);
  if (QorIZebSupportPlane_var(iChild)) child = PlaneReference(iChild);
  QorIPLMNavReference_var parent(iParent);
  // Aggregation is read between references, so a parent given as an instance is first replaced by
  // the reference it instantiates.
  if (QorIPLMNavInstance_var instance{iParent}) {
    QorIPLMNavReference* instanced = nullptr;
    if (VYN_FAILED_HR(instance->GetInstantiatedReference(&instanced), "")) {
      Take(instanced);
      return QorBaseUnknown_var();
    }
    parent = Take(instanced);
  }
  if (!child || !parent) return QorBaseUnknown_var();
  QorListPtrQorIPLMNavInstance instances;
  const HRESULT hr = child->ListNavInstances(instances);
  QorBaseUnknown_var found;
  bool failed = FAILED(hr);
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    // After a match or a failure no more fathers are asked, but the loop runs on because the
    // remaining entries must still be released.
    if (!found && !failed) {
      QorIPLMNavReference* father = nullptr;
      if (FAILED(instance->GetAggregatingReference(&father))) failed = true;
      QorIPLMNavReference_var fatherHandle = Take(father);
      if (!failed && Same(QorBaseUnknown_var(fatherHandle), QorBaseUnknown_var(parent)))
        found = QorBaseUnknown_var(instance->GetImpl());
    }
    instance->Release();  // every entry belongs to the caller
  }
  if (VYN_FALSE(!failed, "")) return QorBaseUnknown_var();
  return found;
}

// Covers an element lying one level deeper than FindPLMInstance looks. For a geometry in a capture
// of the annotation set, with the set as parent, it appends the capture's instance and then the
// geometry's, which is the order from the top of a path.
HRESULT QorVynPickPathDecoder::FindPickedInstances(const QorBaseUnknown_var& iParent,
                                                   const QorBaseUnknown_var& iElement,
                                                   QorListValQorBaseUnknown_var& ioInstances) {
  QorIPLMNavReference_var reference(iElement);
  if (QorIZebSupportPlane_var(iElement)) reference = PlaneReference(iElement);
  if (VYN_NULL(reference, "NULL handler")) return E_FAIL;
  QorListPtrQorIPLMNavInstance instances;
  const HRESULT listed = reference->ListNavInstances(instances);
  HRESULT hr = E_FAIL;
  // A failed listing only marks the search as done, so entries already in the list are still
  // released below.
  bool done = VYN_FAILED_HR(listed, "");
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    if (!done) {
      QorIPLMNavReference* rawFather = nullptr;
      const HRESULT asked = instance->GetAggregatingReference(&rawFather);
      const QorIPLMNavReference_var father = Take(rawFather);
      const QorBaseUnknown_var fatherObject(father ? father->GetImpl() : nullptr);
      if (FAILED(asked)) {
        done = true;  // a father that cannot be read ends the search
      } else if (father) {
        // A capture or view that is not instanced under the parent does not end the search; the
        // next instance is tried.
        if (!QorIVynCapture_var(fatherObject) && !QorIMBDView_var(fatherObject)) {
          done = true;  // the element lies elsewhere than in a capture or an MBD view
        } else if (const QorBaseUnknown_var found = FindPLMInstance(iParent, fatherObject)) {
          ioInstances.Append(found);
          ioInstances.Append(QorBaseUnknown_var(instance->GetImpl()));
          hr = S_OK;
          done = true;
        }
      }
    }
    instance->Release();  // every entry belongs to the caller
  }
  return hr;
}

// ---- decoding --------------------------------------------------------------------------------------

QorVynPickPathDecoder::QorVynPickPathDecoder(const QorBaseUnknown_var& iObject,
                                             const QorBaseUnknown_var& iCurrentCapture,
                                             const QorBaseUnknown_var& iAnnotationSet)
    : m_object(iObject), m_currentCapture(iCurrentCapture), m_annotationSet(iAnnotationSet) {}

// Position counts before kind: the topmost element that answers one of the listed interfaces wins,
// whichever it is. Null when none does.
QorBaseUnknown_var QorVynPickPathDecoder::FindPicked(const QorPathElement& iPath) {
  for (int i = 1; i <= iPath.GetSize(); ++i) {
    QorBaseUnknown* element = iPath.GetElement(i);
    for (const IID* kind : {&IID_QorIPLMNavOccurrence, &IID_QorIVynSupplementalGeometry, &IID_QorIZebSupportPlane,
                            &IID_QorIVynSectionDressUp, &IID_QorIAnnViewText, &IID_QorIAnnCallout})
      if (Answers(element, *kind)) return QorBaseUnknown_var(element);
  }
  return QorBaseUnknown_var();
}

// Needs m_picked and m_elements to be set. With the geometry picked, {view1, geometry, view2}
// becomes {geometry, view2}.
void QorVynPickPathDecoder::StripAbovePicked() {
  while (!m_elements.empty() && !Same(m_elements.front(), m_picked)) m_elements.erase(m_elements.begin());
}

// Looks at m_elements as it stands, so after StripAbovePicked only the picked element and those
// below it are seen.
bool QorVynPickPathDecoder::Holds(const IID& iIID) const {
  for (const QorBaseUnknown_var& element : m_elements)
    if (Answers(element, iIID)) return true;
  return false;
}

// A lookup that found nothing must not leave a null in the context.
void QorVynPickPathDecoder::AppendFound(const QorBaseUnknown_var& iFound) {
  if (iFound) m_context.push_back(iFound);
}

// The direct instance is preferred; only without one is the way over a capture or MBD view tried,
// which adds two entries or none.
void QorVynPickPathDecoder::AppendGeometryInstances(const QorBaseUnknown_var& iParent) {
  if (const QorBaseUnknown_var direct = FindPLMInstance(iParent, m_picked)) {
    m_context.push_back(direct);
    return;
  }
  QorListValQorBaseUnknown_var instances;
  if (FindPickedInstances(iParent, m_picked, instances) == S_OK)
    for (const QorBaseUnknown_var& instance : instances) m_context.push_back(instance);
}

void QorVynPickPathDecoder::DropLeadingGeometry() {
  if (!m_elements.empty() && QorIVynSupplementalGeometry_var(m_elements.front())) m_elements.erase(m_elements.begin());
}

void QorVynPickPathDecoder::ContextOfAnnotationSet() {
  QorIVynAnnotationSetSession_var session(m_object);
  // Without a session the mode counts as other than 0, and the path is trimmed.
  const bool modeZero = session && session->GetVisuMode() == 0;
  QorBaseUnknown_var capture;
  if (!modeZero) {
    capture = QorIVynCapture_var(m_currentCapture) ? m_currentCapture : QorBaseUnknown_var();
    // Trimming comes before the test for an annotation set. In {annotation set, geometry} the set
    // is dropped, so the context is built in full: set, capture instance, geometry instance. In
    // {geometry, annotation set} it stays, and the path is left alone.
    StripAbovePicked();
  }
  if (Holds(IID_QorIVynAnnotationSet)) return;
  m_context.push_back(m_object);
  QorBaseUnknown_var parent = m_object;
  if (capture) {
    AppendFound(FindPLMInstance(m_object, capture));
    // With a capture shown, planes and geometry are looked up in the capture and no longer in the
    // annotation set.
    parent = capture;
  }
  if (modeZero) return;
  if (QorIZebSupportPlane_var(m_picked)) AppendFound(FindPLMInstance(parent, m_picked));
  if (QorIVynSupplementalGeometry_var(m_picked)) {
    DropLeadingGeometry();
    AppendGeometryInstances(parent);
  }
}

// The object is an instance, which FindPLMInstance resolves to its capture, so the geometry's
// instance in that capture is found. A path holding an annotation set keeps its geometry as it is.
void QorVynPickPathDecoder::ContextOfCaptureInstance() {
  if (!Holds(IID_QorIVynCaptureInstance)) m_context.push_back(m_object);
  if (!Holds(IID_QorIVynAnnotationSet) && QorIVynSupplementalGeometry_var(m_picked)) {
    DropLeadingGeometry();
    AppendGeometryInstances(m_object);
  }
}

void QorVynPickPathDecoder::ContextOfCapture() {
  if (Holds(IID_QorIVynAnnotationSet)) return;
  QorIVynAnnotationSetSession_var session(m_annotationSet);
  // The mode chooses where a picked plane's instance is sought: in the capture itself for mode 0,
  // else in the annotation set. The capture is not added to the path.
  const bool modeZero = session && session->GetVisuMode() == 0;
  StripAbovePicked();
  if (QorIZebSupportPlane_var(m_picked) && m_annotationSet)
    AppendFound(FindPLMInstance(modeZero ? m_object : m_annotationSet, m_picked));
}

HRESULT QorVynPickPathDecoder::Decode(QorPathElement& ioPath) {
  // 1. The picked element and the decoded objects.
  m_picked = FindPicked(ioPath);
  // Cleared so that a decoder can be used for more than one path.
  m_elements.clear();
  m_context.clear();
  for (int i = 1; i <= ioPath.GetSize(); ++i) m_elements.emplace_back(ioPath.GetElement(i));
  // 2. The context through which this display shows the picked element.
  if (QorIVynAnnotationSet_var(m_object)) {
    ContextOfAnnotationSet();
  } else if (QorIVynCaptureInstance_var(m_object)) {
    ContextOfCaptureInstance();
  } else if (QorIMBDViewInstance_var(m_object)) {
    if (!Holds(IID_QorIMBDViewInstance)) m_context.push_back(m_object);
  } else if (QorIVynCapture_var(m_object)) {
    ContextOfCapture();
  }
  // 3. The context heads the path, its first element at the very top, none added twice over the top.
  for (auto element = m_context.rbegin(); element != m_context.rend(); ++element)
    if (m_elements.empty() || !Same(m_elements.front(), *element)) m_elements.insert(m_elements.begin(), *element);
  // Context {A, C} over elements {C, g} has become {A, C, g} by now. The path can be emptied
  // because m_elements holds its elements by handle.
  ioPath.RemoveAll();
  for (const QorBaseUnknown_var& element : m_elements) ioPath.AddChildElement(element);
  return S_OK;
}
