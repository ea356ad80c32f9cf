#include "annotations/QorEVynRouteFactory.h"

#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynRouteFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynRouteFactory, TypeOfClass_DataExtension, QorVynRouteFactoryAdapter, "View", "ViewWxn",
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView")
VYN_REGISTER_TIE(QorIVynRouteFactory, QorEVynRouteFactory)

namespace {
const QorUnicodeString s_catalog("VynSymb.feat");
}  // namespace

QorEVynRouteFactory::QorEVynRouteFactory() = default;
QorEVynRouteFactory::~QorEVynRouteFactory() = default;

HRESULT QorEVynRouteFactory::GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) {
  oStartup = VynName_VynRoute;
  oCatalog = s_catalog;
  return S_OK;
}
