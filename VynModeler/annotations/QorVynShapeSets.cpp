#include "annotations/QorVynShapeSets.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"

#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIVyn2DShapeSet, TypeOfClass_StatelessExtension, QorIVyn2DShapeSet, "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVyn2DShapeSet, QorVynSheetExtIVyn2DShapeSet)

QOR_IMPLEMENT_CLASS(QorVynSheetInstanceExtIVyn2DShapeSet, TypeOfClass_StatelessExtension, QorIVyn2DShapeSet,
                    "PCCMemVYNSheetInstance")
VYN_REGISTER_BOA(QorIVyn2DShapeSet, QorVynSheetInstanceExtIVyn2DShapeSet)

QOR_IMPLEMENT_CLASS(QorVynViewInstanceExtIVyn2DShapeSet, TypeOfClass_StatelessExtension, QorIVyn2DShapeSet,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance")
VYN_REGISTER_BOA(QorIVyn2DShapeSet, QorVynViewInstanceExtIVyn2DShapeSet)

QOR_IMPLEMENT_CLASS(QorVynViewShapeSet, TypeOfClass_StatelessExtension, QorIVyn2DShapeSet, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemMBDView", "PCCMemAllocationDiagram", "PCCMemActivityDiagram")
VYN_REGISTER_BOA(QorIVyn2DShapeSet, QorVynViewShapeSet)

QOR_IMPLEMENT_CLASS(QorEVynViewInstanceShapeContainer, TypeOfClass_StatelessExtension, QorIVynShapeContainer,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynShapeContainer, QorEVynViewInstanceShapeContainer)

QOR_IMPLEMENT_CLASS(QorEVynViewShapeContainer, TypeOfClass_StatelessExtension, QorIVynShapeContainer, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynShapeContainer, QorEVynViewShapeContainer)

namespace {
/// A failure of the target becomes E_UNEXPECTED after a failed check, any success S_OK.
HRESULT Normalised(HRESULT iResult) {
  if (VYN_FAILED_HR(iResult, "")) return E_UNEXPECTED;
  return S_OK;
}

/// The interface I of the core view feature of a view; null after a check at the first missing link.
template <class Handle>
Handle OfCoreViewFeature(QorBaseUnknown* iView) {
  QorIVynCoreViewFeatAccess_var access(iView);
  if (VYN_NULL(access, "NULL handler")) return Handle();
  Handle target(access->GetCoreViewFeature());
  if (VYN_NULL(target, "NULL handler")) return Handle();
  return target;
}

/// The view an instance shows; null after a check.
QorIVynView_var ViewOf(QorBaseUnknown* iInstance) {
  QorIVynViewInstance_var instance(iInstance);
  if (VYN_NULL(instance, "NULL handler")) return QorIVynView_var();
  QorIVynView_var view = instance->GetView();
  if (VYN_NULL(view, "NULL handler")) return QorIVynView_var();
  return view;
}
}  // namespace

// The four shape sets: one body per operation over each member's walk.
#define QOR_VYN_SHAPE_SET_OPERATIONS(C, RESULT)                     \
  HRESULT C::List2DShapes(QorListValQorBaseUnknown_var& ioShapes) { \
    QorIVyn2DShapeSet_var target = Target();                        \
    if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;      \
    return RESULT(target->List2DShapes(ioShapes));                  \
  }                                                                 \
  HRESULT C::Remove2DShape(QorBaseUnknown* iShape) {                \
    QorIVyn2DShapeSet_var target = Target();                        \
    if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;      \
    return RESULT(target->Remove2DShape(iShape));                   \
  }

namespace {
HRESULT Unchanged(HRESULT iResult) { return iResult; }
}  // namespace

QOR_VYN_SHAPE_SET_OPERATIONS(QorVynSheetExtIVyn2DShapeSet, Normalised)
QOR_VYN_SHAPE_SET_OPERATIONS(QorVynSheetInstanceExtIVyn2DShapeSet, Normalised)
QOR_VYN_SHAPE_SET_OPERATIONS(QorVynViewInstanceExtIVyn2DShapeSet, Normalised)
QOR_VYN_SHAPE_SET_OPERATIONS(QorVynViewShapeSet, Unchanged)
#undef QOR_VYN_SHAPE_SET_OPERATIONS

QorIVyn2DShapeSet_var QorVynSheetExtIVyn2DShapeSet::Target() {
  QorIVynBackgroundViewAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIVyn2DShapeSet_var();
  QorIVynAuthView_var background = access->GetBackgroundAuthView();
  if (VYN_NULL(background, "NULL handler")) return QorIVyn2DShapeSet_var();
  return QorIVyn2DShapeSet_var(background);
}

QorIVyn2DShapeSet_var QorVynSheetInstanceExtIVyn2DShapeSet::Target() {
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVyn2DShapeSet_var();
  QorIVynSheet_var sheet = instance->GetSheet();
  if (VYN_NULL(sheet, "NULL handler")) return QorIVyn2DShapeSet_var();
  return QorIVyn2DShapeSet_var(sheet);
}

QorIVyn2DShapeSet_var QorVynViewInstanceExtIVyn2DShapeSet::Target() {
  QorIVynView_var view = ViewOf(GetImpl());
  if (!view) return QorIVyn2DShapeSet_var();
  return OfCoreViewFeature<QorIVyn2DShapeSet_var>(view);
}

QorIVyn2DShapeSet_var QorVynViewShapeSet::Target() {
  QorIVynAuthViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return QorIVyn2DShapeSet_var();
  QorListValQorBaseUnknown_var authViews = container->ListAuthViews();
  if (VYN_FALSE(authViews.Size() == 1, "")) return QorIVyn2DShapeSet_var();
  return QorIVyn2DShapeSet_var(authViews[1]);
}

HRESULT QorEVynViewInstanceShapeContainer::ListShapes(QorListValQorBaseUnknown_var& ioShapes) {
  QorIVynView_var view = ViewOf(GetImpl());
  QorIVynShapeContainer_var target(view);
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  return Normalised(target->ListShapes(ioShapes));
}

HRESULT QorEVynViewShapeContainer::ListShapes(QorListValQorBaseUnknown_var& ioShapes) {
  QorIVynShapeContainer_var target = OfCoreViewFeature<QorIVynShapeContainer_var>(GetImpl());
  if (!target) return E_UNEXPECTED;
  return Normalised(target->ListShapes(ioShapes));
}
