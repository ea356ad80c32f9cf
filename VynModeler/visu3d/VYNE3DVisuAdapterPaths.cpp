// Rep paths, picked sub-paths, displayed elements and pick decoding of the 3D visualisation adapter.
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "visu3d/QorVynPickPathDecoder.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorISpecObject.h"
#include "QorIVisProperties.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"

#include <memory>
#include <vector>

namespace {

// Two handlers name the same object when their implementations are equal, as handlers on different
// interfaces of one object need not hold the same pointer. Two null handlers also compare equal,
// so a caller that must not match null tests for it first, as the view text check does.
bool Same(const QorBaseUnknown_var& iFirst, const QorBaseUnknown_var& iSecond) {
  QorBaseUnknown* a = iFirst ? iFirst->GetImpl() : nullptr;
  QorBaseUnknown* b = iSecond ? iSecond->GetImpl() : nullptr;
  return a == b;
}

/// 1-based place of a component in a path, 0 when it is not there.
int PlaceOf(const QorPathElement& iPath, QorBaseUnknown* iComponent) {
  // Each element is compared through its implementation, so iComponent must be an implementation
  // pointer too, as the GetImpl() that ConstructRepPath passes; an interface pointer could miss
  // its own element. When a component stands twice in the path, the place nearest the root is
  // given.
  for (int i = 1; i <= iPath.GetSize(); ++i)
    if (iPath.GetElement(i) && iPath.GetElement(i)->GetImpl() == iComponent) return i;
  return 0;
}

// Tells whether an object gives an interface without keeping it: a successful QueryInterface hands
// over a reference, which is released at once so that the question does not change the object's
// lifetime. A null object answers nothing.
bool Answers(QorBaseUnknown* iObject, const IID& iIID) {
  void* answer = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &answer)) || !answer) return false;
  static_cast<QorBaseUnknown*>(answer)->Release();
  return true;
}

}  // namespace

QorBaseUnknown_var VYNE3DVisuAdapter::GetPLMReference(const QorBaseUnknown_var& iElement) {
  return QorVynPickPathDecoder::GetPLMReference(iElement);
}

QorBaseUnknown_var VYNE3DVisuAdapter::FindPLMInstance(const QorBaseUnknown_var& iParent,
                                                      const QorBaseUnknown_var& iChild) {
  return QorVynPickPathDecoder::FindPLMInstance(iParent, iChild);
}

// ioSubPath must be null or made with new, because it is deleted first, and it must not be iPath
// itself, which is read afterwards. The caller owns the new sub-path. The result is S_OK whether
// or not something is found, so a null ioSubPath is the sign that nothing was.
HRESULT VYNE3DVisuAdapter::FindPickedSubPath(const QorPathElement& iPath, int iMode, QorPathElement*& ioSubPath,
                                             QorBaseUnknown_var& oElement) {
  delete ioSubPath;
  ioSubPath = nullptr;
  oElement = QorBaseUnknown_var();
  std::vector<const IID*> kinds;
  if (iMode == 2) {
    kinds.push_back(&IID_QorIAnn3DPosition);  // the positioned annotation alone
  } else {
    // The order of the kinds is a priority that counts before depth. For a path of capture
    // instance then occurrence, mode 1 finds the capture instance and gives both elements, while
    // mode 0 finds the occurrence and gives that one alone.
    if (iMode == 1) kinds.push_back(&IID_QorIVynCaptureInstance);
    for (const IID* kind :
         {&IID_QorIPLMNavOccurrence, &IID_QorIMBDViewInstance, &IID_QorIVynSupplementalGeometryInstance,
          &IID_QorIZebSupportPlane, &IID_QorIVynSectionDressUp, &IID_QorIAnnViewText, &IID_QorIAnnCallout,
          &IID_QorIVynAnnotationSet})
      kinds.push_back(kind);
  }
  // From the leaf up, the first element of the first kind that the path holds; the sub-path runs from
  // it down to the leaf.
  for (const IID* kind : kinds) {
    // The whole path is searched for one kind before the next kind is tried, so an element of an
    // earlier kind near the root wins over one of a later kind at the leaf.
    for (int i = iPath.GetSize(); i >= 1; --i) {
      if (!Answers(iPath.GetElement(i), *kind)) continue;
      ioSubPath = new QorPathElement;
      for (int k = i; k <= iPath.GetSize(); ++k) ioSubPath->AddChildElement(iPath.GetElement(k));
      ioSubPath->InitToTopElement();
      oElement = QorBaseUnknown_var(iPath.GetElement(i));
      return S_OK;
    }
  }
  return S_OK;
}

// The ownership rules are those of FindPickedSubPath: the sub-path passed in is deleted, the new
// one belongs to the caller, and S_OK with a null sub-path means that no element answers or that
// no name was given.
HRESULT VYNE3DVisuAdapter::GetSubPathByInterface(const QorPathElement& iPath, const char* iInterfaceName,
                                                 QorPathElement*& ioSubPath, QorBaseUnknown_var& oElement) {
  delete ioSubPath;
  ioSubPath = nullptr;
  oElement = QorBaseUnknown_var();
  if (!iInterfaceName) return S_OK;
  // The path down to the element nearest the leaf that answers; the sub-path runs from it to the leaf.
  std::unique_ptr<QorPathElement> upper(iPath.GetSubPath(iInterfaceName));
  if (!upper || upper->GetSize() == 0) return S_OK;
  // The upper path ends at the element found, so its size is also that element's 1-based place in
  // iPath. With four elements and the third answering, upper has size 3 and the sub-path takes
  // elements 3 and 4.
  const int found = upper->GetSize();
  ioSubPath = new QorPathElement;
  for (int k = found; k <= iPath.GetSize(); ++k) ioSubPath->AddChildElement(iPath.GetElement(k));
  ioSubPath->InitToTopElement();
  oElement = QorBaseUnknown_var(iPath.GetElement(found));
  return S_OK;
}

// The annotation set as parent and a geometry of a capture give the capture's instance first, then
// the geometry's own instance. A failed search gives E_FAIL and leaves the list as it was.
HRESULT VYNE3DVisuAdapter::FindPickedInstances(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iElement,
                                               QorListValQorBaseUnknown_var& ioInstances) {
  return QorVynPickPathDecoder::FindPickedInstances(iParent, iElement, ioInstances);
}

// The kind of the element decides who is asked, and the first kind that matches ends the search.
// The access comes from iContext when it gives one, else from this object, and accessObject
// remembers which of the two it was for the support plane, text and callout cases. With no access
// at all the element counts as displayed, while a null element does not.
bool VYNE3DVisuAdapter::IsElementDisplayed(const QorBaseUnknown_var& iElement, QorBaseUnknown_var iContext) {
  if (VYN_NULL(iElement, "NULL handler")) return false;
  VYNIVisuAccess_var access(iContext);
  QorBaseUnknown_var accessObject = access ? iContext : QorBaseUnknown_var();
  if (!access) {
    access = VYNIVisuAccess_var(GetImpl());
    accessObject = QorBaseUnknown_var(GetImpl());
  }
  if (!access) return true;
  if (QorIPLMNavOccurrence_var(iElement)) {
    QorIVynCapture_var capture(GetImpl());
    // The flag starts as true, so a product occurrence counts as displayed when this object is not
    // a capture.
    bool display = true;
    if (capture) capture->GetProductDisplay(display);
    return display;
  }
  if (QorIVynSupplementalGeometryInstance_var(iElement)) return IsGeometryInstanceDisplayed(iElement, iContext, access);
  if (QorIZebSupportPlane_var(iElement)) {
    QorIVynDisplayedSupportPlaneSet_var displayed(accessObject);
    // An access object that keeps no set of displayed planes hands the question to the current
    // capture; when that has none either, the plane is not displayed.
    if (!displayed) displayed = QorIVynDisplayedSupportPlaneSet_var(GetCurrentCapture());
    if (VYN_NULL(displayed, "NULL handler")) return false;
    for (const QorBaseUnknown_var& plane : displayed->ListDisplayedSupportPlanes())
      if (Same(plane, iElement)) return true;
    return false;
  }
  if (QorIVynSectionDressUp_var(iElement)) return IsCaptureSectionDressUp(QorBaseUnknown_var(GetImpl()), iElement);
  if (QorIAnnViewText_var(iElement) || QorIAnnCallout_var(iElement))
    return IsViewTextOrCalloutDisplayed(iElement, accessObject);
  // An element of none of the kinds above has no list to be looked up in, so the view type of the
  // current capture decides alone, and without a capture the element is displayed.
  QorIVynCapture_var capture(GetCurrentCapture());
  if (capture) return static_cast<int>(capture->GetViewType()) != 20;
  return true;
}

bool VYNE3DVisuAdapter::IsGeometryInstanceDisplayed(const QorBaseUnknown_var& iElement,
                                                    const QorBaseUnknown_var& iContext,
                                                    const VYNIVisuAccess_var& iAccess) {
  QorIVynPLMInstance_var instance(iElement);
  if (VYN_NULL(instance, "NULL handler")) return false;
  // Supplemental geometries are listed as references, so the instance is looked up through its
  // reference and not by itself.
  const QorBaseUnknown_var reference = instance->GetReference();
  if (VYN_NULL(reference, "")) return false;
  QorListValQorBaseUnknown_var geometries;
  // In an MBD view instance the view's own container gives the geometries; a view without a
  // container leaves the list empty, and so the instance is not displayed. Elsewhere the access
  // gives the list, and its failure also means not displayed.
  if (QorIMBDViewInstance_var(iContext)) {
    if (QorIVynSupplementalGeometriesContainer_var container{iContext})
      geometries = container->ListSupplementalGeometries();
  } else if (VYN_FAILED_HR(iAccess->GetSupplementalGeometries(geometries, 0), "")) {
    return false;
  }
  for (const QorBaseUnknown_var& geometry : geometries)
    if (Same(geometry, reference)) return true;
  return false;
}

bool VYNE3DVisuAdapter::IsViewTextOrCalloutDisplayed(const QorBaseUnknown_var& iElement,
                                                     const QorBaseUnknown_var& iAccessObject) {
  const bool viewText = QorIAnnViewText_var(iElement) ? true : false;
  // The capture whose text or callouts these are: the one giving the access, else the one shown.
  QorIVynCapture_var capture(iAccessObject);
  if (!capture) capture = QorIVynCapture_var(GetCurrentCapture());
  if (VYN_NULL(capture, "NULL handler")) return false;
  if (viewText) {
    QorBaseUnknown_var text;
    capture->GetViewText(text);
    // The test for null comes first because a capture may have no view text.
    return text && Same(text, iElement);
  }
  QorListValQorBaseUnknown_var callouts;
  if (VYN_FAILED_HR(capture->ListCallouts(callouts), "")) return false;
  // The loop does not stop at the match: an entry that is no callout makes the answer false even
  // when the element was met before it.
  bool listed = false;
  for (const QorBaseUnknown_var& callout : callouts) {
    if (VYN_NULL(QorIAnnCallout_var(callout), "NULL handler")) return false;
    if (Same(callout, iElement)) listed = true;
  }
  return listed;
}

// ---- rep paths -------------------------------------------------------------------------------------

#define VYN_PATH_BUILDER(NAME, INNER, REP)                 \
  HRESULT VYNE3DVisuAdapter::NAME(QorRepPath& ioRepPath) { \
    INNER;                                                 \
    if (QorRep* rep = REP) ioRepPath.AddRep(rep);          \
    return S_OK;                                           \
  }
// Each builder first runs the builder of the rep above it, then adds its own, so a path is ordered
// from the root down. AddContextRepToPath gives root, clipped, sectioned, annotated product and
// context; AddCappingRepToPath gives root, section dress-up and capping. A rep that is null is
// left out and the ones below it still follow, with S_OK all the same.
VYN_PATH_BUILDER(AddRootRepToPath, (void)0, GetRootRep())
VYN_PATH_BUILDER(AddClippedRepToPath, AddRootRepToPath(ioRepPath), GetClippedRep())
VYN_PATH_BUILDER(AddSectionedRepToPath, AddClippedRepToPath(ioRepPath), GetSectionedRep())
VYN_PATH_BUILDER(AddAnnotatedProductRepToPath, AddSectionedRepToPath(ioRepPath), GetAnnotatedProductRep())
VYN_PATH_BUILDER(AddContextRepToPath, AddAnnotatedProductRepToPath(ioRepPath), GetContextRep())
VYN_PATH_BUILDER(AddSupportPlaneRepToPath, AddRootRepToPath(ioRepPath), GetSupportPlaneRep())
VYN_PATH_BUILDER(AddSectionDressUpRepToPath, AddRootRepToPath(ioRepPath), GetSectionDressUpRep())
VYN_PATH_BUILDER(AddCappingRepToPath, AddSectionDressUpRepToPath(ioRepPath), GetCappingRep())
VYN_PATH_BUILDER(AddGhostRepToPath, AddRootRepToPath(ioRepPath), RepOf(m_tree.ghostBag))
#undef VYN_PATH_BUILDER

HRESULT VYNE3DVisuAdapter::AddSupplementalGeometryRepToPath(QorRepPath& ioRepPath) {
  // Supplemental geometries have no bag of their own in the path: theirs ends at the support plane
  // bag.
  return AddSupportPlaneRepToPath(ioRepPath);
}

HRESULT VYNE3DVisuAdapter::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(1, iPath, oRepPath);
}
HRESULT VYNE3DVisuAdapter::BuildLayoutRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  // Uses the same mode as BuildRepPath, so a change to mode 1 in ConstructRepPath affects both;
  // mode 0 belongs to the highlight look.
  return ConstructRepPath(1, iPath, oRepPath);
}
HRESULT VYNE3DVisuAdapter::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(0, iPath, oRepPath);
}

HRESULT VYNE3DVisuAdapter::ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath) {
  VynVisuTrace(4, "VYNE3DVisuAdapter::__ConstructRepPath");
  QorRep* own = GetRep();
  if (!own) return E_FAIL;
  QorBaseUnknown* object = GetImpl();
  // The position held by the path goes before a search for this object. If neither gives a place,
  // p is 0 and the next element is the first of the path. For capture, occurrence, feature with
  // the capture at 1, the next element is the occurrence at 2.
  int p = iPath.GetPosition() > 0 ? iPath.GetPosition() : PlaceOf(iPath, object);
  // This object is the last element, so its own rep is the whole path and the manager is not
  // needed.
  if (p >= iPath.GetSize()) {
    oRepPath.AddRep(own);
    return S_OK;
  }
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  // The reps of this display down to the one the next element's display continues from: its own
  // representation, then the bag that holds what the next element shows.
  const QorBaseUnknown_var next(iPath.GetElement(p + 1));
  // The own rep goes in before the kinds are told apart, so the returns of S_FALSE and E_FAIL
  // below leave a partly filled path. S_FALSE also passes SUCCEEDED, so a caller that needs a
  // complete path must compare with S_OK.
  oRepPath.AddRep(own);
  QorRep* start = own;
  if (QorIZebSupportPlane_var(next) || QorIMBDViewInstance_var(next)) {
    // A bag outside the own rep cannot be reached from it; start then stays the own rep and the
    // manager continues from there.
    if (QorRep* planes = GetSupportPlaneRep(); planes && own->Contains(planes)) {
      for (QorRep* rep : own->ChainTo(planes)) oRepPath.AddRep(rep);
      start = planes;
    }
  } else if (QorIVynSectionDressUp_var(next)) {
    // The cut faces of another capture's section are not shown here; the capture's own are its capping,
    // under the section dress-up bag, which the dress-up's display continues from.
    if (!IsCaptureSectionDressUp(QorBaseUnknown_var(object), next)) return S_FALSE;
    QorRep* dressUp = GetSectionDressUpRep();
    if (!GetCappingRep() || !dressUp || !own->Contains(dressUp)) return S_FALSE;
    for (QorRep* rep : own->ChainTo(dressUp)) oRepPath.AddRep(rep);
    start = dressUp;
  } else if (QorIPLMNavOccurrence_var(next)) {
    if (QorRep* product = GetAnnotatedProductRep(); product && own->Contains(product)) {
      for (QorRep* rep : own->ChainTo(product)) oRepPath.AddRep(rep);
      start = product;
    }
    // A product element below a hidden feature has no rep path: the features from the one nearest
    // the leaf down to the leaf are asked for their show state.
    QorPathElement* features = nullptr;
    QorBaseUnknown_var feature;
    GetSubPathByInterface(iPath, "QorISpecObject", features, feature);
    // The sub-path belongs to this method, and the holder frees it on the early return for a
    // hidden feature too.
    const std::unique_ptr<QorPathElement> held(features);
    for (int i = 1; features && i <= features->GetSize(); ++i) {
      QorBaseUnknown* element = features->GetElement(i);
      if (!Answers(element, IID_QorISpecObject)) continue;
      QorIVisProperties_var properties(element);
      if (!properties) continue;
      QorVisPropertiesValues values;
      // Only a show state that was read and says no-show ends the path; a feature whose properties
      // are missing or cannot be read does not hide the element.
      if (SUCCEEDED(properties->GetPropertiesAtt(values, QorVisPropertyShow, 0, 0, 0)) &&
          values.GetShow() == QorVisNoShowAttr)
        return E_FAIL;
    }
  }
  // The manager gets the place of this object and the rep to continue from, and adds to the reps
  // already in oRepPath. They must therefore be in order and end at start.
  return iMode == 1 ? manager->BuildRepPath(iPath, p, start, oRepPath)
                    : manager->BuildHighlightLook(iPath, p, start, oRepPath);
}

// ---- pick decoding ---------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  // The platform decodes the representations picked into the objects that show them.
  if (QorVisManager::GetVisManager() && iPick.GetSize() > 0 &&
      VYN_FAILED_HR(QorExtIVisu::DecodeGraphic(iPick, oPath), ""))
    return E_UNEXPECTED;
  // This point is also reached with no manager or an empty pick; the platform's step is then
  // skipped and the decoder works on oPath as the caller gave it.
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  return QorVynPickPathDecoder(QorBaseUnknown_var(GetImpl()), GetCurrentCapture(), set).Decode(oPath);
}
