/*
 * Answers a view's frame visibility by reading the frame value of its core view and converting it
 * to the values of QorIVynView.
 */
#include "views/QorVynViewExtIVynView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynModelerServices.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreView.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtIVynView, TypeOfClass_DataExtension, QorIVynView, "PCCMemVYNView",
                    "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynView, QorVynViewExtIVynView)

QorVynViewExtIVynView::QorVynViewExtIVynView() = default;
QorVynViewExtIVynView::~QorVynViewExtIVynView() = default;

int QorVynViewExtIVynView::GetFrameVisibility() {
  QorIVynCoreView_var core(GetImpl());
  // A result of 1 can therefore mean a visible frame or a missing core view; only the logged check
  // tells the two apart.
  if (VYN_NULL(core, "NULL handler")) return 1;
  return QorVynModelerServices::ConvertCoreViewValue(core->GetFrameValue());
}
