// The client core's browsing of PLM relations: the inverse relations of a component (the relations
// that point at it), taken as a snapshot and walked with an iterator.
//
// Relations come from two sources, in this order: the relations recorded with `AddRelation` (in
// record order; both ends held weakly, a relation whose end is gone is left out), then what every
// installed provider gives (in install order). Stand-ins above the client core install providers for
// the relations their own data carries (the core: "VYNIsAPresentationOf" from each annotated-layout
// connection to the component it presents). Targets are compared by component.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIOmbRelation.h"
#include "QorListVal.h"

#include <vector>

class QorIPLMComponent;

/// What the relation filter looks at (the platform's filter-attribute enumeration).
enum QorOmbRelationFilterAttribute : int {
  QorOmbRelationFilterOnName = 0,  ///< the relation's name equals the filter's value
};

/// A filter of relations: one attribute and the value it must have.
class QOR_OM_EXPORT QorOmbRelationsFilter {
 public:
  QorOmbRelationsFilter(int iAttribute, const QorUnicodeString& iValue);
  int GetAttribute() const { return m_attribute; }
  const QorUnicodeString& GetValue() const { return m_value; }
  /// True when a relation of that name passes (an unknown attribute lets nothing pass).
  bool Accepts(const QorUnicodeString& iName) const;

 private:
  int m_attribute;
  QorUnicodeString m_value;
};

/// One relation that points at a component, as a provider gives it.
struct QOR_OM_EXPORT QorOmbRelationRecord {
  QorUnicodeString name;
  QorBaseUnknown_var from;
};

/// Walks the relations of a snapshot. A plain object: whoever received it deletes it.
class QOR_OM_EXPORT QorOmbRelationSnapshotIterator {
 public:
  explicit QorOmbRelationSnapshotIterator(QorListValQorBaseUnknown_var iRelations);
  ~QorOmbRelationSnapshotIterator();
  QorOmbRelationSnapshotIterator(const QorOmbRelationSnapshotIterator&) = delete;
  QorOmbRelationSnapshotIterator& operator=(const QorOmbRelationSnapshotIterator&) = delete;

  /// position 1: the next relation with a reference for the caller (who releases it); null at the end.
  QorIOmbRelation* Next();
  /// Number of relations in the snapshot.
  int Size() const { return m_relations.Size(); }

 private:
  QorListValQorBaseUnknown_var m_relations;
  int m_next = 1;
};

/// Gives, for a component, the relations that point at it (appended to ioRelations).
using QorOmbRelationProvider = void (*)(QorBaseUnknown* iTarget, std::vector<QorOmbRelationRecord>& ioRelations);

class QOR_OM_EXPORT QorOmbRelationalBrowseServices {
 public:
  /// A snapshot of the relations that point at the component and pass the filter (every relation
  /// when the filter is null). Null for a null component and while the switch
  /// QorOmbRelationTestSwitches::GetInverseRelationsSnapshot is set. The caller deletes it.
  static QorOmbRelationSnapshotIterator* GetInverseRelationsSnapshot(QorIPLMComponent* iComponent,
                                                                     const QorOmbRelationsFilter* iFilter);

  /// Records a relation of a name from an object to a component (held weakly; a second record of the
  /// same relation is kept once). E_INVALIDARG when an end is null.
  static HRESULT AddRelation(const QorUnicodeString& iName, QorBaseUnknown* iFrom, QorBaseUnknown* iTo);
  /// Forgets a recorded relation; S_FALSE when it was not recorded.
  static HRESULT RemoveRelation(const QorUnicodeString& iName, QorBaseUnknown* iFrom, QorBaseUnknown* iTo);
  /// Forgets every recorded relation (the providers stay).
  static void ForgetRecordedRelations();
  /// Installs a provider (once per function).
  static void AddRelationProvider(QorOmbRelationProvider iProvider);
};

/// Failure switches of the relation browsing (see QorFailureSwitch).
class QOR_OM_EXPORT QorOmbRelationTestSwitches {
 public:
  /// QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot answers null.
  static QorFailureSwitch GetInverseRelationsSnapshot;
  /// QorIOmbRelation::GetRelationName.
  static QorFailureSwitch GetRelationName;
  /// QorIOmbRelation::GetOtherEnd.
  static QorFailureSwitch GetOtherEnd;
};
