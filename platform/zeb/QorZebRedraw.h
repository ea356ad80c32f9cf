// Bases of redraw nodes and redraw channels.
//
// The stand-in's redraw writes a "redraw" event to the recorder: "Redraw(<label>)" or
// "RedrawNodeVisu(<label>)". Instances of the modeler's references (sheet, view, capture, MBD view
// and supplemental-geometry instances) get a redraw channel of this base from the stand-in.
#pragma once

#include "QorIRedrawEvent.h"
#include "QorIZebRedrawNode.h"

/// Base of the redraw nodes: the walk from a node to its leaves.
class QOR_OM_EXPORT QorZebRedrawNodeAdapter : public QorIZebRedrawNode {
 public:
  /// Redraw, then the walk of each child answering QorIZebRedrawNode, in the order given.
  HRESULT RedrawFromCurrentToLeaf() override;
};

/// Base of the redraw channels, served through a tie of QorIRedrawEvent.
class QOR_OM_EXPORT QorRedrawObject : public QorBaseUnknown {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorRedrawObject)
 public:
  /// Records the redraw of the object; S_OK.
  virtual HRESULT Redraw();
  /// Records the redraw of the object's node visualisation; S_OK.
  virtual HRESULT RedrawNodeVisu();
};
