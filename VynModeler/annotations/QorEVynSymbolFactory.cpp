#include "annotations/QorEVynSymbolFactory.h"

#include "frame/QorVynNames.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynSymbolFactory.h"

QOR_IMPLEMENT_CLASS(QorEVynSymbolFactory, TypeOfClass_DataExtension, QorVynSymbolFactoryAdapter, "PCCMemVYNView",
                    "View", "ViewWxn", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_TIE(QorIVynSymbolFactory, QorEVynSymbolFactory)

namespace {
const QorUnicodeString s_catalog("VynSymb.feat");
}  // namespace

QorEVynSymbolFactory::QorEVynSymbolFactory() = default;
QorEVynSymbolFactory::~QorEVynSymbolFactory() = default;

HRESULT QorEVynSymbolFactory::GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) {
  oStartup = VynName_VynSymbolInstance;
  oCatalog = s_catalog;
  return S_OK;
}
