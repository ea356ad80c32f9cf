/*
 * Defines and registers the interfaces of printable objects and gives default answers for them.
 * The adapter answers for the object that GetImpl returns: a name from its component or class, a
 * description built on that name, and an image size from the print toolbox's paper. A Tolvar gets
 * two extensions: one hands out the display object only after InitDisplayObject has succeeded, the
 * other builds the representation.
 */
#include "QorPrintables.h"

#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIZebX2DGeoVisu.h"
#include "QorPLMComponent.h"
#include "QorPrintScene.h"
#include "QorPrintTestSwitches.h"

#include <string>
#include <string_view>

// The number goes into the first field and the last byte, so two interfaces differ as long as
// their numbers do. Use each number once; changing one changes the identity of its interface.
#define QOR_PRINTABLE_IID(n)                                                             \
  {                                                                                      \
    0x3E5A0A00u + (n), 0x4452, 0x5657, { 0x8C, 0x33, 0x0A, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
QOR_DEFINE_INTERFACE(QorIPrintables, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(1))
QOR_DEFINE_INTERFACE(QorIPrintable, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(2))
QOR_DEFINE_INTERFACE(QorIPrintableDrafting, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(3))
QOR_DEFINE_INTERFACE(QorIPrintDraftingInformations, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(4))
QOR_DEFINE_INTERFACE(QorIBatchPrintable, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(5))
QOR_DEFINE_INTERFACE(QorIZebTolvarPriv, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(7))
QOR_DEFINE_INTERFACE(QorIZebX2DGeoVisu, QorIVisu, QOR_OM_LIBRARY_NAME, QOR_PRINTABLE_IID(8))
QOR_PLATFORM_REGISTER_INTERFACE(QorIPrintables)
QOR_PLATFORM_REGISTER_INTERFACE(QorIPrintable)
QOR_PLATFORM_REGISTER_INTERFACE(QorIPrintableDrafting)
QOR_PLATFORM_REGISTER_INTERFACE(QorIPrintDraftingInformations)
QOR_PLATFORM_REGISTER_INTERFACE(QorIBatchPrintable)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebTolvarPriv)
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebX2DGeoVisu)

QorFailureSwitch QorPrintTestSwitches::GetImageName("QorZebPrintableAdapter::GetImageName");

// ---- the printable adapter ----------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebPrintableAdapter, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorZebPrintableAdapter::QorZebPrintableAdapter() = default;
QorZebPrintableAdapter::~QorZebPrintableAdapter() = default;

HRESULT QorZebPrintableAdapter::GetRenderMode(int& oMode) {
  oMode = 0;
  return S_OK;
}

HRESULT QorZebPrintableAdapter::GetImageDescription(QorUnicodeString& oDescription) {
  QorUnicodeString name;
  // The description is written only once the name is known, so a failure leaves the caller's
  // string as it was. The name "Part A1" gives "Print of Part A1".
  if (FAILED(GetImageName(name))) return E_FAIL;
  oDescription = QorUnicodeString(std::string("Print of ").append(name.str()));
  return S_OK;
}

HRESULT QorZebPrintableAdapter::GetImageTitle(QorUnicodeString& oTitle) {
  oTitle = QorUnicodeString("");
  return S_OK;
}

HRESULT QorZebPrintableAdapter::SetSVGUUId(const QorUnicodeString& iUUId) {
  m_svgUUId = iUUId;
  return S_OK;
}

HRESULT QorZebPrintableAdapter::GetSVGUUId(QorUnicodeString& oUUId) {
  oUUId = m_svgUUId;
  return S_OK;
}

HRESULT QorZebPrintableAdapter::GetImageName(QorUnicodeString& oName) {
  if (QorPrintTestSwitches::GetImageName.ShouldFail()) return E_FAIL;
  QorBaseUnknown* object = GetImpl();
  // A component is named by its type without a leading PCCMem, a space and its identifier:
  // PCCMemPart with A1 gives "Part A1".
  if (QorPLMComponent* component = QorPLMComponent::Of(object)) {
    std::string_view type = component->LateType();
    if (type.substr(0, 6) == "PCCMem") type.remove_prefix(6);
    const std::string identifier = component->Identifier();
    std::string name;
    name.reserve(type.size() + 1 + identifier.size());
    name.append(type).append(" ").append(identifier);
    oName = QorUnicodeString(std::move(name));
    return S_OK;
  }
  // Without a component the class name serves; a null object or one without a meta object gives an
  // empty name, still with S_OK.
  oName = QorUnicodeString(object && object->GetMetaObject() ? object->GetMetaObject()->GetName() : "");
  return S_OK;
}

HRESULT QorZebPrintableAdapter::GetImageSize(float& oXMin, float& oYMin, float& oXMax, float& oYMax) {
  double width = 0.0, height = 0.0;
  // The image covers the whole paper from the origin, so an object with neither a sheet format nor
  // a print area gets (0, 0) to (210, 297).
  QorZebPrintToolbox::GetPaper(QorBaseUnknown_var(GetImpl()), width, height);
  oXMin = 0.0f;
  oYMin = 0.0f;
  oXMax = static_cast<float>(width);
  oYMax = static_cast<float>(height);
  return S_OK;
}

// ---- the Tolvar's private side ------------------------------------------------------------------

/// A Tolvar feature displays itself once prepared for its owner: its 3D visualisation is an empty
/// bag (the Tolvar's annotations are not drawn by this stand-in).
class QorZebTolvarExtIPriv : public QorIZebTolvarPriv {
  QOR_DECLARE_CLASS(QorZebTolvarExtIPriv)
 public:
  HRESULT InitDisplayObject(QorIZebTolvarOwnerPriv* iOwner) override {
    // The owner is only checked for null, not kept; a refused call leaves the state as it was.
    if (!iOwner) return E_INVALIDARG;
    m_prepared = true;
    return S_OK;
  }
  HRESULT GetDisplayObject(QorBaseUnknown_var& oObject) override {
    // Before preparation the handle is empty and the code is S_FALSE, which SUCCEEDED accepts, so
    // a caller has to test for S_OK or look at the handle.
    oObject = m_prepared ? QorBaseUnknown_var(GetImpl()) : QorBaseUnknown_var();
    return m_prepared ? S_OK : S_FALSE;
  }

 private:
  bool m_prepared = false;
};
QOR_IMPLEMENT_CLASS(QorZebTolvarExtIPriv, TypeOfClass_DataExtension, QorIZebTolvarPriv, "QorZebTolvar")
QOR_PLATFORM_REGISTER_BOA(QorIZebTolvarPriv, QorZebTolvarExtIPriv)

class QorZebTolvarVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorZebTolvarVisu)
 public:
  QorRep* BuildRep() override { return Qor3DBagRep::CreateRep(); }
};
QOR_IMPLEMENT_CLASS(QorZebTolvarVisu, TypeOfClass_DataExtension, QorExtIVisu, "QorZebTolvar")
QOR_PLATFORM_REGISTER_TIE(QorI3DGeoVisu, QorZebTolvarVisu)
