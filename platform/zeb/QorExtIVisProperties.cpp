/*
 * Stores visual properties by kind, geometry type and sub-element, and answers standard values
 * where nothing was stored. A values object carries a bit mask of the kinds it holds, and Take
 * copies between such objects kind by kind. The adapter splits what it is given into one map entry
 * per kind. The plain calls forward to the Att calls with sub-element 0, and reads fill their gaps
 * from GetStandardProperties.
 */
#include "QorExtIVisProperties.h"

#include "QorZebPropertyInternal.h"

#include <initializer_list>

QOR_DEFINE_INTERFACE(QorIVisProperties, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_PROPERTY_IID(0x03))
QOR_PLATFORM_REGISTER_INTERFACE(QorIVisProperties)

// ---- values -------------------------------------------------------------------------------------

namespace {
// The single kinds that QorVisPropertyAll stands for in the loops below. A kind missing here would
// be skipped by copies with All, and its values ignored by operator==.
constexpr std::initializer_list<QorVisPropertyType> kKinds = {
    QorVisPropertyColor, QorVisPropertyOpacity, QorVisPropertyLineType, QorVisPropertyWidth,
    QorVisPropertyLayer, QorVisPropertyPick,    QorVisPropertyShow};
// The enum value is the bit's position, so it has to be below the width of unsigned int. Callers
// deal with QorVisPropertyAll before coming here.
unsigned int Bit(QorVisPropertyType iType) { return 1u << static_cast<unsigned int>(iType); }
}  // namespace

void QorVisPropertiesValues::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue) {
  m_red = iRed;
  m_green = iGreen;
  m_blue = iBlue;
  m_set |= Bit(QorVisPropertyColor);
}

int QorVisPropertiesValues::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const {
  // An unset colour returns 0 and leaves the three outputs as they were.
  if (!IsSet(QorVisPropertyColor)) return 0;
  oRed = m_red;
  oGreen = m_green;
  oBlue = m_blue;
  return 1;
}

void QorVisPropertiesValues::SetOpacity(unsigned int iOpacity) {
  m_opacity = iOpacity;
  m_set |= Bit(QorVisPropertyOpacity);
}
void QorVisPropertiesValues::SetLineType(int iLineType) {
  m_lineType = iLineType;
  m_set |= Bit(QorVisPropertyLineType);
}
void QorVisPropertiesValues::SetWidth(int iWidth) {
  m_width = iWidth;
  m_set |= Bit(QorVisPropertyWidth);
}
void QorVisPropertiesValues::SetLayer(int iLayer) {
  m_layer = iLayer;
  m_set |= Bit(QorVisPropertyLayer);
}
void QorVisPropertiesValues::SetPick(int iPick) {
  m_pick = iPick;
  m_set |= Bit(QorVisPropertyPick);
}
void QorVisPropertiesValues::SetShow(int iShow) {
  m_show = iShow;
  m_set |= Bit(QorVisPropertyShow);
}

bool QorVisPropertiesValues::IsSet(QorVisPropertyType iType) const {
  // For All, one kind is enough: this asks whether anything is set, not whether everything is.
  if (iType == QorVisPropertyAll) return m_set != 0;
  return (m_set & Bit(iType)) != 0;
}

// Merges rather than assigns: a kind that iFrom does not hold keeps its present value here. Taking
// All from an object with only a width changes the width and nothing else.
void QorVisPropertiesValues::Take(QorVisPropertyType iType, const QorVisPropertiesValues& iFrom) {
  if (iType == QorVisPropertyAll) {
    for (QorVisPropertyType kind : kKinds) Take(kind, iFrom);
    return;
  }
  if (!iFrom.IsSet(iType)) return;
  switch (iType) {
    case QorVisPropertyColor:
      SetColor(iFrom.m_red, iFrom.m_green, iFrom.m_blue);
      break;
    case QorVisPropertyOpacity:
      SetOpacity(iFrom.m_opacity);
      break;
    case QorVisPropertyLineType:
      SetLineType(iFrom.m_lineType);
      break;
    case QorVisPropertyWidth:
      SetWidth(iFrom.m_width);
      break;
    case QorVisPropertyLayer:
      SetLayer(iFrom.m_layer);
      break;
    case QorVisPropertyPick:
      SetPick(iFrom.m_pick);
      break;
    case QorVisPropertyShow:
      SetShow(iFrom.m_show);
      break;
    default:
      break;
  }
}

// Drops only the mark. The old value stays in its member, but GetColor, Take and the comparison
// check the mark first.
void QorVisPropertiesValues::Clear(QorVisPropertyType iType) {
  if (iType == QorVisPropertyAll)
    m_set = 0;
  else
    m_set &= ~Bit(iType);
}

// Equal means the same kinds set with the same values. What remains in members of unset kinds is
// ignored, so two objects whose colours were set differently and then cleared are equal.
bool operator==(const QorVisPropertiesValues& a, const QorVisPropertiesValues& b) {
  if (a.m_set != b.m_set) return false;
  for (QorVisPropertyType kind : kKinds) {
    if (!a.IsSet(kind)) continue;
    QorVisPropertiesValues x, y;
    x.Take(kind, a);
    y.Take(kind, b);
    bool same = false;
    switch (kind) {
      case QorVisPropertyColor:
        same = x.m_red == y.m_red && x.m_green == y.m_green && x.m_blue == y.m_blue;
        break;
      case QorVisPropertyOpacity:
        same = x.m_opacity == y.m_opacity;
        break;
      case QorVisPropertyLineType:
        same = x.m_lineType == y.m_lineType;
        break;
      case QorVisPropertyWidth:
        same = x.m_width == y.m_width;
        break;
      case QorVisPropertyLayer:
        same = x.m_layer == y.m_layer;
        break;
      case QorVisPropertyPick:
        same = x.m_pick == y.m_pick;
        break;
      case QorVisPropertyShow:
        same = x.m_show == y.m_show;
        break;
      default:
        break;
    }
    if (!same) return false;
  }
  return true;
}

// ---- adapter ------------------------------------------------------------------------------------

QorExtIVisProperties::QorExtIVisProperties() = default;
QorExtIVisProperties::~QorExtIVisProperties() = default;

bool QorExtIVisProperties::IsKind(QorVisPropertyType iType) {
  // A range test, which relies on the enum starting at the colour and ending at All.
  return iType >= QorVisPropertyColor && iType <= QorVisPropertyAll;
}

HRESULT QorExtIVisProperties::SetProperties(const QorVisPropertiesValues& iValues, QorVisPropertyType iType,
                                            int iGeomType) {
  // SetPropertiesAtt takes a non-const reference, so it gets a copy.
  QorVisPropertiesValues values = iValues;
  // The qualified name calls this class's own version, even when a derived class overrides
  // SetPropertiesAtt.
  return QorExtIVisProperties::SetPropertiesAtt(values, iType, iGeomType, 0, 0);
}

HRESULT QorExtIVisProperties::ResetProperties(QorVisPropertyType iType, int iGeomType) {
  return QorExtIVisProperties::ResetPropertiesAtt(iType, iGeomType, 0, 0);
}

HRESULT QorExtIVisProperties::GetProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType) {
  return QorExtIVisProperties::GetPropertiesAtt(oValues, iType, iGeomType, 0, 0);
}

HRESULT QorExtIVisProperties::SetPropertiesAtt(QorVisPropertiesValues& iValues, QorVisPropertyType iType, int iGeomType,
                                               unsigned int iSubElement, int) {
  // With All, values holding no kind are refused, but one kind is enough to pass.
  if (!IsKind(iType) || !iValues.IsSet(iType)) return E_INVALIDARG;
  for (QorVisPropertyType kind : kKinds) {
    if ((iType != QorVisPropertyAll && kind != iType) || !iValues.IsSet(kind)) continue;
    QorVisPropertiesValues one;
    one.Take(kind, iValues);
    // One entry per kind: setting All with a colour and a width writes two entries and leaves
    // other stored kinds alone.
    m_values[Key(kind, iGeomType, iSubElement)] = one;
  }
  return S_OK;
}

HRESULT QorExtIVisProperties::ResetPropertiesAtt(QorVisPropertyType iType, int iGeomType, unsigned int iSubElement,
                                                 int) {
  if (!IsKind(iType)) return E_INVALIDARG;
  // Erasing a key that is not stored does nothing, so resetting twice also answers S_OK.
  for (QorVisPropertyType kind : kKinds)
    if (iType == QorVisPropertyAll || kind == iType) m_values.erase(Key(kind, iGeomType, iSubElement));
  return S_OK;
}

HRESULT QorExtIVisProperties::GetPropertiesAtt(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int iGeomType,
                                               unsigned int iSubElement, int) {
  if (!IsKind(iType)) return E_INVALIDARG;
  QorVisPropertiesValues standard;
  QorExtIVisProperties::GetStandardProperties(standard, QorVisPropertyAll, iGeomType);
  for (QorVisPropertyType kind : kKinds) {
    if (iType != QorVisPropertyAll && kind != iType) continue;
    auto found = m_values.find(Key(kind, iGeomType, iSubElement));
    // The choice is made per kind, so one read can mix a stored colour with a standard width.
    // Kinds not asked for stay untouched in oValues.
    oValues.Take(kind, found != m_values.end() ? found->second : standard);
  }
  return S_OK;
}

// The geometry type is ignored: the same standard values serve for each.
HRESULT QorExtIVisProperties::GetStandardProperties(QorVisPropertiesValues& oValues, QorVisPropertyType iType, int) {
  if (!IsKind(iType)) return E_INVALIDARG;
  QorVisPropertiesValues standard;
  standard.SetColor(255, 255, 255);
  standard.SetOpacity(255);
  standard.SetLineType(1);
  standard.SetWidth(1);
  standard.SetLayer(0);
  standard.SetPick(1);
  standard.SetShow(QorVisShowAttr);
  oValues.Take(iType, standard);
  return S_OK;
}

// The path is not examined; the answer is the adapter's own geometry type and sub-element 0.
HRESULT QorExtIVisProperties::GetSubTypeFromPath(QorPathElement&, QorVisPropertyType iType, int& oGeomType,
                                                 unsigned int& oSubElement) {
  if (!IsKind(iType)) return E_INVALIDARG;
  oGeomType = m_geomType;
  oSubElement = 0;
  return S_OK;
}

HRESULT QorExtIVisProperties::IsGeomTypeDefined(int& oGeomType) {
  oGeomType = m_geomType;
  // 0 means that no geometry type was defined, and S_FALSE is still a success code.
  return m_geomType != 0 ? S_OK : S_FALSE;
}

HRESULT QorExtIVisProperties::GetPropertyOwner(QorBaseUnknown_var& oOwner) {
  oOwner = GetImpl();
  return oOwner ? S_OK : E_FAIL;
}

HRESULT QorExtIVisProperties::FindSender(QorBaseUnknown_var& oSender) {
  oSender = GetImpl();
  return oSender ? S_OK : E_FAIL;
}

HRESULT QorExtIVisProperties::GetPropertyNumber(int& oCount) {
  // Counts entries, not kinds: a colour stored for two sub-elements counts as 2.
  oCount = static_cast<int>(m_values.size());
  return S_OK;
}

HRESULT QorExtIVisProperties::GetGraphicAttributSet(QorVisPropertiesValues& oSet) {
  // Gathers only the entries with geometry type 0 and sub-element 0. Each holds a single kind, so
  // none overwrites another.
  for (const auto& [key, values] : m_values)
    if (std::get<1>(key) == 0 && std::get<2>(key) == 0) oSet.Take(QorVisPropertyAll, values);
  return S_OK;
}

// Accepts All as well as the single kinds; a value out of range answers E_FAIL here, not
// E_INVALIDARG as in the calls above.
HRESULT QorExtIVisProperties::IsEditableBy(QorVisPropertyType iType) { return IsKind(iType) ? S_OK : E_FAIL; }
