// The walk over a view's 2D-layout visual filter that the 3D displays share: it stores the
// filterable objects by the path of their links (first pass), then hands every listed path, with the
// display properties it inherits from the levels above it and the bag it belongs to, to its owner
// (second pass). The owner keeps its annotation filters; the walk keeps the store.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIWxnFilterStrategy.h"
#include "QorOMHandle.h"

#include <cstdint>

class QorPathElement;
class QorWxnVisuHashObject;

/// One filtered object's display properties as the 2D-layout filter gives them.
struct QorVynVisuFilterRecord {
  bool flag0 = false, flag1 = false, flag2 = false, flag3 = false, flag4 = false;
  int component1 = -1, component2 = -1, component3 = -1, componentsSet = -1, value = -1, valueSet = -1;
};

class ExportedByVynModeler QorVynVisuFilterWalk {
 public:
  struct Options {
    bool readFlag4 = false;      // view background: five flags (flag4 read as is, preset false)
    bool logForeignHead = true;  // annotation set: a head reference other than the root's logs "BOOL IS FALSE"
  };
  /// Receives each filtered path with the properties it inherits and where it goes. The path is
  /// lent for the call.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void AddPath(QorPathElement* iPath, const QorVynVisuFilterRecord& iRecord, bool iOnSupportPlane,
                         int iExtra) = 0;
  };

  explicit QorVynVisuFilterWalk(Options iOptions);
  ~QorVynVisuFilterWalk();
  QorVynVisuFilterWalk(const QorVynVisuFilterWalk&) = delete;
  QorVynVisuFilterWalk& operator=(const QorVynVisuFilterWalk&) = delete;

  void SetFilterStrategy(const QorBaseUnknown_var& iStrategy);
  const QorIWxnFilterStrategy_var& GetFilterStrategy() const { return m_strategy; }
  void SetRootOccurrence(const QorBaseUnknown_var& iRootOccurrence);
  /// The store lives from the first StoreFilterable of a run until it is deleted here.
  void DeleteStore();
  bool HasStore() const { return m_store != nullptr; }

  /// Pass 0 fills the store, pass 1 resolves every path and hands it to the sink. iFilter is the
  /// visual filter; a bad element or sub-path is logged and skipped.
  void ConvertVisuFilter(const QorBaseUnknown_var& iFilter, int iPass, Sink& ioSink);
  /// Stores the filterable (its implementation object) under the path of the link.
  void StoreFilterable(const QorBaseUnknown_var& iLink, const QorBaseUnknown_var& iFilterable);
  /// Hands the path of the link to the sink with the properties of the first filterable of the
  /// level nearest the root that stores two or more; E_UNEXPECTED when a piece is missing.
  HRESULT AddFilteredPath(const QorBaseUnknown_var& iAccess, const QorBaseUnknown_var& iLink,
                          const QorVynVisuFilterRecord& iRecord, int iExtra, Sink& ioSink);
  /// The link's key in the store: its own key, else its implementation object; 0 for none.
  std::uintptr_t GetFilterKey(const QorBaseUnknown_var& iLink) const;
  /// Tells a path under a support-plane manager (an MBD view); a path headed by the root
  /// occurrence's reference is headed by the root occurrence instead.
  void ResolveFilterPath(QorPathElement& ioPath, bool& oOnSupportPlane) const;
  /// Reads the object's properties from the filter access; false (logged) when a read fails.
  bool ReadRecord(const QorBaseUnknown_var& iAccess, QorBaseUnknown* iObject, QorVynVisuFilterRecord& oRecord) const;

 private:
  void WalkPackedPaths(const QorBaseUnknown_var& iAccess, const QorBaseUnknown_var& iElement,
                       const QorBaseUnknown_var& iFilterable, int iPass, Sink& ioSink);

  Options m_options;
  QorIWxnFilterStrategy_var m_strategy;
  QorBaseUnknown_var m_rootOccurrence;
  QorWxnVisuHashObject* m_store = nullptr;  // deleted, not released
};

/// The 2D-layout visual filter a view gives (QorIWxnViewVisuFilter::GetVisuFilter, held by the
/// handle); null when the view gives none or is null.
ExportedByVynModeler QorBaseUnknown_var QorVynVisuFilterOf(QorBaseUnknown* iView);
