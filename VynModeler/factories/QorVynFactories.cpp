/*
 * Hands out the factories for references and instances, and decides whether an instance may be
 * made under a given parent. Reference factories are created on request, with or without a
 * creation context. Instance factories check the parent, then the reference, then refuse
 * duplicates; VynViewInstanceFactory also compares drafting standards before the duplicate test. A
 * refusal is a null handle, so callers must test what they get. Apart from the setting read by
 * VynViewInstanceFactory, no state is shared between calls.
 */
#include "factories/QorVynFactories.h"

#include "QorIDrwStandard.h"
#include "QorIMBDView.h"
#include "QorIRyxElementWithStandard.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynCapture.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynLayout.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSheet.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebStandardRepAccess.h"
#include "factories/QorRYXResultViewFactory.h"
#include "factories/QorVynAnnotationSetFactory.h"
#include "factories/QorVynLayoutFactory.h"
#include "factories/QorVynSheetFactory.h"
#include "factories/QorVynSheetInstFactory.h"
#include "factories/QorVynSupplementalGeometryFactory.h"
#include "factories/QorVynSupplementalGeometryInstanceFactory.h"
#include "factories/QorVynSymbolLibraryFactory.h"
#include "factories/QorVynViewFactory.h"
#include "factories/QorVynViewInstFactory.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewsContainer.h"

// While this is on, VynViewInstanceFactory skips the comparison of standards; it is asked at each
// call.
static QorVynSetting s_activateStreamOnLayoutAndOnAS("ActivateStreamOnLayoutAndOnAS");

namespace {

// Hands a new factory component out as its interface handle, which is then its only holder. Null
// after a check when its allocation failed.
template <class I, class Factory>
QorHandle<I> HandOut(Factory* iFactory) {
  if (VYN_NULL(iFactory, "")) return nullptr;
  iFactory->AddRef();
  // The handle asks the component for the interface and, if it is answered, adds a hold that
  // outlives both releases. If it is not answered, the count goes 1, 2, 1, 0: the factory is
  // destroyed and a null handle is returned.
  QorHandle<I> handle(static_cast<QorBaseUnknown*>(iFactory));
  iFactory->Release();
  iFactory->Release();  // the reference of creation
  return handle;
}

template <class I, class Factory>
QorHandle<I> HandOutFromContext(const QorInstanciationContext* iContext) {
  // Tested before the factory is created, so a null context costs no construction.
  if (VYN_NULL(iContext, "")) return nullptr;
  return HandOut<I>(new Factory(iContext));
}

// One member of the uniqueness rule: the reference must answer RefItf and its instances' fathers are
// compared as ParentItf.
template <class RefItf, class ParentItf>
bool IsAlreadyInstantiated(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  // False stands both for "not found" and for a failed check, so callers go on in either case;
  // only a duplicate that was really found makes them refuse.
  if (VYN_NULL(iReference && iParent, "NULL handler")) return false;
  // A reference of another kind is outside the rule, which is no error, so this answer comes
  // without a check.
  if (!QorHandle<RefItf>(iReference)) return false;
  QorIVynPLMReference_var plmReference(iReference);
  if (VYN_NULL(plmReference, "NULL handler")) return false;
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(plmReference->ListInstances(instances), "")) return false;
  // Implementations are compared, because handles on different interfaces of one component need
  // not be equal themselves.
  QorBaseUnknown* parent = iParent->GetImpl();
  for (const QorBaseUnknown_var& element : instances) {
    QorIVynPLMInstance_var instance(element);
    // A broken entry says nothing about the other instances: skip it and go on searching.
    if (VYN_NULL(instance, "NULL handler")) continue;
    // A father that does not answer ParentItf gives a null handle and is passed over. An instance
    // of the same reference under another kind of parent, or under another parent of the same
    // kind, is therefore no duplicate.
    QorHandle<ParentItf> father(instance->GetFather());
    if (father && father->GetImpl()->IsEqual(parent)) return true;
  }
  return false;
}

// The drafting standard that applies to an object; null after a check.
QorIRyxStandard_var StandardOf(QorIRyxElementWithStandard* iElement) {
  QorIRyxStandard* standard = nullptr;
  HRESULT hr = iElement->GetStandard(&standard);
  QorIRyxStandard_var held(standard);
  // GetStandard hands over a reference of its own, and the handle has added another. Releasing it
  // before the result is tested keeps the count right even if a failing call has set the pointer.
  if (standard) standard->Release();
  if (VYN_FAILED_HR(hr, "")) return nullptr;
  if (VYN_NULL(held, "")) return nullptr;
  return held;
}

// The standard representation of an object as a drafting standard; null after a check.
QorIDrwStandard_var StandardRepOf(QorBaseUnknown* iObject) {
  QorIZebStandardRepAccess_var access(iObject);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorBaseUnknown_var representation;
  // The result is not looked at: if no representation was set, the handle below is null and the
  // check there catches it.
  access->GetStandardRep(representation);
  QorIDrwStandard_var standard(representation);
  if (VYN_NULL(standard, "NULL handler")) return nullptr;
  return standard;
}

// Null on either side counts as different, so two missing standards never match.
bool SameComponent(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl()->IsEqual(iSecond->GetImpl());
}

// Kinds derived from VynStandard count as well, and null answers false.
bool IsVynStandard(QorBaseUnknown* iStandard) { return iStandard && iStandard->GetImpl()->IsAKindOf("VynStandard"); }

}  // namespace

// ---- reference factories ------------------------------------------------------------------------

QorIVynLayoutFactory_var QorVynFactories::VynLayoutFactory() {
  // Each request creates a new factory, whose lifetime is that of the returned handle and its
  // copies.
  return HandOut<QorIVynLayoutFactory>(new QorVynLayoutFactory);
}
QorIVynLayoutFactory_var QorVynFactories::VynLayoutFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIVynLayoutFactory, QorVynLayoutFactory>(iContext);
}
QorIVynSheetFactory_var QorVynFactories::VynSheetFactory() {
  return HandOut<QorIVynSheetFactory>(new QorVynSheetFactory);
}
QorIVynSheetFactory_var QorVynFactories::VynSheetFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIVynSheetFactory, QorVynSheetFactory>(iContext);
}
QorIVynViewFactory_var QorVynFactories::VynViewFactory() { return HandOut<QorIVynViewFactory>(new QorVynViewFactory); }
QorIVynViewFactory_var QorVynFactories::VynViewFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIVynViewFactory, QorVynViewFactory>(iContext);
}
QorIVynAnnotationSetFactory_var QorVynFactories::VynAnnotationSetFactory() {
  return HandOut<QorIVynAnnotationSetFactory>(new QorVynAnnotationSetFactory);
}
QorIVynAnnotationSetFactory_var QorVynFactories::VynAnnotationSetFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIVynAnnotationSetFactory, QorVynAnnotationSetFactory>(iContext);
}
QorIVynSupplementalGeometryFactory_var QorVynFactories::VynSupplementalGeometryFactory() {
  return HandOut<QorIVynSupplementalGeometryFactory>(new QorVynSupplementalGeometryFactory);
}
QorIVynSupplementalGeometryFactory_var QorVynFactories::VynSupplementalGeometryFactory(
    const QorInstanciationContext* iContext) {
  // No test of the context here: the factory's constructor logs a null one and keeps no proxy.
  return HandOut<QorIVynSupplementalGeometryFactory>(new QorVynSupplementalGeometryFactory(iContext));
}
QorIVynSymbolLibraryFactory_var QorVynFactories::VynSymbolLibraryFactory() {
  return HandOut<QorIVynSymbolLibraryFactory>(new QorVynSymbolLibraryFactory);
}
QorIVynSymbolLibraryFactory_var QorVynFactories::VynSymbolLibraryFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIVynSymbolLibraryFactory, QorVynSymbolLibraryFactory>(iContext);
}
QorIRYXResultViewFactory_var QorVynFactories::RYXResultViewFactory() {
  return HandOut<QorIRYXResultViewFactory>(new QorRYXResultViewFactory);
}
QorIRYXResultViewFactory_var QorVynFactories::RYXResultViewFactory(const QorInstanciationContext* iContext) {
  return HandOutFromContext<QorIRYXResultViewFactory, QorRYXResultViewFactory>(iContext);
}

// ---- uniqueness rule ----------------------------------------------------------------------------

bool QorVynFactories::IsCaptureAlreadyInSheet(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  // The first interface is what the reference must be, the second what the father must be: a
  // capture already in sheet 1 gives true for sheet 1 and false for sheet 2.
  return IsAlreadyInstantiated<QorIVynCapture, QorIVynSheet>(iReference, iParent);
}
bool QorVynFactories::IsSheetAlreadyInLayout(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  return IsAlreadyInstantiated<QorIVynSheet, QorIVynLayout>(iReference, iParent);
}
bool QorVynFactories::IsSupplementalGeometryAlreadyInAnnotationSet(QorBaseUnknown* iReference,
                                                                   QorBaseUnknown* iParent) {
  return IsAlreadyInstantiated<QorIVynSupplementalGeometry, QorIVynAnnotationSet>(iReference, iParent);
}
bool QorVynFactories::IsMBDViewAlreadyInAnnotationSet(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  return IsAlreadyInstantiated<QorIMBDView, QorIVynAnnotationSet>(iReference, iParent);
}
bool QorVynFactories::IsMBDViewAlreadyInCapture(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  // An MBD view has a separate rule for each kind of parent, so an instance under an annotation
  // set does not count for a capture.
  return IsAlreadyInstantiated<QorIMBDView, QorIVynCapture>(iReference, iParent);
}

// ---- instance factories -------------------------------------------------------------------------

QorIVynSheetInstanceFactory_var QorVynFactories::VynSheetInstanceFactory(QorBaseUnknown* iReference,
                                                                         QorBaseUnknown* iParent) {
  QorIVynCoreLayout_var layout(iParent);
  if (VYN_NULL(layout, "NULL handler")) return nullptr;
  if (VYN_NULL(iReference, "")) return nullptr;
  // A duplicate is a normal refusal, answered with null and no check of its own. The core layout
  // handle can serve as the parent because the rule compares implementations.
  if (IsSheetAlreadyInLayout(iReference, layout)) return nullptr;
  return HandOut<QorIVynSheetInstanceFactory>(new QorVynSheetInstFactory(iReference, layout));
}

QorIVynSupplementalGeometryInstanceFactory_var QorVynFactories::VynSupplementalGeometryInstanceFactory(
    QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  QorIVynCoreAnnotationSet_var annotationSet(iParent);
  // One of the three kinds of parent is enough; the check fails only when the parent answers none
  // of them.
  if (VYN_NULL(annotationSet || QorIMBDView_var(iParent) || QorIVynCapture_var(iParent), "NULL handler"))
    return nullptr;
  if (VYN_NULL(iReference, "")) return nullptr;
  // Only annotation sets are tested: an MBD view or a capture may hold several instances.
  if (annotationSet && IsSupplementalGeometryAlreadyInAnnotationSet(iReference, annotationSet)) return nullptr;
  // The parent is passed as given, because the annotationSet handle is null when the parent is an
  // MBD view or a capture.
  return HandOut<QorIVynSupplementalGeometryInstanceFactory>(
      new QorVynSupplementalGeometryInstanceFactory(iReference, iParent));
}

// Compares the two standards directly first, then through the standard representation of whichever
// object carries a VynStandard. For example, if the container has a plain standard P and the
// reference a VynStandard, they are compatible when the reference's representation is P; if both
// have a VynStandard, their two representations must be the same component. The standard is read
// from iContainer but the representation from iParent, so both must stand for one object, as they
// do in VynViewInstanceFactory.
bool QorVynFactories::HaveCompatibleStandards(QorBaseUnknown* iReference, QorBaseUnknown* iParent,
                                              QorBaseUnknown* iContainer) {
  QorIRyxElementWithStandard_var containerElement(iContainer), referenceElement(iReference);
  if (VYN_NULL(containerElement, "NULL handler")) return false;
  if (VYN_NULL(referenceElement, "NULL handler")) return false;
  QorIRyxStandard_var parentStandard = StandardOf(containerElement);
  if (!parentStandard) return false;
  QorIRyxStandard_var referenceStandard = StandardOf(referenceElement);
  if (!referenceStandard) return false;
  if (SameComponent(parentStandard, referenceStandard)) return true;

  if (IsVynStandard(referenceStandard)) {
    QorIDrwStandard_var referenceRep = StandardRepOf(iReference);
    if (!referenceRep) return false;
    // The parent may use directly the standard that the reference only represents, so this is
    // tried before the parent's own kind matters.
    if (SameComponent(parentStandard, referenceRep)) return true;
    if (!IsVynStandard(parentStandard)) return false;  // silent
    QorIDrwStandard_var parentRep = StandardRepOf(iParent);
    if (!parentRep) return false;
    // VYN_FALSE answers true when its condition is false, hence the negation. Both representations
    // are known here, so a mismatch goes through a check, unlike the silent answers.
    return !VYN_FALSE(SameComponent(parentRep, referenceRep), "");
  }
  // From here on the reference has a plain standard. If the parent's is plain too, the two have
  // already been found different and there is no representation left to compare.
  if (!IsVynStandard(parentStandard)) return false;  // silent
  QorIDrwStandard_var parentRep = StandardRepOf(iParent);
  if (!parentRep) return false;
  return !VYN_FALSE(SameComponent(referenceStandard, parentRep), "");
}

bool QorVynFactories::IsMBDViewAlreadyUnder(QorBaseUnknown* iReference, QorBaseUnknown* iContainer) {
  // Only MBD views fall under this rule; any other reference gets false before the container is
  // looked at.
  if (!QorIMBDView_var(iReference)) return false;
  // The kind of the container selects the rule, and a container that is neither an annotation set
  // nor a capture never refuses.
  if (QorIVynAnnotationSet_var(iContainer) && IsMBDViewAlreadyInAnnotationSet(iReference, iContainer)) return true;
  if (QorIVynCapture_var(iContainer) && IsMBDViewAlreadyInCapture(iReference, iContainer)) return true;
  return false;
}

QorIVynViewInstanceFactory_var QorVynFactories::VynViewInstanceFactory(QorBaseUnknown* iReference,
                                                                       QorBaseUnknown* iParent) {
  QorIVynViewsContainer_var container(iParent);
  if (VYN_NULL(container, "NULL handler")) return nullptr;
  if (VYN_NULL(iReference, "")) return nullptr;
  // The setting is asked first, so while it is on no standard is read and none of the comparison's
  // checks can fail.
  if (!s_activateStreamOnLayoutAndOnAS.IsOn() && !HaveCompatibleStandards(iReference, iParent, container))
    return nullptr;
  if (IsMBDViewAlreadyUnder(iReference, container)) return nullptr;
  // The container handle is passed on, not iParent, so the instance factory receives the interface
  // that was checked above.
  return HandOut<QorIVynViewInstanceFactory>(new QorVynViewInstFactory(iReference, container));
}

QorIVynViewInstanceFactory_var QorVynFactories::RYXResultViewInstanceFactory(QorBaseUnknown* iReference,
                                                                             QorBaseUnknown* iParent) {
  QorIVynViewsContainer_var container(iParent);
  if (VYN_NULL(container, "NULL handler")) return nullptr;
  if (VYN_NULL(iReference, "")) return nullptr;
  // Both kinds are tested first, so the search through the instances runs only for a capture going
  // into a sheet. This refusal is particular to result views, and standards are not compared here
  // at all.
  if (QorIVynCapture_var(iReference) && QorIVynSheet_var(container) && IsCaptureAlreadyInSheet(iReference, container))
    return nullptr;
  if (IsMBDViewAlreadyUnder(iReference, container)) return nullptr;
  // The same class as for ordinary views makes the instances; only the conditions before it
  // differ.
  return HandOut<QorIVynViewInstanceFactory>(new QorVynViewInstFactory(iReference, container));
}
