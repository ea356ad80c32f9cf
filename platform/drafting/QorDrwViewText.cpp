/*
 * Makes annotation texts for capture features and finds the implementation behind an interface
 * pointer. The factory fills the private text and kind as a friend, hands the object out through
 * the caller's handle, then records the creation.
 */
#include "QorDrwViewText.h"

#include "QorDrwTestSwitches.h"
#include "QorOMRecorder.h"

QOR_IMPLEMENT_CLASS(QorDrwViewText, TypeOfClass_Implementation, QorIAnnViewText, "QorNull")

QorDrwViewText* QorDrwViewText::Of(QorBaseUnknown* object) {
  // Gives null both for a null object and for one implemented by another class.
  return dynamic_cast<QorDrwViewText*>(object ? object->GetImpl() : nullptr);
}

/// The annotation services' text factory of a capture's core view feature.
class QorDrwFeatureExtIAnnViewTextFactory : public QorIAnnViewTextFactory {
  QOR_DECLARE_CLASS(QorDrwFeatureExtIAnnViewTextFactory)
 public:
  HRESULT CreateViewText(const QorUnicodeString& text, QorBaseUnknown_var& oViewText, int viewKind) override {
    // Tested before anything is made, so a forced failure leaves oViewText untouched.
    if (QorDrwTestSwitches::CreateViewText.ShouldFail()) return E_FAIL;
    auto* made = new QorDrwViewText;
    if (!made) return E_OUTOFMEMORY;
    made->m_text = text;
    made->m_kind = viewKind;
    oViewText = made;
    // The handle now holds its own reference; without this release the creation reference would
    // leak.
    made->Release();
    QorOMRecorder::Record("trace", "CreateViewText(" + QorOMRecorder::Label(GetImpl()) + ", " + text.str() + ", " +
                                       std::to_string(viewKind) + ")");
    return S_OK;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwFeatureExtIAnnViewTextFactory, TypeOfClass_StatelessExtension, QorIAnnViewTextFactory,
                    "QorVynCoreCaptureFeature")
QOR_PLATFORM_REGISTER_BOA(QorIAnnViewTextFactory, QorDrwFeatureExtIAnnViewTextFactory)
