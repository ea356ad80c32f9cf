// A component of the in-memory PLM session: an implementation object with a late type of its own,
// placed in the PLM graph (father, instantiated reference, children by core type, instances).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMInterned.h"
#include "QorPLMStableEntries.h"
#include "QorPLMTypes.h"
#include "QorUnicodeString.h"
#include "QorWithholdingComponent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QorPLMSession;

/// Implementation object of every component the session makes. Higher stand-ins derive their own
/// components from it (the core keeps its sheets, views and instances in `QorCoreComponent`).
///
/// The graph holds no counted handle: links are weak references and the session holds every
/// component, so dropping the session frees the whole document and no cycle can form.
class QOR_OM_EXPORT QorPLMComponent : public QorBaseUnknown, public QorWithholdingComponent {
  QOR_DECLARE_CLASS(QorPLMComponent)
 public:
  QorPLMComponent();
  ~QorPLMComponent() override;

  /// The PLM component of any interface pointer of a component; null when it is none (no reference
  /// is taken).
  static QorPLMComponent* Of(QorBaseUnknown* iObject);

  QorPLMKind Kind() const { return m_kind; }
  /// The PLM core type of the component itself (see `QorPLMCoreType`).
  int CoreType() const;
  /// The session that made the component; null once that session is gone.
  QorPLMSession* Session() const { return m_session; }
  /// The PLM identifier: unique in the process, "PLMID-<n>".
  std::string Identifier() const { return m_serial ? "PLMID-" + std::to_string(m_serial) : std::string(); }
  /// The late type the component was made with.
  const std::string& LateType() const { return *m_lateType; }

  // ---- graph -----------------------------------------------------------------------------------
  /// The reference that aggregates the component (instances, representation instances,
  /// connections); null when none.
  QorBaseUnknown_var GetFather() const;
  /// The reference an instance instantiates; null when none.
  QorBaseUnknown_var GetReference() const;
  /// Appends the children of one core type in the order they were aggregated; entries put in with
  /// `AppendChildEntry` come where they were put, dead children are left out.
  void ListChildren(int iCoreType, QorListValQorBaseUnknown_var& ioChildren) const;
  /// Appends every instance of this reference (under any father), in creation order.
  void ListInstances(QorListValQorBaseUnknown_var& ioInstances) const;
  /// Number of live children of a core type.
  int ChildCount(int iCoreType) const;

  /// Aggregates a child under this component with a core type (the child's father becomes this).
  void AddChild(QorBaseUnknown* iChild, int iCoreType);
  /// Records an instance of this reference (the instance's reference becomes this).
  void AddInstance(QorBaseUnknown* iInstance);
  /// Takes a child out of this component's lists (its father is cleared).
  void RemoveChild(QorBaseUnknown* iChild);
  /// Takes an instance out of this reference's list (its reference is cleared).
  void RemoveInstance(QorBaseUnknown* iInstance);
  /// Test data: a father or reference set directly (null clears it), without touching any list.
  void SetFatherLink(QorBaseUnknown* iFather);
  void SetReferenceLink(QorBaseUnknown* iReference);
  /// Test data: appends a raw entry (null, or any component) to a child list or the instance list.
  void AppendChildEntry(int iCoreType, QorBaseUnknown* iEntryOrNull);
  void AppendInstanceEntry(QorBaseUnknown* iEntryOrNull);

  // ---- session and database -------------------------------------------------------------------
  /// Whether the component is loaded in the session (default) and stored in the database (not by
  /// default). The components toolbox lists session and database instances by these flags.
  bool IsLoadedInSession() const { return m_loadedInSession; }
  void SetLoadedInSession(bool iLoaded) { m_loadedInSession = iLoaded; }
  bool IsStoredInDatabase() const { return m_storedInDatabase; }
  void SetStoredInDatabase(bool iStored) { m_storedInDatabase = iStored; }

  // ---- PLM attributes ---------------------------------------------------------------------------
  /// False when the attribute was never written.
  bool GetAttribute(const std::string& iName, QorUnicodeString& oValue) const;
  void SetAttribute(const std::string& iName, const QorUnicodeString& iValue);
  void RemoveAttribute(const std::string& iName);

  // ---- the object's PLM component (`QorIVynPLMEntity` first operation) -----------------------
  /// The component itself by default; tests may give another object or none.
  QorBaseUnknown_var GetPLMComponent() const;
  void SetPLMComponent(QorBaseUnknown* iOtherOrNull);
  void ResetPLMComponent();

  // ---- representations ------------------------------------------------------------------------
  /// Update-status text of a representation, read by `QorIPLMClientCoreRepReference`
  /// ("UpdateToDate" by default).
  const QorUnicodeString& UpdateStatus() const;
  void SetUpdateStatus(const QorUnicodeString& iStatus) { MakeCold().updateStatus = iStatus; }
  /// Streams generated on this representation, as "<key name>/<key format>/<format>", in order.
  const std::vector<std::string>& GeneratedStreams() const { return m_generatedStreams; }
  void AddGeneratedStream(const std::string& iDescription) { m_generatedStreams.push_back(iDescription); }
  /// The last argument given to `QorIVynPLMRepReference::PrepareRepresentation` (-1 when never).
  int LastPreparation() const { return m_lastPreparation; }
  void SetLastPreparation(int iValue) { m_lastPreparation = iValue; }

  // ---- client-core entity -----------------------------------------------------------------------
  /// The last two arguments given to `QorIPLMClientCoreEntity::SetNavigationContext`.
  void* LastNavigationFirst() const { return m_cold ? m_cold->navFirst : nullptr; }
  void* LastNavigationSecond() const { return m_cold ? m_cold->navSecond : nullptr; }
  void SetLastNavigation(void* iFirst, void* iSecond) {
    Cold& cold = MakeCold();
    cold.navFirst = iFirst;
    cold.navSecond = iSecond;
  }
  /// What `QorIPLMClientCoreSpecializedEntity::LookupByKeyText` gives: the component itself by
  /// default; another object, or none.
  QorBaseUnknown_var GetLookupTarget() const;
  void SetLookupTarget(QorBaseUnknown* iOtherOrNull);

  // ---- documents (documented-reference adapter) ------------------------------------------------
  QorListValQorBaseUnknown_var& Documents() { return MakeCold().documents; }

 private:
  friend class QorPLMSession;
  struct Entry {
    QorBaseUnknown_WR object;
    bool explicitNull = false;
  };
  struct ChildEntries {
    int coreType;
    QorPLMStableEntries<Entry> entries;  // a father may hold many children: entries never move
  };
  enum class Delegate : std::uint8_t { Self, Other, None };
  // What few components carry: made on first need, so that every component pays only a pointer.
  struct Cold {
    std::map<std::string, QorUnicodeString> attributes;
    QorBaseUnknown_WR plmComponent;
    QorBaseUnknown_WR lookupTarget;
    QorUnicodeString updateStatus{"UpdateToDate"};
    void* navFirst = nullptr;
    void* navSecond = nullptr;
    QorListValQorBaseUnknown_var documents;
  };
  static void AppendLive(const Entry& iEntry, QorListValQorBaseUnknown_var& ioList);
  Cold& MakeCold();
  QorPLMStableEntries<Entry>& ChildrenOfType(int iCoreType);

  std::uint64_t m_serial = 0;  // the identifier's number; 0 before the session adopts the component
  const std::string* m_lateType = &QorOMInterned::Empty();  // kept once for the process (QorOMInterned); never null
  int m_lastPreparation = -1;
  std::vector<std::string> m_generatedStreams;
  std::vector<ChildEntries> m_children;  // by core type, in the order the types first came
  // What placing an instance reads of an older component (graph links, instances, attributes) comes
  // last, next to the core's own such fields: a component built long before then costs few cache lines.
  QorPLMSession* m_session = nullptr;
  QorPLMKind m_kind = QorPLMKind::Foreign;
  bool m_loadedInSession = true;
  bool m_storedInDatabase = false;
  Delegate m_plmComponentMode = Delegate::Self;
  Delegate m_lookupMode = Delegate::Self;
  QorBaseUnknown_WR m_father;
  QorBaseUnknown_WR m_reference;
  std::vector<Entry> m_instances;
  std::unique_ptr<Cold> m_cold;
};
