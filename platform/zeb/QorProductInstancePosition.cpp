/*
 * Gives product instances a stored 3D position through a data extension on "PCCMemNMVInstance".
 * SetPosition reaches the extension through QorIPLMNavEntityPosition and writes the transformation
 * that GetPosition later copies out; the failure switch affects reading only.
 */
#include "QorProductInstancePosition.h"

#include "QorIPLMNavEntityPosition.h"
#include "QorOMClassKit.h"

QorFailureSwitch QorProductInstancePosition::GetPositionSwitch("QorIPLMNavEntityPosition::GetPosition");

/// The position of one product instance.
class QorProductInstancePositionExt : public QorIPLMNavEntityPosition {
  QOR_DECLARE_CLASS(QorProductInstancePositionExt)
 public:
  HRESULT GetPosition(QorMathTransformation& oPosition) override {
    // Tested before the copy so that a forced failure leaves oPosition as it was.
    if (QorProductInstancePosition::GetPositionSwitch.ShouldFail()) return E_FAIL;
    oPosition = m_position;
    return S_OK;
  }
  void Set(const QorMathTransformation& iPosition) { m_position = iPosition; }

 private:
  QorMathTransformation m_position;
};
QOR_IMPLEMENT_CLASS(QorProductInstancePositionExt, TypeOfClass_DataExtension, QorIPLMNavEntityPosition,
                    "PCCMemNMVInstance")
QOR_PLATFORM_REGISTER_BOA(QorIPLMNavEntityPosition, QorProductInstancePositionExt)

HRESULT QorProductInstancePosition::SetPosition(QorBaseUnknown* iInstance, const QorMathTransformation& iPosition) {
  QorIPLMNavEntityPosition_var position(iInstance);
  // A null interface or another implementation of it makes the cast null, so only this extension
  // accepts a position.
  auto* extension = dynamic_cast<QorProductInstancePositionExt*>(position.Get());
  if (!extension) return E_INVALIDARG;
  extension->Set(iPosition);
  return S_OK;
}
