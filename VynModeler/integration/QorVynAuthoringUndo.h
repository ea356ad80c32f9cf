// What an authoring call has made so far, taken out of the document again when the call refuses
// after making it, so that a refused call leaves the document as it was. Internal to integration/.
#pragma once

#include "QorOMHandle.h"

#include <vector>

class QorVynAuthoringUndo {
 public:
  QorVynAuthoringUndo() = default;
  /// Removes what was recorded, latest first, unless Keep was called.
  ~QorVynAuthoringUndo();
  QorVynAuthoringUndo(const QorVynAuthoringUndo&) = delete;
  QorVynAuthoringUndo& operator=(const QorVynAuthoringUndo&) = delete;

  /// A new reference (removed with the representations it aggregates, as a failed factory build is).
  void Reference(QorBaseUnknown* iReference);
  /// A new instance (taken out of its father's core container, then removed).
  void Instance(QorBaseUnknown* iInstance);
  /// A new feature (deleted from its container).
  void Feature(QorBaseUnknown* iFeature);
  /// The call succeeded: nothing is removed.
  void Keep() { m_made.clear(); }

 private:
  enum Kind { kReference, kInstance, kFeature };
  std::vector<std::pair<Kind, QorBaseUnknown_var>> m_made;
};
