/*
 * Redirects six graphic-property operations from a capture or a capture instance to the object
 * that carries the properties. An instance forwards to its capture; as captures have this same
 * extension, the request is then forwarded again to the core view feature. TargetProperties finds
 * the target anew for each operation, and the arguments and the target's code pass through
 * unchanged.
 */
#include "views/QorEVynCaptureForQorIVisProperties.h"

#include "frame/QorVynRegistration.h"

#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureForQorIVisProperties, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYNCapture",
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_UNLINKED_TIE(QorIVisProperties, QorEVynCaptureForQorIVisProperties)

QorEVynCaptureForQorIVisProperties::QorEVynCaptureForQorIVisProperties() = default;
QorEVynCaptureForQorIVisProperties::~QorEVynCaptureForQorIVisProperties() = default;

QorIVisProperties_var QorEVynCaptureForQorIVisProperties::TargetProperties() {
  QorBaseUnknown_var target;
  // The instance test comes first, and the second branch is tried only for an object that is no
  // instance. An instance without a capture therefore ends with a null target and does not fall
  // back to a core view feature.
  if (QorIVynCaptureInstance_var instance(GetImpl()); instance)
    target = instance->GetCapture();
  else if (QorIVynCoreViewFeatAccess_var access(GetImpl()); access)
    target = access->GetCoreViewFeature();
  return QorIVisProperties_var(target);
}

HRESULT QorEVynCaptureForQorIVisProperties::SetPropertiesAtt(QorVisPropertiesValues& iValues, QorVisPropertyType iType,
                                                             int iGeomType, unsigned int iSubElement, int iMode) {
  QorIVisProperties_var target = TargetProperties();
  // The target may answer E_FAIL itself, so this code does not prove that the target is missing.
  return target ? target->SetPropertiesAtt(iValues, iType, iGeomType, iSubElement, iMode) : E_FAIL;
}

HRESULT QorEVynCaptureForQorIVisProperties::ResetPropertiesAtt(QorVisPropertyType iType, int iGeomType,
                                                               unsigned int iSubElement, int iMode) {
  QorIVisProperties_var target = TargetProperties();
  return target ? target->ResetPropertiesAtt(iType, iGeomType, iSubElement, iMode) : E_FAIL;
}

HRESULT QorEVynCaptureForQorIVisProperties::GetPropertiesAtt(QorVisPropertiesValues& oValues, QorVisPropertyType iType,
                                                             int iGeomType, unsigned int iSubElement, int iMode) {
  QorIVisProperties_var target = TargetProperties();
  // Without a target, oValues keeps what the caller put in it.
  return target ? target->GetPropertiesAtt(oValues, iType, iGeomType, iSubElement, iMode) : E_FAIL;
}

HRESULT QorEVynCaptureForQorIVisProperties::GetStandardProperties(QorVisPropertiesValues& oValues,
                                                                  QorVisPropertyType iType, int iGeomType) {
  QorIVisProperties_var target = TargetProperties();
  return target ? target->GetStandardProperties(oValues, iType, iGeomType) : E_FAIL;
}

HRESULT QorEVynCaptureForQorIVisProperties::GetSubTypeFromPath(QorPathElement& iPath, QorVisPropertyType iType,
                                                               int& oGeomType, unsigned int& oSubElement) {
  QorIVisProperties_var target = TargetProperties();
  // The path is handed over as received, not rebuilt to start from the target.
  return target ? target->GetSubTypeFromPath(iPath, iType, oGeomType, oSubElement) : E_FAIL;
}

HRESULT QorEVynCaptureForQorIVisProperties::IsGeomTypeDefined(int& oGeomType) {
  QorIVisProperties_var target = TargetProperties();
  // Callers should read oGeomType only after testing the code, since without a target it is not
  // written.
  return target ? target->IsGeomTypeDefined(oGeomType) : E_FAIL;
}
