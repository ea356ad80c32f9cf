// The attributes of features: which attributes a feature type declares, and the values a feature
// holds (answered through QorISpecAttrAccess on every feature).
//
//   QorFeatAttributeCatalog::Declare("VynViewAssocPlanStarter", "CutMode", QorSpecAttrKind::Integer);
//   QorISpecAttrAccess_var access(feature);
//   access->SetInteger(access->GetAttrKey("CutMode"), 1, 0);
//
// A feature has the attributes its late type declares and those declared on the feature itself
// (`QorFeatAttributes::DeclareOn`, the modeler's "add attribute"). Values live with the feature and
// go with it.
#pragma once

#include "QorOMHandle.h"
#include "QorUnicodeString.h"

#include <cstdint>
#include <string>
#include <vector>

/// What an attribute holds.
enum class QorSpecAttrKind : int {
  Double,
  Integer,
  Boolean,
  String,
  /// A feature held by reference (weakly: the attribute does not keep it alive).
  SpecObject,
  /// A feature aggregated by the holder: kept alive by the attribute, its father is the holder.
  Component,
  /// A list of features held by reference.
  SpecObjectList,
  /// A list of aggregated features.
  ComponentList,
  /// Universal links to objects of other representations (QorOmbCuteUniversalLink).
  ExternalLink,
  /// Lists of doubles, integers and booleans: positions 1..size; writing index 0 appends.
  DoubleList,
  IntegerList,
  BooleanList,
};

/// The kind of one element of an attribute: the element kind of a list of values, else the kind itself.
QOR_OM_EXPORT QorSpecAttrKind QorSpecAttrElementKind(QorSpecAttrKind iKind);

/// The attribute declarations of feature types (late types), for the whole process.
class QOR_OM_EXPORT QorFeatAttributeCatalog {
 public:
  /// Declares an attribute of every feature of a late type. S_OK; S_FALSE when it is declared already
  /// with that kind; E_INVALIDARG when it is declared with another kind (the first one stays).
  static HRESULT Declare(const char* iFeatureType, const char* iName, QorSpecAttrKind iKind);
  /// The kind of a declared attribute of a late type; false when the type does not declare it.
  static bool Find(const std::string& iFeatureType, const std::string& iName, QorSpecAttrKind& oKind);
  /// The values an attribute of a late type holds on every feature of the type until it is first
  /// written or cleared there (written as text: numbers for the number and boolean kinds, one value
  /// for a single kind, any number for a list). E_INVALIDARG (nothing kept) when the type does not
  /// declare the attribute, its kind holds features or links, or a value does not read as its kind.
  static HRESULT SetDefault(const char* iFeatureType, const char* iName, const std::vector<std::string>& iValues);
  /// Checks default values against a kind, as SetDefault does.
  static bool AreValidDefaults(QorSpecAttrKind iKind, const std::vector<std::string>& iValues);
};

/// Services on the values of one feature.
class QOR_OM_EXPORT QorFeatAttributes {
 public:
  /// Declares an attribute on one feature only (S_FALSE when it has it already with that kind,
  /// E_INVALIDARG for another kind or an object that is no feature answering QorISpecAttrAccess).
  static HRESULT DeclareOn(QorBaseUnknown* iFeature, const char* iName, QorSpecAttrKind iKind);
  /// The universal link stored at a position (1-based; 0 is the same as 1) of an external-link
  /// attribute of a feature; null when none, or when the feature has no such attribute.
  static QorBaseUnknown_var GetStoredLink(QorBaseUnknown* iFeature, const QorUnicodeString& iName, int iPosition);
  /// The kind of an attribute of a feature; false when the feature does not have it.
  static bool KindOf(QorBaseUnknown* iFeature, const QorUnicodeString& iName, QorSpecAttrKind& oKind);
  /// A number that changes whenever an attribute of any feature is declared, written or cleared, or a
  /// type's declarations or defaults change (never 0): what a caller read of attributes still holds
  /// while it is unchanged.
  static std::uint64_t ValuesGeneration();
};

/// Name constants of kinds, for messages and tests ("Double", "ExternalLink", ...).
QOR_OM_EXPORT const char* QorSpecAttrKindName(QorSpecAttrKind iKind);
