/*
 * Answers three capture interfaces by finding the capture's core view feature once, caching it and
 * passing calls on to it. The view type is the exception with two stores, a PLM attribute and the
 * core feature, which SetViewType writes in that order and GetViewType reconciles. Detail captures
 * are sorted out before forwarding where their answer differs, and the frame flag is read and
 * written on the capture itself.
 */
#include "views/QorVynCaptureExtIVynCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "views/VynCaptureProperties.h"

#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"
#include "QorVynCorePLMAttributeServices.h"

// Only QorIVynCapture is a base class of the extension; the ties make it answer the other two
// interfaces as well, and all three use the one cached core view feature.
QOR_IMPLEMENT_CLASS(QorVynCaptureExtIVynCapture, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYNCapture")
VYN_REGISTER_TIE(QorIVynCapture, QorVynCaptureExtIVynCapture)
VYN_REGISTER_TIE(QorIVynCapturePriv, QorVynCaptureExtIVynCapture)
VYN_REGISTER_TIE(QorIVynCaptureVisu, QorVynCaptureExtIVynCapture)

namespace {
const QorUnicodeString& ViewTypeAttribute() {
  static const QorUnicodeString name("V_ViewType");
  return name;
}
}  // namespace

// One forwarding operation: the core view feature as I, or "NULL handler" and E_UNEXPECTED.
#define VYN_CAPTURE_FORWARD(I, CALL)                           \
  do {                                                         \
    QorHandle<I> target(FindCoreViewFeature());                \
    if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED; \
    return target->CALL;                                       \
  } while (0)

QorVynCaptureExtIVynCapture::QorVynCaptureExtIVynCapture() = default;
QorVynCaptureExtIVynCapture::~QorVynCaptureExtIVynCapture() = default;

// Goes from the component to its view, then to the view's feature access, then to the feature.
// Only a success is cached, so a capture that has no core view feature yet is searched again at
// the next call.
QorBaseUnknown_var QorVynCaptureExtIVynCapture::FindCoreViewFeature() {
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorBaseUnknown* component = GetImpl();
  QorIVynView_var view;
  // A view instance is resolved to its view first; any other component has to answer QorIVynView
  // itself.
  if (QorIVynViewInstance_var viewInstance{component})
    view = viewInstance->GetView();
  else
    view = QorIVynView_var(component);
  if (VYN_NULL(view, "NULL handler")) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(view);
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  m_coreViewFeature = feature->GetImpl();
  return feature;
}

QorBaseUnknown_var QorVynCaptureExtIVynCapture::DetailObject() {
  QorBaseUnknown_var detail;
  QorIVynCaptureDetailAccess_var detailAccess(GetImpl());
  if (detailAccess) detailAccess->GetCaptureDetail(detail);
  return detail;
}

// Reads both stores and lets the core feature win only for dimetric and trimetric types or when
// the attribute says nothing. With core code 3, for example, an attribute code of 4 gives 4, and
// an unreadable attribute gives 3.
VynViewType QorVynCaptureExtIVynCapture::GetViewType() {
  // An attribute that cannot be read says nothing: 12, as an attribute that names no type.
  VynViewType attributeCode = VynUntypedView;
  QorUnicodeString text;
  if (SUCCEEDED(QorVynCorePLMAttributeServices::GetString(GetImpl(), ViewTypeAttribute(), text)))
    attributeCode = VynCaptureProperties::GetViewTypeFromName(text);
  QorIVynCapture_var core(FindCoreViewFeature());
  // Without the core feature the answer is untyped even when the attribute names a type.
  if (!core) return VynUntypedView;
  VynViewType coreCode = core->GetViewType();
  // Tested before the attribute, because SetViewType does not write these two types there: after a
  // change from 3 to 17 the attribute still names 3, and preferring it would hide the change.
  if (coreCode == VynDimetricView || coreCode == VynTrimetricView) return coreCode;
  return attributeCode == VynUntypedView ? coreCode : attributeCode;
}

// The core feature is looked up before anything is written, so a capture without one keeps its
// attribute unchanged.
HRESULT QorVynCaptureExtIVynCapture::SetViewType(VynViewType& iCode) {
  QorIVynCapture_var core(FindCoreViewFeature());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  // Dimetric and trimetric types live only in the core feature.
  const bool writesAttribute = iCode != VynDimetricView && iCode != VynTrimetricView;
  QorUnicodeString previous;
  bool hadPrevious = false;
  if (writesAttribute) {
    QorUnicodeString name = VynCaptureProperties::GetViewTypeName(iCode);
    if (name.IsEmpty()) return E_INVALIDARG;  // no code of the table: neither store is touched
    // Read before it is overwritten, as this text is what undoes the write when the core refuses
    // the type. If there was none to read, the undo writes an empty text.
    hadPrevious = SUCCEEDED(QorVynCorePLMAttributeServices::GetString(GetImpl(), ViewTypeAttribute(), previous));
    if (VYN_FAILED_HR(QorVynCorePLMAttributeServices::SetString(GetImpl(), ViewTypeAttribute(), name), ""))
      return E_UNEXPECTED;
  }
  // For dimetric and trimetric types this is the only write, so a failure leaves nothing to undo.
  if (VYN_FAILED_HR(core->SetViewType(iCode), "")) {
    // The core kept its type: the attribute gets its previous text back so that both agree.
    if (writesAttribute)
      QorVynCorePLMAttributeServices::SetString(GetImpl(), ViewTypeAttribute(),
                                                hadPrevious ? previous : QorUnicodeString());
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorVynCaptureExtIVynCapture::Get2DContentObject(QorBaseUnknown_var& oObject) {
  // Decided before the core feature is searched; oObject stays as the caller passed it.
  if (DetailObject()) return S_FALSE;
  VYN_CAPTURE_FORWARD(QorIVynCapture, Get2DContentObject(oObject));
}

HRESULT QorVynCaptureExtIVynCapture::GetProductDisplay(bool& ioDisplay) {
  // A capture that is no detail, or whose parent is no capture, falls through to its own core view
  // feature.
  if (QorIVynCaptureDetail_var detail{DetailObject()}) {
    QorIVynCapture_var parent(detail->GetParentObject());
    if (parent) return parent->GetProductDisplay(ioDisplay);
  }
  VYN_CAPTURE_FORWARD(QorIVynCapture, GetProductDisplay(ioDisplay));
}

HRESULT QorVynCaptureExtIVynCapture::GetViewText(QorBaseUnknown_var& oViewText) {
  // The macro returns on success and on failure alike, so it has to be the last statement of a
  // method. The target's result comes back unchanged.
  VYN_CAPTURE_FORWARD(QorIVynCapture, GetViewText(oViewText));
}

HRESULT QorVynCaptureExtIVynCapture::ListCallouts(QorListValQorBaseUnknown_var& oCallouts) {
  VYN_CAPTURE_FORWARD(QorIVynCapture, ListCallouts(oCallouts));
}

HRESULT QorVynCaptureExtIVynCapture::GetViewMode(int& oMode) {
  // The display operations ask the same feature for QorIVynCaptureVisu, so a feature that answers
  // QorIVynCapture but not this interface gives E_UNEXPECTED.
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, GetViewMode(oMode));
}

HRESULT QorVynCaptureExtIVynCapture::GetRepViewMode(int& oMode) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, GetRepViewMode(oMode));
}

HRESULT QorVynCaptureExtIVynCapture::GetPlaneObjectsOption(int& oOption) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, GetPlaneObjectsOption(oOption));
}

HRESULT QorVynCaptureExtIVynCapture::SetPlaneObjectsOption(int iOption) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetPlaneObjectsOption(iOption));
}

HRESULT QorVynCaptureExtIVynCapture::SetViewMode(int iMode) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetViewMode(iMode));
}

HRESULT QorVynCaptureExtIVynCapture::SetRepViewMode(int iMode) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetRepViewMode(iMode));
}

HRESULT QorVynCaptureExtIVynCapture::SetVisuOrigin(QorBaseUnknown* iSupport, double iX, double iY) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetVisuOrigin(iSupport, iX, iY));
}

HRESULT QorVynCaptureExtIVynCapture::SetVisuContext(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond, int iOption) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetVisuContext(iFirst, iSecond, iOption));
}

HRESULT QorVynCaptureExtIVynCapture::ResetVisu() { VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, ResetVisu()); }

HRESULT QorVynCaptureExtIVynCapture::SetVisuFlags(int iFlags) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, SetVisuFlags(iFlags));
}

HRESULT QorVynCaptureExtIVynCapture::GetVisuBackground(QorBaseUnknown_var& oBackground) {
  VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, GetVisuBackground(oBackground));
}

HRESULT QorVynCaptureExtIVynCapture::GetFrameVisibility(unsigned char& oFlag) {
  // Queried on the capture itself, so the frame operations neither need nor fill the cached core
  // view feature.
  QorIVynCoreView_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  // Any frame value other than hidden counts as visible.
  oFlag = core->GetFrameValue() == QorIVynCoreView::ViewFrameHidden ? 0 : 1;
  return S_OK;
}

HRESULT QorVynCaptureExtIVynCapture::SetFrameVisibility(unsigned char iFlag) {
  QorIVynCoreView_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  // Only the exact value 1 shows the frame: a flag of 2 hides it, and GetFrameVisibility then
  // gives 0.
  const int frame = iFlag == 1 ? QorIVynCoreView::ViewFrameShown : QorIVynCoreView::ViewFrameHidden;
  if (VYN_FAILED_HR(core->SetFrameValue(frame), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynCaptureExtIVynCapture::CreateDrivenSupportPlanes(QorBaseUnknown_var iElement,
                                                               QorBaseUnknown_var iSecondElement,
                                                               QorListValQorBaseUnknown_var& oPlanes) {
  // Written out instead of using the forwarding macro, which would return before the handles below
  // are cleared.
  QorIVynCapturePriv_var target(FindCoreViewFeature());
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  HRESULT result = target->CreateDrivenSupportPlanes(iElement, iSecondElement, oPlanes);
  // The parameters are copies, so this drops only the references held by this call; the caller's
  // handles keep theirs.
  iElement = nullptr;
  iSecondElement = nullptr;
  return result;
}

HRESULT QorVynCaptureExtIVynCapture::RefreshVisu() { VYN_CAPTURE_FORWARD(QorIVynCaptureVisu, RefreshVisu()); }

// The forwarding macro does not fit a method that returns a byte: its E_UNEXPECTED, 0x8000FFFF,
// would be cut to 0xFF and read as active. A missing feature therefore gives 0 explicitly.
unsigned char QorVynCaptureExtIVynCapture::IsVisuActive() {
  QorIVynCaptureVisu_var target(FindCoreViewFeature());
  if (VYN_NULL(target, "NULL handler")) return 0;
  return target->IsVisuActive();
}
