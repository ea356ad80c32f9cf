// Attribute declarations, attribute keys and the attribute values of features (QorISpecAttrAccess).
#include "QorFeatAttributes.h"

#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorISpecAttrAccess.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorWithholdingComponent.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace {
// Starts at 1: 0 is left to callers as "never read".
std::atomic<std::uint64_t> g_valuesGeneration{1};
// Most changing calls come here before they check their arguments, so a refused call can move the
// number too. A different number therefore means "read again", not "something changed".
void ValuesChange() { g_valuesGeneration.fetch_add(1, std::memory_order_acq_rel); }
}  // namespace

std::uint64_t QorFeatAttributes::ValuesGeneration() { return g_valuesGeneration.load(std::memory_order_acquire); }

// Builds an interface id from a small number that goes into both the first field and the last
// byte: 0x01 gives 0x7C2F0001 and a final 0x01. The number must fit in a byte and be different for
// each interface defined this way.
#define QOR_FEAT_ATTR_IID(n)                                                             \
  {                                                                                      \
    0x7C2F0000u + (n), 0x4732, 0x4702, { 0x9C, 0x22, 0x02, 0x00, 0x00, 0x00, 0x00, (n) } \
  }

QOR_DEFINE_INTERFACE(QorISpecAttrAccess, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_FEAT_ATTR_IID(0x01))
QOR_PLATFORM_REGISTER_INTERFACE(QorISpecAttrAccess)

const char* QorSpecAttrKindName(QorSpecAttrKind iKind) {
  switch (iKind) {
    case QorSpecAttrKind::Double:
      return "Double";
    case QorSpecAttrKind::Integer:
      return "Integer";
    case QorSpecAttrKind::Boolean:
      return "Boolean";
    case QorSpecAttrKind::String:
      return "String";
    case QorSpecAttrKind::SpecObject:
      return "SpecObject";
    case QorSpecAttrKind::Component:
      return "Component";
    case QorSpecAttrKind::SpecObjectList:
      return "SpecObjectList";
    case QorSpecAttrKind::ComponentList:
      return "ComponentList";
    case QorSpecAttrKind::ExternalLink:
      return "ExternalLink";
    case QorSpecAttrKind::DoubleList:
      return "DoubleList";
    case QorSpecAttrKind::IntegerList:
      return "IntegerList";
    case QorSpecAttrKind::BooleanList:
      return "BooleanList";
  }
  // Reached only by a number cast to the enum that matches no enumerator, as each kind has its
  // case above.
  return "Unknown";
}

// Lists of features come back unchanged, as only lists of plain values have an element kind.
// AreValidDefaults relies on this: a result that differs from the argument means a list of values.
QorSpecAttrKind QorSpecAttrElementKind(QorSpecAttrKind iKind) {
  switch (iKind) {
    case QorSpecAttrKind::DoubleList:
      return QorSpecAttrKind::Double;
    case QorSpecAttrKind::IntegerList:
      return QorSpecAttrKind::Integer;
    case QorSpecAttrKind::BooleanList:
      return QorSpecAttrKind::Boolean;
    default:
      return iKind;
  }
}

// ---- the catalog of declarations ----------------------------------------------------------------

namespace {
// Both maps go from late type to attribute name, one to the kind and the other to the default
// texts. The lock guards both and is not recursive, so no function may call another that locks
// while it holds the lock itself.
struct Catalog {
  std::mutex lock;
  std::map<std::string, std::map<std::string, QorSpecAttrKind>> types;
  std::map<std::string, std::map<std::string, std::vector<std::string>>> defaults;
  static Catalog& Get() {
    // Never deleted, so code that runs while static objects are being destroyed can still look up
    // declarations.
    static auto* catalog = new Catalog;  // lives to the end of the process
    return *catalog;
  }
};
}  // namespace

HRESULT QorFeatAttributeCatalog::Declare(const char* iFeatureType, const char* iName, QorSpecAttrKind iKind) {
  ValuesChange();
  if (!iFeatureType || !*iFeatureType || !iName || !*iName) return E_INVALIDARG;
  Catalog& catalog = Catalog::Get();
  std::lock_guard guard(catalog.lock);
  auto& attributes = catalog.types[iFeatureType];
  auto found = attributes.find(iName);
  // A declared kind must not change: features that have used the attribute keep an entry made with
  // the first kind, and Entry does not compare kinds again.
  if (found != attributes.end()) return found->second == iKind ? S_FALSE : E_INVALIDARG;
  attributes.emplace(iName, iKind);
  return S_OK;
}

// Looks up the exact type name only and leaves oKind untouched when it answers false.
bool QorFeatAttributeCatalog::Find(const std::string& iFeatureType, const std::string& iName, QorSpecAttrKind& oKind) {
  Catalog& catalog = Catalog::Get();
  std::lock_guard guard(catalog.lock);
  auto type = catalog.types.find(iFeatureType);
  if (type == catalog.types.end()) return false;
  auto found = type->second.find(iName);
  if (found == type->second.end()) return false;
  oKind = found->second;
  return true;
}

namespace {
bool ReadsAsNumber(const std::string& iText, bool iInteger) {
  // Needed because the end test below would accept an empty text, where the end pointer already
  // stands on the terminator.
  if (iText.empty()) return false;
  char* end = nullptr;
  if (iInteger)
    std::strtol(iText.c_str(), &end, 10);
  else
    std::strtod(iText.c_str(), &end);
  // The whole text has to be used up: "12" passes as an integer, while "12x" and "0.5" stop early
  // and fail.
  return end && *end == '\0';
}
}  // namespace

bool QorFeatAttributeCatalog::AreValidDefaults(QorSpecAttrKind iKind, const std::vector<std::string>& iValues) {
  const QorSpecAttrKind element = QorSpecAttrElementKind(iKind);
  const bool list = element != iKind;
  // A single kind needs exactly one text, while a list of values may have none. Lists of features
  // count as single here and are then refused by the switch, or by this line when the count is not
  // one.
  if (!list && iValues.size() != 1) return false;
  for (const std::string& value : iValues) {
    switch (element) {
      case QorSpecAttrKind::Double:
        if (!ReadsAsNumber(value, false)) return false;
        break;
      case QorSpecAttrKind::Integer:
      case QorSpecAttrKind::Boolean:
        if (!ReadsAsNumber(value, true)) return false;
        break;
      case QorSpecAttrKind::String:
        break;
      default:
        return false;  // features and links have no default
    }
  }
  return true;
}

HRESULT QorFeatAttributeCatalog::SetDefault(const char* iFeatureType, const char* iName,
                                            const std::vector<std::string>& iValues) {
  QorSpecAttrKind kind;
  // Find takes the catalog lock itself, so it has to run before the guard below. It also sets the
  // kind that AreValidDefaults reads, which makes the order of these tests matter.
  if (!iFeatureType || !iName || !Find(iFeatureType, iName, kind) || !AreValidDefaults(kind, iValues))
    return E_INVALIDARG;
  Catalog& catalog = Catalog::Get();
  std::lock_guard guard(catalog.lock);
  // Replaces the earlier defaults as a whole. Features that have already used the attribute keep
  // the values they have, as Entry copies defaults only once.
  catalog.defaults[iFeatureType][iName] = iValues;
  ValuesChange();
  return S_OK;
}

namespace {
/// The default values of an attribute of a type; empty when it has none.
std::vector<std::string> DefaultsOf(const std::string& iFeatureType, const std::string& iName) {
  Catalog& catalog = Catalog::Get();
  std::lock_guard guard(catalog.lock);
  auto type = catalog.defaults.find(iFeatureType);
  if (type == catalog.defaults.end()) return {};
  auto found = type->second.find(iName);
  // Returns a copy, so the caller can go through the texts after the lock is released.
  return found == type->second.end() ? std::vector<std::string>() : found->second;
}
}  // namespace

// ---- keys ------------------------------------------------------------------------------------------

/// A key: a small component of its own that names one attribute. Made at each request; the
/// attribute access finds the attribute by the key's name.
class QorFeatAttrKey : public QorISpecAttrKey {
  QOR_DECLARE_CLASS(QorFeatAttrKey)
 public:
  HRESULT GetAttributeName(QorUnicodeString& oName) override {
    oName = m_name;
    return S_OK;
  }
  static QorISpecAttrKey_var Make(const QorUnicodeString& iName) {
    auto* key = static_cast<QorFeatAttrKey*>(CreateItself());
    if (!key) return QorISpecAttrKey_var();
    key->m_name = iName;
    QorISpecAttrKey_var handle(key);
    // The handle has taken its own reference by now, so this gives back the one from creation.
    // Releasing before the handle exists could destroy the key.
    key->Release();
    return handle;
  }

 private:
  QorUnicodeString m_name;
};
QOR_IMPLEMENT_CLASS(QorFeatAttrKey, TypeOfClass_Implementation, QorISpecAttrKey, "QorNull")

// ---- values of a feature ---------------------------------------------------------------------------

namespace {
bool IsFeatureList(QorSpecAttrKind iKind) {
  return iKind == QorSpecAttrKind::SpecObjectList || iKind == QorSpecAttrKind::ComponentList;
}
// ExternalLink is not among the lists, so such an attribute holds at most one link and takes only
// index 0 or 1.
bool IsList(QorSpecAttrKind iKind) {
  return IsFeatureList(iKind) || iKind == QorSpecAttrKind::DoubleList || iKind == QorSpecAttrKind::IntegerList ||
         iKind == QorSpecAttrKind::BooleanList;
}
bool HoldsFeatures(QorSpecAttrKind iKind) {
  return iKind == QorSpecAttrKind::SpecObject || iKind == QorSpecAttrKind::Component || IsFeatureList(iKind);
}
bool Aggregates(QorSpecAttrKind iKind) {
  return iKind == QorSpecAttrKind::Component || iKind == QorSpecAttrKind::ComponentList;
}

// One element of an attribute. The attribute's kind decides which field counts; booleans use the
// integer field as 0 or 1, and the other fields keep their initial state.
struct Value {
  double number = 0.0;
  int integer = 0;
  QorUnicodeString text;
  QorBaseUnknown_var held;     // aggregated features and links
  QorBaseUnknown_WR referred;  // features held by reference

  // At most one of the two is set, since SetSpecObject empties both before it fills one. The
  // result is null when a feature held by reference is gone.
  QorBaseUnknown_var Object() const { return held ? held : referred.Get(); }
};

// Single kinds keep zero or one value here, lists any number. No values means the attribute is not
// valuated.
struct Attribute {
  QorSpecAttrKind kind = QorSpecAttrKind::Integer;
  std::vector<Value> values;
};
}  // namespace

/// The attribute values of one feature, kept as long as the feature lives.
class QorFeatAttrAccessExt : public QorISpecAttrAccess {
  // Calls that take a key turn it into an attribute through Resolve. Those that deal with features
  // then drop references to features that are gone, and only after that is an index looked up, by
  // At for reading or by Slot for writing.
  QOR_DECLARE_CLASS(QorFeatAttrAccessExt)
 public:
  QorFeatAttrAccessExt() = default;
  // Aggregated features that outlive their holder read a null father (it is held weakly).
  ~QorFeatAttrAccessExt() override = default;

  HRESULT Declare(const std::string& iName, QorSpecAttrKind iKind) {
    ValuesChange();
    QorSpecAttrKind existing;
    // Kind also sees what the late type declares, so an attribute the type already has is not
    // added to the feature's own declarations.
    if (Kind(iName, existing)) return existing == iKind ? S_FALSE : E_INVALIDARG;
    m_declared.emplace(iName, iKind);
    return S_OK;
  }
  bool Kind(const std::string& iName, QorSpecAttrKind& oKind) const {
    // The feature's own declarations come first, so an attribute keeps its kind here even if the
    // type later declares the same name with another one.
    auto own = m_declared.find(iName);
    if (own != m_declared.end()) {
      oKind = own->second;
      return true;
    }
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    return feature && QorFeatAttributeCatalog::Find(feature->LateType(), iName, oKind);
  }
  // Gives the link object itself, where GetExternalObject follows it to its target.
  QorBaseUnknown_var StoredLink(const std::string& iName, int iPosition) {
    Attribute* attribute = Find(iName, QorSpecAttrKind::ExternalLink);
    if (!attribute || iPosition < 0 || iPosition > 1 || attribute->values.empty()) return QorBaseUnknown_var();
    return attribute->values.front().held;
  }

  // ---- QorISpecAttrAccess
  QorISpecAttrKey_var GetAttrKey(const QorUnicodeString& iName) override {
    QorSpecAttrKind kind;
    if (!Kind(iName.str(), kind)) return QorISpecAttrKey_var();
    QorISpecAttrKey_var& key = m_keys[iName.str()];  // one key per attribute: keys of one attribute are IsEqual
    // Also tries again when an earlier Make failed and left a null handle under this name.
    if (!key) key = QorFeatAttrKey::Make(iName);
    return key;
  }
  int HasAttribute(const QorISpecAttrKey_var& iKey) override { return Resolve(iKey) ? 1 : 0; }
  int IsValuated(const QorISpecAttrKey_var& iKey) override {
    Attribute* attribute = Resolve(iKey);
    if (!attribute) return 0;
    // References to features that are gone must not count as a value. Defaults of the type do
    // count.
    Purge(*attribute);
    return attribute->values.empty() ? 0 : 1;
  }
  HRESULT Unset(const QorISpecAttrKey_var& iKey) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute) return E_INVALIDARG;
    if (QorFeatTestSwitches::Unset.ShouldFail()) return E_FAIL;
    // The entry stays in place without values, so the type's defaults do not come back after an
    // unset.
    Clear(*attribute);
    return S_OK;
  }

  // Answers 0.0 for a wrong kind, an unknown key or an index without a value, which looks the same
  // as a stored 0.0. Callers that need the difference can ask IsValuated or GetListSize first.
  double GetDouble(const QorISpecAttrKey_var& iKey, int iIndex) override {
    const Value* value = Read(iKey, QorSpecAttrKind::Double, iIndex);
    return value ? value->number : 0.0;
  }
  int GetInteger(const QorISpecAttrKey_var& iKey, int iIndex) override {
    const Value* value = Read(iKey, QorSpecAttrKind::Integer, iIndex);
    return value ? value->integer : 0;
  }
  int GetBoolean(const QorISpecAttrKey_var& iKey, int iIndex) override {
    const Value* value = Read(iKey, QorSpecAttrKind::Boolean, iIndex);
    return value ? value->integer : 0;
  }
  QorUnicodeString GetString(const QorISpecAttrKey_var& iKey, int iIndex) override {
    const Value* value = Read(iKey, QorSpecAttrKind::String, iIndex);
    return value ? value->text : QorUnicodeString();
  }
  QorISpecObject_var GetSpecObject(const QorISpecAttrKey_var& iKey, int iIndex) override {
    Attribute* attribute = Resolve(iKey);
    if (!attribute || !HoldsFeatures(attribute->kind)) return QorISpecObject_var();
    // Has to come before the index is used, because dropping a gone feature moves the later ones
    // down: with A, a gone B and C, index 2 gives C.
    Purge(*attribute);
    const Value* value = At(*attribute, iIndex);
    return value ? QorISpecObject_var(value->Object()) : QorISpecObject_var();
  }

  HRESULT SetDouble(const QorISpecAttrKey_var& iKey, double iValue, int iIndex) override {
    return Write(iKey, QorSpecAttrKind::Double, iIndex, [&](Value& v) { v.number = iValue; });
  }
  HRESULT SetInteger(const QorISpecAttrKey_var& iKey, int iValue, int iIndex) override {
    return Write(iKey, QorSpecAttrKind::Integer, iIndex, [&](Value& v) { v.integer = iValue; });
  }
  HRESULT SetBoolean(const QorISpecAttrKey_var& iKey, int iValue, int iIndex) override {
    // Stores any nonzero value as 1, so 5 reads back as 1.
    return Write(iKey, QorSpecAttrKind::Boolean, iIndex, [&](Value& v) { v.integer = iValue ? 1 : 0; });
  }
  HRESULT SetString(const QorISpecAttrKey_var& iKey, const QorUnicodeString& iValue, int iIndex) override {
    return Write(iKey, QorSpecAttrKind::String, iIndex, [&](Value& v) { v.text = iValue; });
  }
  HRESULT SetSpecObject(const QorISpecAttrKey_var& iKey, const QorISpecObject_var& iValue, int iIndex, int) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute || !HoldsFeatures(attribute->kind)) return E_INVALIDARG;
    QorFeatObject* feature = QorFeatObject::Of(iValue);
    // A null value is allowed and handled below. Anything else must be a feature other than the
    // holder, which would otherwise become its own father or keep itself alive when aggregated.
    if (iValue && (!feature || feature == QorFeatObject::Of(GetImpl()))) return E_INVALIDARG;
    if (QorFeatTestSwitches::SetSpecObject.ShouldFail()) return E_FAIL;
    Purge(*attribute);
    if (!iValue) {  // a null value clears the index
      // A single attribute ignores the index when it is cleared. A list needs a real position:
      // with three elements, 0 and 4 both give S_FALSE and remove nothing.
      int position = IsList(attribute->kind) ? iIndex : 1;
      if (position < 1 || position > static_cast<int>(attribute->values.size())) return S_FALSE;
      Remove(*attribute, position);
      return S_OK;
    }
    Value* slot = Slot(*attribute, iIndex);
    if (!slot) return E_INVALIDARG;
    // The feature being replaced must lose its father while the slot still holds it. Setting the
    // same feature again also works: iValue keeps it alive and the father is set again below.
    Orphan(*slot);
    slot->held = nullptr;
    slot->referred.Reset();
    if (Aggregates(attribute->kind)) {
      slot->held = QorBaseUnknown_var(feature);
      // Aggregation has two sides that must agree: the slot keeps the feature alive, and the
      // feature names this holder as its father.
      feature->SetFather(GetImpl());
    } else {
      slot->referred = static_cast<QorBaseUnknown*>(feature);
    }
    return S_OK;
  }
  QorListValQorBaseUnknown_var GetSpecObjectList(const QorISpecAttrKey_var& iKey, int) override {
    QorListValQorBaseUnknown_var objects;
    Attribute* attribute = Resolve(iKey);
    if (!attribute || !HoldsFeatures(attribute->kind)) return objects;
    Purge(*attribute);
    // Follows the order of the attribute. After the purge, element n of the result is the feature
    // at position n.
    for (const Value& value : attribute->values) objects.Append(value.Object());
    return objects;
  }
  int GetListSize(const QorISpecAttrKey_var& iKey) override {
    Attribute* attribute = Resolve(iKey);
    if (!attribute) return 0;
    Purge(*attribute);
    return static_cast<int>(attribute->values.size());
  }
  HRESULT RemoveFromList(const QorISpecAttrKey_var& iKey, int iPosition) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute) return E_INVALIDARG;
    Purge(*attribute);
    // Positions are strict here: 0 is refused, although it means the first value when reading and
    // a new element when writing to a list.
    if (iPosition < 1 || iPosition > static_cast<int>(attribute->values.size())) return E_INVALIDARG;
    if (QorFeatTestSwitches::RemoveFromList.ShouldFail()) return E_FAIL;
    Remove(*attribute, iPosition);
    return S_OK;
  }
  HRESULT ClearList(const QorISpecAttrKey_var& iKey) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute) return E_INVALIDARG;
    if (QorFeatTestSwitches::RemoveFromList.ShouldFail()) return E_FAIL;
    // Works on an attribute of any kind, not only on lists, and orphans aggregated features as
    // Unset does.
    Clear(*attribute);
    return S_OK;
  }
  HRESULT RemoveSpecObject(const QorISpecAttrKey_var& iKey, const QorISpecObject_var& iValue) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute || !HoldsFeatures(attribute->kind) || !iValue) return E_INVALIDARG;
    if (QorFeatTestSwitches::RemoveSpecObject.ShouldFail()) return E_FAIL;
    Purge(*attribute);
    QorBaseUnknown* sought = iValue->GetImpl();
    bool removed = false;
    // Goes from the end so that an erase does not move the positions still to be visited. Removing
    // A from A, B, A erases position 3, passes 2 and erases 1, which leaves B.
    for (int position = static_cast<int>(attribute->values.size()); position >= 1; --position) {
      QorBaseUnknown_var object = attribute->values[position - 1].Object();
      // Compares implementation objects, because handles to the same feature can point to
      // different interfaces of it.
      if (object && object->GetImpl() == sought) {
        Remove(*attribute, position);
        removed = true;
      }
    }
    return removed ? S_OK : S_FALSE;
  }

  HRESULT SetExternalObject(const QorISpecAttrKey_var& iKey, QorBaseUnknown* iLink, int iIndex, int) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute || attribute->kind != QorSpecAttrKind::ExternalLink) return E_INVALIDARG;
    QorOmbCuteUniversalLink* link = QorOmbCuteUniversalLink::Of(iLink);
    if (!link) return E_INVALIDARG;
    if (QorFeatTestSwitches::SetExternalObject.ShouldFail()) return E_FAIL;
    Value* slot = Slot(*attribute, iIndex);
    if (!slot) return E_INVALIDARG;
    // The attribute keeps the link object alive, and a link already in the slot is let go.
    slot->held = QorBaseUnknown_var(static_cast<QorBaseUnknown*>(link));
    return S_OK;
  }
  HRESULT GetExternalObject(const QorISpecAttrKey_var& iKey, QorBaseUnknown_var& oObject, int iIndex) override {
    // Cleared first, so that each failing return leaves the caller with null and not with an older
    // object.
    oObject = nullptr;
    Attribute* attribute = Resolve(iKey);
    if (!attribute || attribute->kind != QorSpecAttrKind::ExternalLink) return E_INVALIDARG;
    if (QorFeatTestSwitches::GetExternalObject.ShouldFail()) return E_FAIL;
    const Value* value = At(*attribute, iIndex);
    if (!value) return S_FALSE;
    QorOmbCuteUniversalLink* link = QorOmbCuteUniversalLink::Of(value->held);
    oObject = link ? link->GetTarget() : QorBaseUnknown_var();
    // S_FALSE above means that no link is stored, while E_FAIL here means that a link is there but
    // gives no target.
    return oObject ? S_OK : E_FAIL;
  }
  HRESULT UnsetExternalObject(const QorISpecAttrKey_var& iKey, int iIndex) override {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute || attribute->kind != QorSpecAttrKind::ExternalLink) return E_INVALIDARG;
    if (QorFeatTestSwitches::UnsetExternalObject.ShouldFail()) return E_FAIL;
    // Index 0 empties the attribute and 1 removes the first link. Any other index, or 1 on an
    // empty attribute, changes nothing and still gives S_OK.
    if (iIndex == 0) {
      attribute->values.clear();
    } else if (iIndex == 1 && !attribute->values.empty()) {
      attribute->values.erase(attribute->values.begin());
    }
    return S_OK;
  }

 private:
  // The attribute a key names (made when first used); null for a null key or an attribute the
  // feature does not have. The last of this feature's own keys resolved is answered at once: its
  // attribute stays in place for the feature's life (attributes are never taken out, declarations
  // never undone).
  Attribute* Resolve(const QorISpecAttrKey_var& iKey) {
    if (!iKey) return nullptr;
    if (iKey.Get() == m_lastKey) return m_lastAttribute;
    QorUnicodeString name;
    if (FAILED(iKey->GetAttributeName(name))) return nullptr;
    QorSpecAttrKind kind;
    if (!Kind(name.str(), kind)) return nullptr;
    // The address stays valid while other attributes are added, because a std::map does not move
    // its elements on insertion.
    Attribute* attribute = &Entry(name.str(), kind);
    auto own = m_keys.find(name.str());
    // Only a key held in m_keys may be remembered. A key of the same name from another feature
    // resolves too, but it could be destroyed and its address reused by a key for a different
    // attribute.
    if (own != m_keys.end() && own->second.Get() == iKey.Get()) {
      m_lastKey = iKey.Get();
      m_lastAttribute = attribute;
    }
    return attribute;
  }
  Attribute* Find(const std::string& iName, QorSpecAttrKind iKind) {
    QorSpecAttrKind kind;
    if (!Kind(iName, kind) || kind != iKind) return nullptr;
    // Makes the entry if needed, as Resolve does, but starts from a name and insists on one kind.
    return &Entry(iName, kind);
  }
  // The values of an attribute; at its first use they are the defaults of the feature's type.
  Attribute& Entry(const std::string& iName, QorSpecAttrKind iKind) {
    auto found = m_attributes.find(iName);
    if (found != m_attributes.end()) return found->second;
    Attribute& attribute = m_attributes[iName];
    attribute.kind = iKind;
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    // An attribute declared on the feature itself starts empty, even if its type has defaults
    // under the same name.
    if (feature && m_declared.count(iName) == 0) {
      const QorSpecAttrKind element = QorSpecAttrElementKind(iKind);
      for (const std::string& text : DefaultsOf(feature->LateType(), iName)) {
        Value value;
        // The texts need no check here, as SetDefault only keeps those that read as the element
        // kind.
        if (element == QorSpecAttrKind::Double)
          value.number = std::strtod(text.c_str(), nullptr);
        else if (element == QorSpecAttrKind::String)
          value.text = QorUnicodeString(text.c_str());
        else
          value.integer = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        // Gives defaults the same 0 or 1 that SetBoolean stores, so a default of "7" becomes 1.
        if (element == QorSpecAttrKind::Boolean) value.integer = value.integer ? 1 : 0;
        attribute.values.push_back(value);
      }
    }
    return attribute;
  }
  // The value at an index (0 and 1 both give the first), or null.
  static const Value* At(const Attribute& iAttribute, int iIndex) {
    int position = iIndex == 0 ? 1 : iIndex;
    if (!IsList(iAttribute.kind) && position != 1) return nullptr;
    if (position < 1 || position > static_cast<int>(iAttribute.values.size())) return nullptr;
    return &iAttribute.values[position - 1];
  }
  const Value* Read(const QorISpecAttrKey_var& iKey, QorSpecAttrKind iKind, int iIndex) {
    Attribute* attribute = Resolve(iKey);
    // Kinds are not converted: an Integer attribute cannot be read as a Double, while an
    // IntegerList is read with Integer, its element kind.
    if (!attribute || QorSpecAttrElementKind(attribute->kind) != iKind) return nullptr;
    return At(*attribute, iIndex);
  }
  // The slot to write at an index: the single value, a list element, or a new last element (index 0
  // or one past the end of a list); null for an index out of range.
  static Value* Slot(Attribute& ioAttribute, int iIndex) {
    // With a list of two, index 0 or 3 appends, 1 and 2 give the existing elements, and 4 gives
    // null. The pointer holds only until the list next changes.
    int size = static_cast<int>(ioAttribute.values.size());
    if (!IsList(ioAttribute.kind)) {
      if (iIndex != 0 && iIndex != 1) return nullptr;
      if (size == 0) ioAttribute.values.emplace_back();
      return &ioAttribute.values.front();
    }
    if (iIndex == 0 || iIndex == size + 1) {
      ioAttribute.values.emplace_back();
      return &ioAttribute.values.back();
    }
    if (iIndex < 1 || iIndex > size) return nullptr;
    return &ioAttribute.values[iIndex - 1];
  }
  template <class Writer>
  HRESULT Write(const QorISpecAttrKey_var& iKey, QorSpecAttrKind iKind, int iIndex, Writer iWriter) {
    ValuesChange();
    Attribute* attribute = Resolve(iKey);
    if (!attribute || QorSpecAttrElementKind(attribute->kind) != iKind) return E_INVALIDARG;
    if (QorFeatTestSwitches::SetValue.ShouldFail()) return E_FAIL;
    // Comes after the checks because Slot may append an empty element. A write refused earlier
    // thus leaves the list as it was.
    Value* slot = Slot(*attribute, iIndex);
    if (!slot) return E_INVALIDARG;
    iWriter(*slot);
    return S_OK;
  }
  // Features held by reference that are gone leave the attribute.
  static void Purge(Attribute& ioAttribute) {
    // Values of other kinds leave the weak reference null, so without this test the erase below
    // would throw away aggregated features as well.
    if (ioAttribute.kind != QorSpecAttrKind::SpecObject && ioAttribute.kind != QorSpecAttrKind::SpecObjectList) return;
    std::erase_if(ioAttribute.values, [](const Value& v) { return v.referred.IsNull(); });
  }
  void Orphan(Value& ioValue) const {
    if (!ioValue.held) return;
    QorFeatObject* feature = QorFeatObject::Of(ioValue.held);
    // Clears the father only if it is still this holder. A feature that has since been aggregated
    // elsewhere has a new father, which must stay.
    if (feature && feature->GetFather().Get() == GetImpl()) feature->SetFather(nullptr);
  }
  void Remove(Attribute& ioAttribute, int iPosition) {
    // The position must already be checked and 1-based. Orphaning comes first because the erase
    // may drop the last reference to the feature.
    Orphan(ioAttribute.values[iPosition - 1]);
    ioAttribute.values.erase(ioAttribute.values.begin() + (iPosition - 1));
  }
  void Clear(Attribute& ioAttribute) {
    for (Value& value : ioAttribute.values) Orphan(value);
    ioAttribute.values.clear();
  }

  std::map<std::string, QorSpecAttrKind> m_declared;
  // Entries are added at first use and never erased, which keeps m_lastAttribute valid.
  std::map<std::string, Attribute> m_attributes;
  std::map<std::string, QorISpecAttrKey_var> m_keys;  // the keys handed out, one per attribute name
  const QorISpecAttrKey* m_lastKey = nullptr;         // one of m_keys, held there
  Attribute* m_lastAttribute = nullptr;
};
QOR_IMPLEMENT_CLASS(QorFeatAttrAccessExt, TypeOfClass_DataExtension, QorISpecAttrAccess, "QorFeatFeature")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorISpecAttrAccess, QorFeatAttrAccessExt)

// ---- services ------------------------------------------------------------------------------------------

namespace {
QorFeatAttrAccessExt* StoreOf(QorBaseUnknown* iFeature, QorISpecAttrAccess_var& oHolder) {
  oHolder = QorISpecAttrAccess_var(iFeature);
  // Null when the object does not answer the interface or answers it with another class. The
  // caller must keep oHolder as long as it uses the plain pointer.
  return dynamic_cast<QorFeatAttrAccessExt*>(oHolder.Get());
}
}  // namespace

HRESULT QorFeatAttributes::DeclareOn(QorBaseUnknown* iFeature, const char* iName, QorSpecAttrKind iKind) {
  if (!iName || !*iName) return E_INVALIDARG;
  QorISpecAttrAccess_var holder;
  QorFeatAttrAccessExt* store = StoreOf(iFeature, holder);
  return store ? store->Declare(iName, iKind) : E_INVALIDARG;
}

QorBaseUnknown_var QorFeatAttributes::GetStoredLink(QorBaseUnknown* iFeature, const QorUnicodeString& iName,
                                                    int iPosition) {
  QorISpecAttrAccess_var holder;
  QorFeatAttrAccessExt* store = StoreOf(iFeature, holder);
  return store ? store->StoredLink(iName.str(), iPosition) : QorBaseUnknown_var();
}

bool QorFeatAttributes::KindOf(QorBaseUnknown* iFeature, const QorUnicodeString& iName, QorSpecAttrKind& oKind) {
  QorISpecAttrAccess_var holder;
  QorFeatAttrAccessExt* store = StoreOf(iFeature, holder);
  // Only looks at declarations, so asking for the kind does not make an entry or copy defaults.
  return store && store->Kind(iName.str(), oKind);
}
