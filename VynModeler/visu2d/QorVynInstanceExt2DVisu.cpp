/*
 * Supplies the drawing rules of placed instances to the shared adapter
 * QorVynDiagramInstanceVisuAdapt, which the classes here specialise by overriding its questions
 * about grid, frame, look, content and box observer. Capture and diagram instances also listen to
 * their automatic 2D box and turn a change of it into a view-frame notification. Result-view and
 * background-view instances replace the content that is drawn. The print class is tied to
 * QorIZebPrintGeoVisu instead of QorI2DGeoVisu, so an instance type listed for both can carry a
 * screen and a print extension side by side.
 */
#include "visu2d/QorVynInstanceExt2DVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynActivateLook.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynGridSettings.h"

#include "QorI2DGeoVisu.h"
#include "QorIRYXResultView.h"
#include "QorIVynCaptureBoundingBoxes.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynViewInstance.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorIZebViewMakeUp.h"
#include "QorZebVisuEventsToolbox.h"

// The QorIZeb2DBoxAutoObserver tie is what lets ConnectOnce find an observer on the instance
// itself. Without it the lookup there gives null and On2DBoxModified is not registered with the
// box. The same holds for the diagram class below.
QOR_IMPLEMENT_CLASS(QorVynCaptureInstanceExt2DVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNCaptureInstance",
                    "PCCMemVYNSupplementalGeometryInstance", "PCCMemMBDViewInstance")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynCaptureInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynGridSettings, QorVynCaptureInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynCaptureInstanceFrameBoundingBox, QorVynCaptureInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIZeb2DBoxAutoObserver, QorVynCaptureInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynCaptureBoundingBox, QorVynCaptureInstanceExt2DVisu)

QOR_IMPLEMENT_CLASS(QorVynDiagramInstanceExt2DVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNViewInstance",
                    "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynDiagramInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynActivateLook, QorVynDiagramInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynGridSettings, QorVynDiagramInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynCaptureInstanceFrameBoundingBox, QorVynDiagramInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIZeb2DBoxAutoObserver, QorVynDiagramInstanceExt2DVisu)

QOR_IMPLEMENT_CLASS(QorVynResultViewInstanceExt2DVisu, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemRYXResultViewInstance")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynResultViewInstanceExt2DVisu)

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynBackgroundViewInstanceVisuAdapter, TypeOfClass_DataExtension,
                                 QorVynDiagramInstanceVisuAdapt, "QorNull")

QOR_IMPLEMENT_CLASS(QorVynBackgroundViewInstanceExt2DVisu, TypeOfClass_DataExtension, QorExtIVisu,
                    "PCCMemVYNBackgroundViewRepInstance")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorVynBackgroundViewInstanceExt2DVisu)
VYN_REGISTER_TIE(QorIVynGridSettings, QorVynBackgroundViewInstanceExt2DVisu)

QOR_IMPLEMENT_CLASS(QorVynDiagramInstanceExtPrintVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNViewInstance",
                    "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIZebPrintGeoVisu, QorVynDiagramInstanceExtPrintVisu)

namespace {
// Each class reads "HASGRID" once, at its first question.
QorVynSetting s_captureGrid("HASGRID");
// Shared with the result-view class, which inherits HasGrid from the diagram class.
QorVynSetting s_diagramGrid("HASGRID");
// Serves the background adapter and, by inheritance, the extension class derived from it.
QorVynSetting s_backgroundGrid("HASGRID");

// Asks the instance's QorIZebViewMakeUp. A missing make-up or a failed call counts as "no frame",
// so a caller can't tell these from a frame that is switched off.
bool FrameVisibleOf(QorBaseUnknown* iInstance) {
  QorIZebViewMakeUp_var makeup(iInstance);
  if (VYN_NULL(makeup, "NULL handler")) return false;
  // The make-up answers in a byte, and a value other than 0 means visible.
  unsigned char visible = 0;
  if (VYN_FAILED_HR(makeup->IsFrameVisible(visible), "")) return false;
  return visible != 0;
}

// Registers the instance as observer of its own automatic box: observable and observer are two
// interfaces asked of the same object. The caller passes in the flag that remembers the attempt,
// so repeated calls don't add the observer twice.
void ConnectOnce(QorBaseUnknown* iInstance, bool& ioConnected) {
  if (ioConnected) return;
  // Set before the lookups, so it records the attempt and not its success: an instance found
  // without observable at the first call is not asked again through the same flag.
  ioConnected = true;
  QorIZeb2DBoxAutoObservable_var observable(iInstance);
  // Having no automatic box is an ordinary case, hence the plain test without a reported check.
  if (!observable) return;
  QorIZeb2DBoxAutoObserver_var observer(iInstance);
  if (observer) observable->AddObserver(observer);
}
}  // namespace

// ---- capture instances ---------------------------------------------------------------------------

QorVynCaptureInstanceExt2DVisu::QorVynCaptureInstanceExt2DVisu() : QorVynDiagramInstanceVisuAdapt(IID_QorI2DGeoVisu) {}
QorVynCaptureInstanceExt2DVisu::~QorVynCaptureInstanceExt2DVisu() = default;

bool QorVynCaptureInstanceExt2DVisu::HasGrid() { return s_captureGrid.IsOn(); }
bool QorVynCaptureInstanceExt2DVisu::IsFrameShown() { return FrameVisibleOf(GetImpl()); }

// Unlike the diagram class, which keeps the look in its own member, this one asks the object for
// QorIVynActivateLook at each call and stores nothing. A flag of 1 gives true, and 0 or a missing
// interface gives false without a report.
bool QorVynCaptureInstanceExt2DVisu::IsLookActivated() {
  QorIVynActivateLook_var look(GetImpl());
  return look && look->GetActivateLook() != 0;
}

// The flag is a member inherited from the adapter, so the single attempt counts per extension
// object, not per class.
void QorVynCaptureInstanceExt2DVisu::ConnectBoxObserver() { ConnectOnce(GetImpl(), m_boxObserverConnected); }

// Called through the observer tie once ConnectBoxObserver has registered the instance. It leaves
// the representation alone and dispatches a notification on the instance, whose result is handed
// back.
HRESULT QorVynCaptureInstanceExt2DVisu::On2DBoxModified() {
  return QorZebVisuEventsToolbox::DispatchModifyViewFrameStatus(GetImpl());
}

// ---- view and diagram instances ------------------------------------------------------------------

QorVynDiagramInstanceExt2DVisu::QorVynDiagramInstanceExt2DVisu() : QorVynDiagramInstanceVisuAdapt(IID_QorI2DGeoVisu) {}
QorVynDiagramInstanceExt2DVisu::~QorVynDiagramInstanceExt2DVisu() = default;

// Result-view instances get this answer too, as they don't override it.
bool QorVynDiagramInstanceExt2DVisu::HasGrid() { return s_diagramGrid.IsOn(); }
bool QorVynDiagramInstanceExt2DVisu::IsFrameShown() { return FrameVisibleOf(GetImpl()); }
// Works with the diagram class's own QorIZeb2DBoxAutoObserver tie. The result-view class inherits
// the method.
void QorVynDiagramInstanceExt2DVisu::ConnectBoxObserver() { ConnectOnce(GetImpl(), m_boxObserverConnected); }

HRESULT QorVynDiagramInstanceExt2DVisu::On2DBoxModified() {
  return QorZebVisuEventsToolbox::DispatchModifyViewFrameStatus(GetImpl());
}

// ---- result-view instances -----------------------------------------------------------------------

QorVynResultViewInstanceExt2DVisu::QorVynResultViewInstanceExt2DVisu() = default;
QorVynResultViewInstanceExt2DVisu::~QorVynResultViewInstanceExt2DVisu() = default;

// The content hangs on the reference, not on the placed instance, so QorIRYXResultView is asked of
// GetInstanceReference(). If that gives no result view, the list is left as it came and the
// instance has no content from here.
void QorVynResultViewInstanceExt2DVisu::GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIRYXResultView_var view(GetInstanceReference());
  if (VYN_NULL(view, "NULL handler")) return;
  ioChildren.Append(QorBaseUnknown_var(view));
}

// ---- background-view instances -------------------------------------------------------------------

QorVynBackgroundViewInstanceVisuAdapter::QorVynBackgroundViewInstanceVisuAdapter() = default;
QorVynBackgroundViewInstanceVisuAdapter::~QorVynBackgroundViewInstanceVisuAdapter() = default;

bool QorVynBackgroundViewInstanceVisuAdapter::HasGrid() { return s_backgroundGrid.IsOn(); }

// Walks from the instance to its sheet, and from the sheet to the sheet's background access. A
// missing link on the way ends the walk with a reported check and leaves ioChildren unchanged.
void QorVynBackgroundViewInstanceVisuAdapter::GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynViewInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return;
  QorIVynCoreSheet_var sheet(instance->GetSheet());
  if (VYN_NULL(sheet, "NULL handler")) return;
  QorIVynBackgroundViewAccess_var access(sheet);
  if (VYN_NULL(access, "NULL handler")) return;
  // This is the authoring view of the background. The sheet's own representation draws the object
  // from GetBackgroundZebView instead, so the two calls are not interchangeable.
  ioChildren.Append(QorBaseUnknown_var(access->GetBackgroundAuthView()));
}

// Adds no behaviour to the adapter. It exists to be created: the adapter is declared with a null
// creator and bound to "QorNull", while this class is bound to the background-view instance type
// and tied to its interfaces.
QorVynBackgroundViewInstanceExt2DVisu::QorVynBackgroundViewInstanceExt2DVisu() = default;
QorVynBackgroundViewInstanceExt2DVisu::~QorVynBackgroundViewInstanceExt2DVisu() = default;

// ---- print ---------------------------------------------------------------------------------------

QorVynDiagramInstanceExtPrintVisu::QorVynDiagramInstanceExtPrintVisu() = default;
QorVynDiagramInstanceExtPrintVisu::~QorVynDiagramInstanceExtPrintVisu() = default;
