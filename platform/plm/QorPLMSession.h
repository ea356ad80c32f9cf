// The in-memory PLM session: it makes the components of a document, keeps each of them alive and
// places them in the PLM graph.
#pragma once

#include "QorListVal.h"
#include "QorPLMTypes.h"

#include <map>
#include <string>
#include <vector>

class QorPLMComponent;

/// A session of PLM components. Making one makes it the current session of the process (sessions
/// nest); destroying it frees every component it made and the previous session is current again.
///
/// Threads. The sessions and the stack of current sessions belong to the process, unlocked: a
/// process builds its documents one at a time. While one thread builds (makes or destroys a
/// session, makes, adopts or deletes components in one, clears one), no other thread uses the
/// sessions: neither builds nor reads them (`Current`, `Components`, `Find`, `CountOf`). Threads
/// that work at once on documents already built, each on its own, follow the object model's rule.
/// Debug builds (NDEBUG not defined) check it: the thread inside a building call is recorded, and
/// another thread's building or reading call meanwhile is reported through `__OmyAssertionFailed`
/// (`ChecksBuildingThreads` tells whether the build checks).
///
/// Every component gets a PLM identifier and a readable label for the recorder: the late type
/// without its "PCCMem" and "VYN" prefixes, a dot and its rank among the session's components of
/// that late type ("Sheet.1", "SheetInstance.2", "MBDView.1"). Making components records nothing.
///
/// A component of a modeler kind (reference, instance, representation reference or instance,
/// connection) answers the modeler's PLM interfaces (`QorIVynPLMEntity`, `QorIVynPLMReference`,
/// `QorIVynPLMInstance`, ...) through the session's extensions; a foreign one answers none.
class QOR_OM_EXPORT QorPLMSession {
 public:
  QorPLMSession();
  ~QorPLMSession();
  QorPLMSession(const QorPLMSession&) = delete;
  QorPLMSession& operator=(const QorPLMSession&) = delete;

  /// The session made last among the live ones (sessions may end in any order); when none lives,
  /// the process's default session (which lives to the end of the process).
  static QorPLMSession* Current();
  /// Whether this build reports a thread that uses the sessions while another one builds.
  static bool ChecksBuildingThreads();

  QorBaseUnknown_var CreateReference(const char* iLateType, const char* iLabel = nullptr);
  QorBaseUnknown_var CreateRepReference(const char* iLateType, const char* iLabel = nullptr);
  /// An instance of a reference aggregated under a father (core type 1). Either may be null.
  QorBaseUnknown_var CreateInstance(const char* iLateType, QorBaseUnknown* iReference, QorBaseUnknown* iFather,
                                    const char* iLabel = nullptr);
  /// A representation instance (core type 3) of a representation reference under a father.
  QorBaseUnknown_var CreateRepInstance(const char* iLateType, QorBaseUnknown* iRepReference, QorBaseUnknown* iFather,
                                       const char* iLabel = nullptr);
  /// A connection (core type 4) aggregated under its owner.
  QorBaseUnknown_var CreateConnection(const char* iLateType, QorBaseUnknown* iOwner, const char* iLabel = nullptr);
  /// A component of the session that is no modeler entity.
  QorBaseUnknown_var CreateForeign(const char* iLateType, const char* iLabel = nullptr);

  /// Puts a component made by a higher stand-in into the session: sets its kind, late type,
  /// identifier and label, and takes over the creation reference. Answers the handle.
  QorBaseUnknown_var Adopt(QorPLMComponent* iNew, QorPLMKind iKind, const char* iLateType,
                           const char* iLabel = nullptr);
  /// Places an instance: records it as an instance of the reference and aggregates it under the
  /// father with the core type (either may be null).
  static void Link(QorBaseUnknown* iInstance, QorBaseUnknown* iReference, QorBaseUnknown* iFather, int iCoreType);

  /// Takes a component out of the session and out of the graph (its children stay, fatherless).
  /// The component dies when its last outside handle goes. E_INVALIDARG when it is not here.
  HRESULT Delete(QorBaseUnknown* iComponent);
  /// Frees every component.
  void Clear();

  int Count() const;
  /// The components in the order they were made.
  const std::vector<QorBaseUnknown_var>& Components() const;
  /// The component of a PLM identifier, or null.
  QorBaseUnknown_var Find(const std::string& iIdentifier) const;
  /// Number of components of a late type.
  int CountOf(const char* iLateType) const;

  /// The readable short name of a late type ("PCCMemVYNSheetInstance" -> "SheetInstance").
  static std::string ShortName(const char* iLateType);

 private:
  QorBaseUnknown_var Make(QorPLMKind iKind, const char* iLateType, const char* iLabel);

  std::vector<QorBaseUnknown_var> m_components;
  std::map<std::string, int> m_ranks;
  bool m_default = false;
  friend struct QorPLMSessionAccess;
};
