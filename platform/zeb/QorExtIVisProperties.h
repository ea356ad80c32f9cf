// The platform's adapter of graphic properties: the standard behaviour of QorIVisProperties, over
// the values kept in the extension (so they last as long as the extended object).
#pragma once

#include "QorIVisProperties.h"

#include <map>
#include <tuple>

/// Values are kept per (kind, geometry type, sub-element). The properties of the object itself
/// (positions 1-3) are those of geometry type given and sub-element 0; the attribute operations
/// (positions 4-6) add the sub-element; the inheritance mode is not used by this stand-in. A value
/// that was never set reads as the standard value of its kind. Derived extensions may redirect
/// operations; the adapter's own positions 1-3 always work on this extension's values.
class QOR_OM_EXPORT QorExtIVisProperties : public QorIVisProperties {
 public:
  QorExtIVisProperties();
  ~QorExtIVisProperties() override;

  HRESULT SetProperties(const QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType) override;
  HRESULT ResetProperties(QorVisPropertyType iType, int iGeomType) override;
  HRESULT GetProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType) override;
  HRESULT SetPropertiesAtt(QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType,
                           unsigned int iSubElement, int iMode) override;
  HRESULT ResetPropertiesAtt(QorVisPropertyType iType, int iGeomType, unsigned int iSubElement, int iMode) override;
  HRESULT GetPropertiesAtt(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType,
                           unsigned int iSubElement, int iMode) override;
  /// White, opaque, line type 1, width 1, layer 0, pickable, shown.
  HRESULT GetStandardProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType) override;
  /// The object's geometry type and sub-element 0 (the path is not read by this stand-in).
  HRESULT GetSubTypeFromPath(QorPathElement& iPath, QorVisPropertyType iType, int& oGeomType,
                             unsigned int& oSubElement) override;
  HRESULT IsGeomTypeDefined(int& oGeomType) override;
  /// The extended component.
  HRESULT GetPropertyOwner(QorBaseUnknown_var& oOwner) override;
  /// The extended component.
  HRESULT FindSender(QorBaseUnknown_var& oSender) override;
  HRESULT GetPropertyNumber(int& oCount) override;
  HRESULT GetGraphicAttributSet(QorVisPropertiesValues& oSet) override;
  /// Every kind but QorVisPropertyNone is editable.
  HRESULT IsEditableBy(QorVisPropertyType iType) override;

  /// The geometry type the object answers (0, the default: none).
  void SetGeometryType(int iGeomType) { m_geomType = iGeomType; }

 private:
  static bool IsKind(QorVisPropertyType iType);
  using Key = std::tuple<int, int, unsigned int>;  // kind, geometry type, sub-element
  std::map<Key, QorVisPropertiesValues> m_values;
  int m_geomType = 0;
};
