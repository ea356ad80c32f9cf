// The update of annotation sets and of the objects above and below them: layouts, sheets and sheet
// instances, MBD views, captures, supplemental geometry and their instances, view streams and 3D
// shapes and their instances. Every object of these types is a node of the update tree.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynUpdate.h"
#include "QorListVal.h"

#include <vector>

/// A node keeps one cached answer of NeedsUpdate per kind: a cached false is recomputed at every call;
/// a cached true stands until an update pass asks to recompute. An update walks the tree down to the
/// update-status gatherers of the representations. The outermost update, the one that found the
/// notification manager of its annotation set itself, opens the manager's session, dispatches and
/// closes it; nodes below receive the manager from their parent.
class ExportedByVynModeler QorEVynUpdateForVynAnnotationSet : public QorIVynUpdate {
  QOR_DECLARE_CLASS(QorEVynUpdateForVynAnnotationSet)
 public:
  QorEVynUpdateForVynAnnotationSet();
  ~QorEVynUpdateForVynAnnotationSet() override;

  /// An instance answers for its reference, a representation reference with a gatherer for that
  /// gatherer; any other node is out of date when one of its children is.
  bool NeedsUpdate(bool iKind) override;
  /// Marks this node as needing an update for both kinds, then what it stands for (its reference) or
  /// its children; a representation reference ends with its gatherer's SetStatus.
  HRESULT InvalidateUpdateStatus() override;
  /// Up to 4 passes on annotation sets and layouts, 1 elsewhere; the result of the last pass.
  HRESULT Update(bool iKind) override;
  /// Keeps an object that answers QorIVynNotifManager (weakly); anything else leaves the stored one.
  HRESULT SetNotifManager(QorBaseUnknown* iManager) override;

  /// The annotation set of an update node: the node itself, a layout's (below), the first father of
  /// an instance of a reference that is an annotation set or a layout, the father of an instance taken
  /// the same way; null when none.
  static QorBaseUnknown_var AnnotationSetOf(QorBaseUnknown* iNode);
  /// The annotation set of a layout: the current one of its session, else its first presented
  /// component when that is an annotation set; null when none.
  static QorBaseUnknown_var AnnotationSetOfLayout(QorBaseUnknown* iLayout);

 private:
  bool& Recompute(bool iKind) { return iKind ? m_recomputeTrue : m_recomputeFalse; }
  bool& Cached(bool iKind) { return iKind ? m_needsUpdateTrue : m_needsUpdateFalse; }
  /// The children that answer QorIVynUpdate, in order; E_UNEXPECTED (logged) on a failed listing.
  HRESULT ListChildren(std::vector<QorIVynUpdate_var>& oChildren);
  /// For a PLM instance (oIsInstance true): its instantiated reference as an update node, or null.
  QorIVynUpdate_var ReferenceNode(bool& oIsInstance);
  /// For a representation instance with a representation reference (oHasRepReference true): that
  /// reference as an update node, or null.
  QorIVynUpdate_var RepReferenceNode(bool& oHasRepReference);
  bool ComputeNeedsUpdate(bool iKind);
  HRESULT UpdatePass(bool iKind, const QorBaseUnknown_var& iManager);

  bool m_recomputeFalse = true;
  bool m_recomputeTrue = true;
  bool m_needsUpdateFalse = false;
  bool m_needsUpdateTrue = false;
  QorBaseUnknown_WR m_notifManager;
  bool m_sessionOwner = false;
};
