/*
 * Gives the 2D visualisation of a view exactly one child source, its authored view, and hands the
 * decoding of picks on to the visualisation manager. The base class holds this behaviour for a
 * given interface identifier, while the concrete class adds only the identifier of QorI2DGeoVisu
 * and the list of object types it extends.
 */
#include "visu2d/QorVynView2DGeoVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorI2DGeoVisu.h"
#include "QorIRYXResultView.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynView.h"
#include "QorVisManager.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynView2DGeoVisuAdapter, TypeOfClass_DataExtension, QorZebVisuAdapt, "QorNull")

QOR_IMPLEMENT_CLASS(QorEVynView2DGeoVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNView",
                    "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemMBDView", "PCCMemVYNCapture",
                    "PCCMemRYXResultView")
VYN_REGISTER_TIE(QorI2DGeoVisu, QorEVynView2DGeoVisu)

QorVynView2DGeoVisuAdapter::QorVynView2DGeoVisuAdapter(const IID& iInterface) : QorZebVisuAdapt(iInterface) {}
QorVynView2DGeoVisuAdapter::~QorVynView2DGeoVisuAdapter() = default;

void QorVynView2DGeoVisuAdapter::GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) {
  // The object is asked as a view first and as a RYX result view only when that yields null, so
  // one of the two interfaces is enough.
  QorBaseUnknown_var view = QorIVynView_var(GetImpl());
  if (!view) view = QorIRYXResultView_var(GetImpl());
  if (VYN_NULL(view, "NULL handler")) return;
  QorIVynAuthViewsContainer_var container(view);
  if (VYN_NULL(container, "NULL handler")) return;
  // The child is appended, so entries the caller already had stay in place; both early returns
  // above leave the list as it came.
  ioChildren.Append(container->GetAuthView());
}

HRESULT QorVynView2DGeoVisuAdapter::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) return S_OK;
  return manager->DecodeNextGraphicElement(iPick, oPath);
}

QorEVynView2DGeoVisu::QorEVynView2DGeoVisu() : QorVynView2DGeoVisuAdapter(IID_QorI2DGeoVisu) {}
QorEVynView2DGeoVisu::~QorEVynView2DGeoVisu() = default;
