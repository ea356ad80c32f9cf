// Where a display of the 3D adapter family shows, and what follows from it: in a 3D window of its
// own, inside a layout (a layout context), or inside a layout that is printed (a print layout context).
// The display is given its policy when it is made; the adapter asks the policy, never a flag of its own.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVisu.h"
#include "QorOMHandle.h"

class ExportedByVynModeler QorVynDisplayPolicy {
 public:
  /// Where a sub-representation missing from the display's own tree is looked for.
  enum class Fallback {
    AnnotationSet,         // the 3D display of the capture's annotation set
    CaptureLayoutContext,  // the capture's own layout context, whose bags a print borrows
    None,                  // nowhere: a layout context that does not print shows its own tree only
  };

  /// A display in a 3D window of its own.
  constexpr QorVynDisplayPolicy() = default;
  constexpr QorVynDisplayPolicy(bool iInLayoutContext, bool iPrint)
      : m_inLayoutContext(iInLayoutContext), m_print(iPrint) {}
  static constexpr QorVynDisplayPolicy Print() { return QorVynDisplayPolicy(false, true); }

  constexpr bool InLayoutContext() const { return m_inLayoutContext; }
  constexpr bool IsPrint() const { return m_print; }
  /// The same policy inside or outside a layout.
  constexpr QorVynDisplayPolicy InLayoutContext(bool iInLayoutContext) const {
    return QorVynDisplayPolicy(iInLayoutContext, m_print);
  }
  /// The same policy printing or not.
  constexpr QorVynDisplayPolicy Printing(bool iPrint) const { return QorVynDisplayPolicy(m_inLayoutContext, iPrint); }

  /// A print picture shows the clipped and sectioned bags the capture's display has built (they stay
  /// that display's) instead of bags of its own.
  constexpr bool BorrowsDisplayBags() const { return m_inLayoutContext && m_print; }
  constexpr Fallback SubRepFallback() const {
    if (!m_inLayoutContext) return Fallback::AnnotationSet;
    return m_print ? Fallback::CaptureLayoutContext : Fallback::None;
  }
  /// A print leaves an empty displayed-elements filter off the support planes: it would hide them all.
  constexpr bool AppliesEmptyDisplayedElementsFilter() const { return !m_print; }
  /// Only a display outside a layout shows the ghost of a clipped capture through the reversed clipping.
  constexpr bool ClipsGhost() const { return !m_inLayoutContext; }
  /// The display of a section dress-up that goes with this one: its 3D, layout or print display.
  QorIVisu_var DressUpVisuOf(const QorBaseUnknown_var& iDressUp) const;

  constexpr bool operator==(const QorVynDisplayPolicy&) const = default;

 private:
  bool m_inLayoutContext = false;
  bool m_print = false;
};
