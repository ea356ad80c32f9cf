/*
 * Picks the dress-up's display interface by the policy's flags; printing counts only inside a
 * layout, so Print() alone gives the 3D one.
 */
#include "visu3d/QorVynDisplayPolicy.h"

#include "VYNI3DVisu.h"

QorIVisu_var QorVynDisplayPolicy::DressUpVisuOf(const QorBaseUnknown_var& iDressUp) const {
  if (!m_inLayoutContext) return QorIVisu_var(VYNI3DVisu_var(iDressUp));
  if (!m_print) return QorIVisu_var(VYNI3DVisuLayoutContext_var(iDressUp));
  return QorIVisu_var(VYNI3DVisuLayoutContextPrint_var(iDressUp));
}
