/*
 * Resolves a layout through the inherited LoadObject and brings the content of one sheet into
 * memory through a protected opener. LoadVynSheet starts from the object the adapter already knows
 * and does not call LoadVynLayout itself, so a loader made from an identifier has to load its
 * layout first. The sheet instance is then chosen, its content looked for, and the opener used
 * only when that content is missing.
 */
#include "layout/QorVynLayoutLoader.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynPLMOpening.h"

#include "QorAdpProtectedOpener.h"
#include "QorIContainer.h"
#include "QorIPLMComponent.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSheetInstance.h"
#include "QorPLMComponentData.h"
#include "QorZebPLMComponentsToolbox.h"
#include "interfaces/QorIVynSheetsContainer.h"

// The class table gives the meta base QorBaseUnknown; the C++ base is the loaders' shared adapter.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynLayoutLoader, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

using QorVynPLMOpening::IdentifierOf;

QorVynLayoutLoader::QorVynLayoutLoader() = default;

QorVynLayoutLoader::QorVynLayoutLoader(const QorIAdpPLMIdentificator_var& iLayoutIdentifier)
    : m_layoutIdentifier(iLayoutIdentifier) {}

QorVynLayoutLoader::QorVynLayoutLoader(const QorIVynLayout_var& iLayout)
    : QorVynLoaderAdapter(iLayout ? iLayout->GetImpl() : nullptr) {
  // A null layout reaches this point too: the loader is still constructed, with a null object and
  // an empty identifier.
  QorIAdpPLMIdentificator_var identifier = IdentifierOf(iLayout);
  if (identifier) m_layoutIdentifier = identifier;
}

QorVynLayoutLoader::QorVynLayoutLoader(const QorVynLayoutLoader& iOther) = default;
QorVynLayoutLoader& QorVynLayoutLoader::operator=(const QorVynLayoutLoader& iOther) = default;

QorVynLayoutLoader::~QorVynLayoutLoader() { EmptyOwnBag(); }

QorBaseUnknown_var QorVynLayoutLoader::LoadVynLayout(QorOmbLifeCycleRootsBag* ioBag) {
  return LoadObject(QorIAdpPLMIdentificator_var(m_layoutIdentifier.Get()), ioBag);
}

bool QorVynLayoutLoader::IsSheetContentLoaded(QorBaseUnknown* iSheetInstance, bool& oBroken) {
  // Broken until the whole chain is walked, so every early return reports it. The caller needs the
  // difference: a broken chain ends the load, missing content starts an opening.
  oBroken = true;
  QorIVynCoreSheet_var coreSheet(iSheetInstance);
  if (!coreSheet) {
    QorIVynSheetInstance_var sheetInstance(iSheetInstance);
    if (sheetInstance) coreSheet = sheetInstance->GetSheet();
  }
  if (VYN_NULL(coreSheet, "NULL handler")) return false;
  QorIVynCoreViewStreamFeatContAccess_var streamAccess(coreSheet->GetStream());
  if (VYN_NULL(streamAccess, "NULL handler")) return false;
  QorIVynCoreFeatContainerInfo_var containerInfo(coreSheet);
  if (VYN_NULL(containerInfo, "NULL handler")) return false;
  oBroken = false;
  VynFeatContInfo description;
  containerInfo->GetFeatContainerInfo(description);
  QorIContainer_var container;
  streamAccess->GetViewStreamFeatContainer(container, description);
  // From here on, false only means not loaded: the container is null or does not answer the
  // authored views interface.
  return QorIVynCoreAuthViewsContainer_var(container) != nullptr;
}

QorBaseUnknown_var QorVynLayoutLoader::LoadVynSheet(QorOmbLifeCycleRootsBag* ioBag) {
  QorBaseUnknown_var layout = KnownObject();
  if (VYN_NULL(layout, "NULL handler")) return QorBaseUnknown_var();
  QorIVynLayoutSession_var session(layout);
  if (VYN_NULL(session, "NULL handler")) return QorBaseUnknown_var();

  QorBaseUnknown_var sheetInstance(session->GetCurrentSheet());
  if (!sheetInstance) {
    QorIVynSheetsContainer_var sheets(layout);
    if (VYN_NULL(sheets, "NULL handler")) return QorBaseUnknown_var();
    QorListValQorBaseUnknown_var instances = sheets->GetSheetInstances();
    if (instances.Size() > 0) {
      // The list counts from 1. When it is empty, sheetInstance stays null and the missing
      // identifier below ends the call.
      QorIVynSheetInstance_var first(instances[1]);
      if (VYN_NULL(first, "NULL handler")) return QorBaseUnknown_var();
      sheetInstance = first;
    }
  }
  QorIAdpPLMIdentificator_var identifier = IdentifierOf(sheetInstance);
  if (!identifier) return QorBaseUnknown_var();

  // A sheet instance that is not in session is not opened here.
  if (!QorZebPLMComponentsToolbox::FindInSession(identifier)) return sheetInstance;
  bool broken = false;
  if (IsSheetContentLoaded(sheetInstance, broken)) return sheetInstance;
  if (broken) return QorBaseUnknown_var();

  QorIAdpProtectedCompletionParameters_var parameters(m_sheetParameters);
  QorAdpProtectedOpener opener(parameters, nullptr);
  if (VYN_FAILED_HR(opener.AddElement(identifier), "")) return QorBaseUnknown_var();
  QorPLMComponentData data;
  // A refused opening gives null without a check line, unlike the failed AddElement above.
  if (FAILED(opener.CompleteAndOpen(data, BagOf(ioBag), m_sheetRules))) return QorBaseUnknown_var();
  QorBaseUnknown_var opened;
  data.GetComponent(identifier, CLSID_QorBaseUnknown, opened);
  return opened;
}
