// The standard services over the catalog, and the drafting stand-in's failure switches.
#include "QorAnnStandardServices.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwTestSwitches.h"
#include "QorRyxStandardServices.h"

QorFailureSwitch QorDrwTestSwitches::GetSheetFormats("QorRyxStandardServices::GetSheetFormats");
QorFailureSwitch QorDrwTestSwitches::GetVersion("QorAnnStandardServices::GetVersion");
QorFailureSwitch QorDrwTestSwitches::GetAvailableSheetStyles("QorAnnStandardServices::GetAvailableSheetStyles");

QorFailureSwitch QorDrwTestSwitches::SetStandardInfo("QorIVynStandardRuntime::SetStandardInfo");
QorFailureSwitch QorDrwTestSwitches::GetCurrentTransaction("QorPLMClientCore::GetCurrent");
QorFailureSwitch QorDrwTestSwitches::DeleteEntities("QorIPLMClientCoreTransaction::DeleteEntities");
QorFailureSwitch QorDrwTestSwitches::InstantiateRepresentation("QorIPLMClientCoreReference::InstantiateRepresentation");
QorFailureSwitch QorDrwTestSwitches::InstantiateRepresentationNull(
    "QorIPLMClientCoreReference::InstantiateRepresentation (null)");
QorFailureSwitch QorDrwTestSwitches::CreateViewText("QorIAnnViewTextFactory::CreateViewText");
QorFailureSwitch QorDrwTestSwitches::SetActivation("QorIVynActivateVisualization::SetActivation");

void QorDrwTestSwitches::ResetAll() {
  for (QorFailureSwitch* s :
       {&GetSheetFormats, &GetVersion, &GetAvailableSheetStyles, &SetStandardInfo, &GetCurrentTransaction,
        &DeleteEntities, &InstantiateRepresentation, &InstantiateRepresentationNull, &CreateViewText, &SetActivation})
    s->Reset();
}

namespace {
template <class T>
T* CopyToArray(const std::vector<T>& items) {
  T* array = new T[items.size()];
  for (std::size_t i = 0; i < items.size(); ++i) array[i] = items[i];
  return array;
}
}  // namespace

HRESULT QorRyxStandardServices::GetSheetFormats(QorIRyxStandard* standard, QorDrwStdSheetFormat*& oFormats,
                                                int& oCount) {
  oFormats = nullptr;
  oCount = 0;
  if (QorDrwTestSwitches::GetSheetFormats.ShouldFail() || !standard) return E_FAIL;
  QorUnicodeString name;
  if (FAILED(standard->GetStandardName(name))) return E_FAIL;
  QorDrwStandardDefinition definition;
  if (!QorDrwStandardCatalog::Find(name, definition)) return E_FAIL;
  oFormats = CopyToArray(definition.SheetFormats);
  oCount = static_cast<int>(definition.SheetFormats.size());
  return S_OK;
}

void QorRyxStandardServices::ReleaseSheetFormats(QorDrwStdSheetFormat* formats) { delete[] formats; }

QorAnnStandardServices::QorAnnStandardServices(const QorUnicodeString& name) : m_name(name) {}

HRESULT QorAnnStandardServices::GetVersion(int& oVersion) const {
  if (QorDrwTestSwitches::GetVersion.ShouldFail()) return E_FAIL;
  QorDrwStandardDefinition definition;
  if (m_name.IsEmpty() || !QorDrwStandardCatalog::Find(m_name, definition)) return E_FAIL;
  oVersion = definition.Version;
  return S_OK;
}

HRESULT QorAnnStandardServices::GetAvailableSheetStyles(QorDrwStdSheetStyle*& oStyles, int& oCount) const {
  oStyles = nullptr;
  oCount = 0;
  if (QorDrwTestSwitches::GetAvailableSheetStyles.ShouldFail()) return E_FAIL;
  QorDrwStandardDefinition definition;
  if (m_name.IsEmpty() || !QorDrwStandardCatalog::Find(m_name, definition)) return E_FAIL;
  oStyles = CopyToArray(definition.SheetStyles);
  oCount = static_cast<int>(definition.SheetStyles.size());
  return S_OK;
}

void QorAnnStandardServices::ReleaseSheetStyles(QorDrwStdSheetStyle* styles) { delete[] styles; }
