// Graphic properties of captures and capture instances: the properties of a capture's own
// attributes are those of its core view feature, and an instance shows its capture's.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisProperties.h"

/// Keeps the platform adapter for every operation but the six that work on the object's own
/// attributes, which it sends to its target: the capture of a capture instance, the core view
/// feature of a capture. Each of them answers E_FAIL, without a check, when there is no target or
/// the target has no graphic properties.
class ExportedByVynModeler QorEVynCaptureForQorIVisProperties : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(QorEVynCaptureForQorIVisProperties)
 public:
  QorEVynCaptureForQorIVisProperties();
  ~QorEVynCaptureForQorIVisProperties() override;

  HRESULT SetPropertiesAtt(QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType,
                           unsigned int iSubElement, int iMode) override;
  HRESULT ResetPropertiesAtt(QorVisPropertyType iType, int iGeomType, unsigned int iSubElement, int iMode) override;
  HRESULT GetPropertiesAtt(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType,
                           unsigned int iSubElement, int iMode) override;
  HRESULT GetStandardProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType) override;
  HRESULT GetSubTypeFromPath(QorPathElement& iPath, QorVisPropertyType iType, int& oGeomType,
                             unsigned int& oSubElement) override;
  HRESULT IsGeomTypeDefined(int& oGeomType) override;

 private:
  /// The graphic properties of the target; null when there is none.
  QorIVisProperties_var TargetProperties();
};
