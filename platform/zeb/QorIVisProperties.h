// Graphic properties of a displayed object (colour, opacity, line type, width, layer, pick and show),
// as the platform's property editors read and write them.
#pragma once

#include "QorOMClassKit.h"

class QorPathElement;

/// The kinds of graphic property.
enum QorVisPropertyType : int {
  QorVisPropertyNone = 0,
  QorVisPropertyColor = 1,
  QorVisPropertyOpacity = 2,
  QorVisPropertyLineType = 3,
  QorVisPropertyWidth = 4,
  QorVisPropertyLayer = 5,
  QorVisPropertyPick = 6,
  QorVisPropertyShow = 7,
  QorVisPropertyAll = 8,
};

/// Show states of `QorVisPropertiesValues::GetShow`.
inline constexpr int QorVisShowAttr = 0;
inline constexpr int QorVisNoShowAttr = 1;

/// A set of graphic property values; each property is either set or not.
class QOR_OM_EXPORT QorVisPropertiesValues {
 public:
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue);
  /// 1 and the colour when it is set, else 0 (the outputs untouched).
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void SetOpacity(unsigned int iOpacity);
  unsigned int GetOpacity() const { return m_opacity; }
  void SetLineType(int iLineType);
  int GetLineType() const { return m_lineType; }
  void SetWidth(int iWidth);
  int GetWidth() const { return m_width; }
  void SetLayer(int iLayer);
  int GetLayer() const { return m_layer; }
  void SetPick(int iPick);
  int GetPick() const { return m_pick; }
  /// QorVisShowAttr or QorVisNoShowAttr.
  void SetShow(int iShow);
  int GetShow() const { return m_show; }

  /// True when the property of that kind is set (QorVisPropertyAll: any of them).
  bool IsSet(QorVisPropertyType iType) const;
  /// Copies the property of that kind (every property for QorVisPropertyAll) from another set.
  void Take(QorVisPropertyType iType, const QorVisPropertiesValues& iFrom);
  /// Forgets the property of that kind (every property for QorVisPropertyAll).
  void Clear(QorVisPropertyType iType);

  friend bool operator==(const QorVisPropertiesValues& a, const QorVisPropertiesValues& b);
  friend bool operator!=(const QorVisPropertiesValues& a, const QorVisPropertiesValues& b) { return !(a == b); }

 private:
  unsigned int m_red = 0, m_green = 0, m_blue = 0, m_opacity = 0;
  int m_lineType = 0, m_width = 0, m_layer = 0, m_pick = 0, m_show = QorVisShowAttr;
  unsigned int m_set = 0;  // one bit per kind
};

#define QorIVisProperties_OPS(X)                                                                                      \
  /** position 1: sets properties of the object itself (geometry type 0: the whole object). */                        \
  X(HRESULT, SetProperties, (const QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType),         \
    (iValues, iType, iGeomType))                                                                                      \
  /** position 2: forgets properties of the object itself. */                                                         \
  X(HRESULT, ResetProperties, (QorVisPropertyType iType, int iGeomType), (iType, iGeomType))                          \
  /** position 3: the properties of the object itself (standard values where none is set). */                         \
  X(HRESULT, GetProperties, (QorVisPropertiesValues & oValues, QorVisPropertyType iType, int iGeomType),              \
    (oValues, iType, iGeomType))                                                                                      \
  /** position 4: sets the properties of the object's own attributes, for a geometry type, a sub-element and          \
      an inheritance mode. */                                                                                         \
  X(HRESULT, SetPropertiesAtt,                                                                                        \
    (QorVisPropertiesValues & iValues, QorVisPropertyType iType, int iGeomType, unsigned int iSubElement, int iMode), \
    (iValues, iType, iGeomType, iSubElement, iMode))                                                                  \
  /** position 5 */                                                                                                   \
  X(HRESULT, ResetPropertiesAtt, (QorVisPropertyType iType, int iGeomType, unsigned int iSubElement, int iMode),      \
    (iType, iGeomType, iSubElement, iMode))                                                                           \
  /** position 6 */                                                                                                   \
  X(HRESULT, GetPropertiesAtt,                                                                                        \
    (QorVisPropertiesValues & oValues, QorVisPropertyType iType, int iGeomType, unsigned int iSubElement, int iMode), \
    (oValues, iType, iGeomType, iSubElement, iMode))                                                                  \
  /** position 7: the standard values of a kind of property. */                                                       \
  X(HRESULT, GetStandardProperties, (QorVisPropertiesValues & oValues, QorVisPropertyType iType, int iGeomType),      \
    (oValues, iType, iGeomType))                                                                                      \
  /** position 8: the geometry type and sub-element that a path designates in the object. */                          \
  X(HRESULT, GetSubTypeFromPath,                                                                                      \
    (QorPathElement & iPath, QorVisPropertyType iType, int& oGeomType, unsigned int& oSubElement),                    \
    (iPath, iType, oGeomType, oSubElement))                                                                           \
  /** position 9: the object's geometry type; S_FALSE when it has none. */                                            \
  X(HRESULT, IsGeomTypeDefined, (int& oGeomType), (oGeomType))                                                        \
  /** position 10: the object that owns the properties. */                                                            \
  X(HRESULT, GetPropertyOwner, (QorBaseUnknown_var & oOwner), (oOwner))                                               \
  /** position 11: the object that announces property changes. */                                                     \
  X(HRESULT, FindSender, (QorBaseUnknown_var & oSender), (oSender))                                                   \
  /** position 12: the number of properties set. */                                                                   \
  X(HRESULT, GetPropertyNumber, (int& oCount), (oCount))                                                              \
  /** position 13: every property set on the whole object. */                                                         \
  X(HRESULT, GetGraphicAttributSet, (QorVisPropertiesValues & oSet), (oSet))                                          \
  /** position 14: S_OK when the editors may change that kind of property, else E_FAIL. */                            \
  X(HRESULT, IsEditableBy, (QorVisPropertyType iType), (iType))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVisProperties, QorBaseUnknown, QorIVisProperties_OPS)
