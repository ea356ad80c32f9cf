/*
 * Makes three kinds of PLM reference answer QorIVynPresentationAccess through one shared adapter.
 * Each class is registered as a data extension on one late type and adds only
 * GetPresentedReference, which hands FindPresentedReference a starting object and a key. The
 * inherited attach, list and detach work on the reference this returns, and fail when it is null.
 */
#include "views/QorVynPresentationAccessExtensions.h"

#include "frame/QorVynRegistration.h"

// The late type registered here and the key used in GetPresentedReference belong together;
// changing one without the other makes the lookup miss.
QOR_IMPLEMENT_CLASS(QorEFctVynPresentation, TypeOfClass_DataExtension, QorIVynPresentationAccess,
                    "PCCMemRFLPLMFunctionalReference")
VYN_REGISTER_BOA(QorIVynPresentationAccess, QorEFctVynPresentation)

QOR_IMPLEMENT_CLASS(QorELogVynPresentation, TypeOfClass_DataExtension, QorIVynPresentationAccess,
                    "PCCMemRFLNMVLogicalReference")
VYN_REGISTER_BOA(QorIVynPresentationAccess, QorELogVynPresentation)

QOR_IMPLEMENT_CLASS(QorENMVVynPresentation, TypeOfClass_DataExtension, QorIVynPresentationAccess, "PCCMemNMVReference")
VYN_REGISTER_BOA(QorIVynPresentationAccess, QorENMVVynPresentation)

QorEFctVynPresentation::QorEFctVynPresentation() = default;
QorEFctVynPresentation::~QorEFctVynPresentation() = default;
// The functional and logical references ask the component itself for its specialised entity.
QorBaseUnknown_var QorEFctVynPresentation::GetPresentedReference() {
  return FindPresentedReference(GetImpl(), "RFLPLMFunctional");
}

QorELogVynPresentation::QorELogVynPresentation() = default;
QorELogVynPresentation::~QorELogVynPresentation() = default;
QorBaseUnknown_var QorELogVynPresentation::GetPresentedReference() {
  return FindPresentedReference(GetImpl(), "RFLNMVLogical");
}

QorENMVVynPresentation::QorENMVVynPresentation() = default;
QorENMVVynPresentation::~QorENMVVynPresentation() = default;
// The product reference asks its extension, which the platform answers for its component.
QorBaseUnknown_var QorENMVVynPresentation::GetPresentedReference() { return FindPresentedReference(this, "PRODUCT"); }
