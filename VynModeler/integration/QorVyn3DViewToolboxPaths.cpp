// Path completion and deletion of instances of the 3D view toolbox.
#include "integration/QorVyn3DViewToolbox.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMClientCoreTransaction.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetInstance.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorSysBftier.h"
#include "QorZebModifications.h"
#include "QorZebPLMComponentsToolbox.h"
#include "QorZebVisuEventsToolbox.h"

#include <memory>

namespace {

// Both entry points trace with this one text, so the number tells which check refused: 100 to 120
// the arguments, 200 to 300 the context, 400 to 700 the layout head, 800 a capture instance
// outside the annotation set's views.
constexpr char kTraceText[] = "QorVyn3DViewToolbox::CompletePathElementFromContextPath";

// The leaf of the context's sub-path for the interface, when it answers the interface.
template <class I>
QorHandle<I> ElementOf(QorPathElement* iContext) {
  // The sub-path is owned here and deleted on return; the leaf leaves in a handle.
  std::unique_ptr<QorPathElement> sub(iContext->GetSubPath(I::ClassName()));
  if (!sub || sub->GetSize() == 0) return QorHandle<I>();
  // Path elements count from 1, so a sub-path of size 3 has its leaf at index 3.
  return QorHandle<I>(sub->GetElement(sub->GetSize()));
}

// Compares with IsEqual instead of by pointer, because one object can be reached through different
// interface pointers. Null entries are skipped.
bool Contains(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  for (const QorBaseUnknown_var& entry : iList)
    if (entry && entry->IsEqual(iObject)) return true;
  return false;
}

// The MBD view whose single representation instance holds the support plane's representation.
QorBaseUnknown_var MBDViewOfPlane(QorBaseUnknown* iPlane) {
  QorIPLMNavRepReference_var representation(QorZebPLMComponentsToolbox::GetPLMRepresentation(iPlane));
  if (!representation) return nullptr;
  QorListPtrQorIPLMNavRepInstance instances;
  HRESULT hr = representation->ListRepInstances(instances);
  QorBaseUnknown_var view;
  // With no instance, or with two or more, no single view can be named and the result stays null.
  if (SUCCEEDED(hr) && instances.Size() == 1 && instances[1]) {
    QorIPLMNavReference* father = nullptr;
    if (SUCCEEDED(instances[1]->GetAggregatingReference(&father)) && father) {
      // The handle takes its own reference before the one handed out by GetAggregatingReference is
      // given back, so the father stays alive in between.
      QorIPLMNavReference_var reference(father);
      father->Release();
      if (QorIMBDView_var mbd(reference); mbd) view = QorBaseUnknown_var(mbd);
    }
  }
  // Reached whether or not a view was found: each listed instance holds a reference to give back,
  // so nothing may return between the listing and this loop.
  for (QorIPLMNavRepInstance* instance : instances)
    if (instance) instance->Release();
  return view;
}

// The elements of the context path a completed path goes through.
struct PathContext {
  QorIVynAnnotationSet_var annotationSet;
  QorIVynAnnotationSetSession_var setSession;
  QorIVynLayout_var layout;
  QorIVynLayoutSession_var layoutSession;
  QorIVynSheetInstance_var sheetInstance;
  QorIVynSheet_var sheet;
  QorIVynCaptureInstance_var captureInstance;
  QorIVynCapture_var capture;
  QorBaseUnknown_var plane, mbdView;  // read for a full path only
};

// Only the annotation set and its session are mandatory. The other fields may stay null, and
// Complete chooses the shape of the path from those that are set.
HRESULT ReadContext(QorPathElement* iContext, bool iFull, PathContext& oContext) {
  oContext.annotationSet = ElementOf<QorIVynAnnotationSet>(iContext);
  // The comma operator writes the trace first and then yields E_FAIL; the other traced refusals
  // use the same form.
  if (!oContext.annotationSet) return QorSysBftier(200, kTraceText), E_FAIL;
  oContext.setSession = QorIVynAnnotationSetSession_var(oContext.annotationSet);
  if (!oContext.setSession) return QorSysBftier(210, kTraceText), E_FAIL;
  const int mode = oContext.setSession->GetVisuMode();
  oContext.layout = ElementOf<QorIVynLayout>(iContext);
  oContext.layoutSession = QorIVynLayoutSession_var(oContext.layout);
  // Visualization mode 1 excludes a layout in the context. In that mode only a context without one
  // goes on, for example one with a capture instance directly under the set.
  if (mode == 1 && oContext.layout) return QorSysBftier(300, kTraceText), E_FAIL;
  oContext.sheetInstance = ElementOf<QorIVynSheetInstance>(iContext);
  // Without a sheet instance the sheet stays null, and the call through a null handle is avoided;
  // the capture below is read the same way.
  oContext.sheet = oContext.sheetInstance ? oContext.sheetInstance->GetSheet() : QorIVynSheet_var();
  oContext.captureInstance = ElementOf<QorIVynCaptureInstance>(iContext);
  oContext.capture = oContext.captureInstance ? oContext.captureInstance->GetCapture() : QorIVynCapture_var();
  if (iFull) {
    // A context without a support plane is no refusal here: plane and view just stay null.
    QorIZebSupportPlane_var supportPlane = ElementOf<QorIZebSupportPlane>(iContext);
    if (supportPlane) {
      oContext.plane = QorBaseUnknown_var(supportPlane);
      oContext.mbdView = MBDViewOfPlane(oContext.plane);
    }
  }
  return S_OK;
}

// The head of a path through a layout: the layout must be the set's current one, the sheet
// instance the layout's current sheet, and the capture instance one of the sheet's views.
HRESULT AddLayoutHead(const PathContext& iContext, QorPathElement& ioPath) {
  // The caller has already found a layout, so a null session here means that the layout does not
  // answer the session interface.
  if (VYN_NULL(iContext.layoutSession, "NULL handler")) return E_UNEXPECTED;
  QorIVynLayout_var current = iContext.setSession->GetCurrentLayout();
  if (!current || !current->IsEqual(iContext.layout)) return QorSysBftier(400, kTraceText), E_FAIL;
  if (!iContext.sheetInstance) return QorSysBftier(500, kTraceText), E_FAIL;
  QorIVynSheetInstance_var currentSheet = iContext.layoutSession->GetCurrentSheet();
  if (!currentSheet || !currentSheet->IsEqual(iContext.sheetInstance)) return QorSysBftier(600, kTraceText), E_FAIL;
  QorIVynViewsContainer_var views(iContext.sheet);
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  // The capture instance is optional: without one the head ends at the sheet.
  if (iContext.captureInstance && !Contains(views->GetViewInstances(), iContext.captureInstance))
    return QorSysBftier(700, kTraceText), E_FAIL;
  // Elements are added only after every check has passed, so a refusal leaves the path untouched.
  // The order runs from the outside in, each instance directly before the object it instantiates.
  ioPath.AddChildElement(iContext.annotationSet);
  ioPath.AddChildElement(iContext.layout);
  ioPath.AddChildElement(iContext.sheetInstance);
  ioPath.AddChildElement(iContext.sheet);
  if (iContext.captureInstance) {
    ioPath.AddChildElement(iContext.captureInstance);
    ioPath.AddChildElement(iContext.capture);
  }
  return S_OK;
}

HRESULT Complete(QorPathElement* iContext, QorPathElement* iObjectPath, QorPathElement*& oPath, bool iFull) {
  if (!iContext) return QorSysBftier(100, kTraceText), E_FAIL;
  if (!iObjectPath) return QorSysBftier(110, kTraceText), E_FAIL;
  // The result must come in null, since a path already held there would be overwritten and lost to
  // its owner.
  if (oPath) return QorSysBftier(120, kTraceText), E_FAIL;
  PathContext context;
  if (const HRESULT read = ReadContext(iContext, iFull, context); read != S_OK) return read;

  auto path = std::make_unique<QorPathElement>();
  if (VYN_NULL(path, "")) return E_UNEXPECTED;
  // Goes between head and object path; for the short form it adds nothing.
  auto addTail = [&]() {
    if (!iFull) return;
    path->AddChildElement(context.mbdView);
    path->AddChildElement(context.plane);
  };
  // A layout takes precedence over a bare capture instance. With a layout the capture instance is
  // looked up among the sheet's views, without one among the views of the annotation set itself.
  if (context.layout) {
    if (const HRESULT headed = AddLayoutHead(context, *path); headed != S_OK) return headed;
    addTail();
  } else if (context.captureInstance) {
    QorIVynViewsContainer_var views(context.annotationSet);
    if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
    if (!Contains(views->GetViewInstances(), context.captureInstance)) return QorSysBftier(800, kTraceText), E_FAIL;
    path->AddChildElement(context.annotationSet);
    path->AddChildElement(context.captureInstance);
    path->AddChildElement(context.capture);
    addTail();
  }
  // NextChildElement continues from the path's current position, so the path is rewound first.
  // This moves the position in the caller's own object path, which is not restored afterwards.
  iObjectPath->InitToTopElement();
  for (int i = 0; i < iObjectPath->GetSize(); ++i) path->AddChildElement(iObjectPath->NextChildElement());
  path->InitToTopElement();
  // Ownership passes to the caller only here; every earlier return deletes the partial path and
  // leaves oPath null.
  oPath = path.release();
  return S_OK;
}

}  // namespace

namespace QorVyn3DViewToolbox {

HRESULT CompletePathElementFromContextPath(QorPathElement*& iContext, QorPathElement*& iObjectPath,
                                           QorPathElement*& oPath) {
  return Complete(iContext, iObjectPath, oPath, false);
}

HRESULT CreateFullPathElementForAnnotation(QorPathElement*& iContext, QorPathElement*& iObjectPath,
                                           QorPathElement*& oPath) {
  return Complete(iContext, iObjectPath, oPath, true);
}

// Works in three passes: check all kinds, collect entities and fathers, then delete and notify.
// One element of another kind therefore ends the call before anything has been touched.
HRESULT DeleteVynCaptureAndMBDViewInstances(const QorListValQorBaseUnknown_var& iInstances) {
  for (const QorBaseUnknown_var& element : iInstances)
    if (!QorIVynCaptureInstance_var(element) && !QorIMBDViewInstance_var(element)) return E_FAIL;

  QorListPtrQorIPLMClientCoreSpecializedEntity entities;
  QorListValQorBaseUnknown_var fathers;
  // Gives back the QueryInterface references on every return. On success this happens after the
  // notifications, which still use the entities.
  struct Release {
    QorListPtrQorIPLMClientCoreSpecializedEntity& list;
    ~Release() {
      for (QorIPLMClientCoreSpecializedEntity* entity : list)
        if (entity) entity->Release();
    }
  } release{entities};

  for (const QorBaseUnknown_var& element : iInstances) {
    QorIPLMClientCoreSpecializedEntity* entity = nullptr;
    HRESULT hr = element->QueryInterface(IID_QorIPLMClientCoreSpecializedEntity, reinterpret_cast<void**>(&entity));
    if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
    if (VYN_NULL(entity, "")) return E_UNEXPECTED;
    entities.Append(entity);
    QorIPLMNavInstance_var instance(element);
    if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
    // The father has to be read before the deletion, while the instance can still be asked for it.
    QorIPLMNavReference* raw = nullptr;
    if (VYN_FAILED_HR(instance->GetAggregatingReference(&raw), "")) return E_UNEXPECTED;
    QorIPLMNavReference_var father(raw);
    if (raw) raw->Release();
    if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;
    // Fathers and entities grow in step, so index i means the same instance in both lists. Two
    // instances under one father enter that father twice and notify it twice.
    fathers.Append(QorBaseUnknown_var(father));
  }

  QorIPLMClientCoreTransaction_var transaction;
  HRESULT hr = QorPLMClientCore::GetCurrent(transaction);
  if (SUCCEEDED(hr) && transaction) hr = transaction->DeleteEntities(entities);
  // A successful call that hands back no transaction leaves hr a success code, so the handle is
  // tested as well.
  if (VYN_FALSE(SUCCEEDED(hr) && transaction, "")) return E_UNEXPECTED;

  // Runs only after the deletion succeeded, so no father is told of a removal that did not happen.
  for (int i = 1; i <= entities.Size(); ++i)
    QorZebVisuEventsToolbox::DispatchNotification(fathers[i], QorDbiModifyRemoveChild(fathers[i], entities[i]));
  return S_OK;
}

}  // namespace QorVyn3DViewToolbox
