/*
 * Supplies capture sections, their features and their clippings with answers chosen by a test. The
 * section and access doubles are stateless extensions that read a static script at each call,
 * while VynCaptureClipping is a component of its own whose getters copy out its fields. The two
 * sides can meet in GetClipping, whose hook may hand out a clipping made by New.
 */
#include "VynCaptureDoubles.h"

QOR_IMPLEMENT_CLASS(VynCaptureSectionDouble, TypeOfClass_StatelessExtension, QorIVynCaptureSection, "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynCaptureSectionPrivDouble, TypeOfClass_StatelessExtension, QorIVynCaptureSectionPriv,
                    "QorVynTestNone")
QOR_IMPLEMENT_CLASS(VynCaptureClipping, TypeOfClass_Implementation, QorIVynCaptureClipping, "QorNull")
QOR_IMPLEMENT_CLASS(VynClippingAccessDouble, TypeOfClass_StatelessExtension, QorIVynCaptureClippingAccess,
                    "QorVynTestNone")

namespace {
// Spares the section methods a null test: with no script they read the default field values of
// VynCaptureSectionScript.
const VynCaptureSectionScript& SectionScript() {
  static const VynCaptureSectionScript s_unscripted;
  VynCaptureSectionScript* script = VynCaptureSectionDouble::Script();
  return script ? *script : s_unscripted;
}
}  // namespace

VynCaptureSectionScript*& VynCaptureSectionDouble::Script() {
  static VynCaptureSectionScript* s_script = nullptr;
  return s_script;
}

HRESULT VynCaptureSectionDouble::GetSectionPlane(QorMathPlane*& oPlane, QorListValQorBaseUnknown_var& oElements) {
  // Cleared first, so that without a hook the caller gets S_OK with a null plane; `oElements` is
  // then left as it came.
  oPlane = nullptr;
  const VynCaptureSectionScript& script = SectionScript();
  return script.sectionPlane ? script.sectionPlane(GetImpl(), oPlane, oElements) : S_OK;
}

HRESULT VynCaptureSectionDouble::GetSectionType(int& ioType) {
  const VynCaptureSectionScript& script = SectionScript();
  // The same switch governs GetSectionGeometry. On refusal `ioType` keeps the caller's value.
  if (!script.answersGeometry) return E_NOTIMPL;
  ioType = script.type;
  return S_OK;
}

HRESULT VynCaptureSectionDouble::GetSectionGeometry(QorMathPlane*& oPlane, QorVynSectionProfile& oProfile) {
  oPlane = nullptr;
  const VynCaptureSectionScript& script = SectionScript();
  if (!script.answersGeometry) return E_NOTIMPL;
  // A new plane is allocated at each call and no pointer to it is kept here, so it is the caller's
  // to delete. With `plane` false the answer is still S_OK, with a null plane and the scripted
  // profile.
  if (script.plane) oPlane = new QorMathPlane(QorMathPoint(), QorMathVector(0, 1, 0));
  oProfile = script.profile;
  return S_OK;
}

HRESULT VynCaptureSectionDouble::GetStartExtension(bool& oExtended) {
  const VynCaptureSectionScript& script = SectionScript();
  // Separate from `answersGeometry`, so a section can give its geometry and still refuse both
  // extensions.
  if (!script.answersExtensions) return E_NOTIMPL;
  oExtended = script.start;
  return S_OK;
}

HRESULT VynCaptureSectionDouble::GetEndExtension(bool& oExtended) {
  const VynCaptureSectionScript& script = SectionScript();
  if (!script.answersExtensions) return E_NOTIMPL;
  oExtended = script.end;
  return S_OK;
}

bool VynCaptureSectionDouble::SkipsSectionFilter() { return SectionScript().skipsFilter; }

VynCaptureSectionPrivScript*& VynCaptureSectionPrivDouble::Script() {
  static VynCaptureSectionPrivScript* s_script = nullptr;
  return s_script;
}

HRESULT VynCaptureSectionPrivDouble::Feature(int iPosition, QorBaseUnknown_var& oObject) {
  // Emptied before the hook runs; unscripted, the answer is S_OK with no object, so success alone
  // does not mean a feature was found.
  oObject = QorBaseUnknown_var();
  VynCaptureSectionPrivScript* script = Script();
  return script && script->feature ? script->feature(iPosition, GetImpl(), oObject) : S_OK;
}

VynClippingAccessScript*& VynClippingAccessDouble::Script() {
  static VynClippingAccessScript* s_script = nullptr;
  return s_script;
}

HRESULT VynClippingAccessDouble::GetClipping(QorBaseUnknown_var& oObject) {
  VynClippingAccessScript* script = Script();
  // An absent script or hook gives an empty object, still with S_OK.
  oObject = script && script->clipping ? script->clipping(GetImpl()) : QorBaseUnknown_var();
  return S_OK;
}

VynCaptureClipping* VynCaptureClipping::New(QorBaseUnknown_var& oHeld) {
  auto* clipping = new VynCaptureClipping;
  // The handle takes its reference before the Release, which would otherwise destroy the clipping.
  // The pointer returned is not counted, so it is valid only while a handle holds the object.
  oHeld = QorBaseUnknown_var(clipping);
  clipping->Release();  // the handle keeps the one reference
  return clipping;
}

HRESULT VynCaptureClipping::GetClippingSide(int& oSide) {
  oSide = side;
  return S_OK;
}

HRESULT VynCaptureClipping::GetClippingModes(int& oProfileKind, int& oDepthMode) {
  oProfileKind = profileKind;
  oDepthMode = depthMode;
  return S_OK;
}

HRESULT VynCaptureClipping::GetClipping3DObject(QorBaseUnknown_var& oObject) {
  oObject = object3D;
  return S_OK;
}

HRESULT VynCaptureClipping::GetClippingType(int& oType) {
  oType = type;
  return S_OK;
}

HRESULT VynCaptureClipping::GetProfilePointsAndNormal(QorListVal<QorMathPoint>& oPoints, QorMathVector& oNormal) {
  // Points are appended and the list is not emptied first: a list that arrives with 2 points
  // leaves with 6 when the clipping has 4.
  for (const QorMathPoint& point : points) oPoints.Append(point);
  oNormal = normal;
  return S_OK;
}
