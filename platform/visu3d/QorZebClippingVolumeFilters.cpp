/*
 * Builds the filters for a view's clipping volume, its breakouts and a single clipping plane. The
 * volume and breakout filters are handed back without being added to the bag; the bag is used here
 * only to take the previous filter off. The breakout step can follow the volume step, taking its
 * filter as the previous one and either replacing it or passing it on.
 */
#include "QorIWxnClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorVisClippingFilters.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnClippingToolbox.h"
#include "QorZeb3DClippingPrivateToolbox.h"

std::string QorVisClippingVolumeFilter::Describe() const {
  // The text is fixed at creation but the direction is read now: a filter over 3 objects gives
  // "clipping volume of 3 objects direction 1", and ends in 0 after SetClippingDirectionMode(0).
  return m_text + " direction " + std::to_string(m_direction);
}

QorVisClippingVolumeFilter* QorZeb3DClippingPrivateToolbox::CreateVisClippingVolumeFilter(
    Qor3DFilterBagRep* iBag, const QorBaseUnknown_var& iClipping, QorVisFilter* iPrevious, bool& oMade,
    bool& oChanged) {
  oMade = false;
  oChanged = false;
  QorIZeb3DClipping_var clipping(iClipping);
  if (!iBag || !clipping || !clipping->GetActivation() || clipping->GetSpaceObjectLinkCount() < 1) return nullptr;
  // Reached only when a new filter will be made; on the null return above, the previous filter
  // stays on the bag.
  if (iPrevious) iBag->RemoveFilter(iPrevious);
  auto* filter = new QorVisClippingVolumeFilter;
  filter->m_text = "clipping volume of " + std::to_string(clipping->GetSpaceObjectLinkCount()) + " objects";
  oMade = true;
  oChanged = true;
  return filter;
}

bool QorZeb3DClippingPrivateToolbox::IsVolumeResultUpToDate(const QorBaseUnknown_var& iClipping) {
  QorIZeb3DClipping_var clipping(iClipping);
  if (!clipping) return false;
  // Links count from 1. A status that cannot be read counts as out of date, while a clipping
  // without links is up to date.
  for (int i = 1; i <= clipping->GetSpaceObjectLinkCount(); ++i) {
    int status = 0;
    if (FAILED(clipping->GetSpaceObjectLinkStatus(i, status)) || status != 0) return false;
  }
  return true;
}

QorVisFilter* QorZeb3DClippingPrivateToolbox::CreateBreakoutClipping(Qor3DFilterBagRep* iBag, QorVisFilter* iPrevious,
                                                                     const QorBaseUnknown_var&,
                                                                     const QorBaseUnknown_var& iBreakoutManager,
                                                                     const QorMathTransformation&,
                                                                     const QorBaseUnknown_var&) {
  QorIZebBreakoutClippingManager_var manager(iBreakoutManager);
  QorListValQorBaseUnknown_var breakouts;
  if (iBag && manager) manager->GetBreakoutDescriptions(breakouts);
  // Also the path for a null bag or manager, as the list is then never filled; past this point the
  // bag is known to be non-null.
  if (breakouts.Size() == 0) {
    // The extra reference makes both outcomes alike for the caller, who releases the result as
    // well as its own previous filter.
    if (iPrevious) iPrevious->AddRef();
    return iPrevious;
  }
  if (iPrevious) iBag->RemoveFilter(iPrevious);
  auto* filter = new QorVisClippingVolumeFilter;
  filter->m_text = "breakout clipping of " + std::to_string(breakouts.Size()) + " breakouts";
  return filter;
}

QorVisFilter* QorWxnClippingToolbox::CreateClippingVisFilter(const QorBaseUnknown_var& iClipping,
                                                             const QorMathPlane& iPlane, int iMode) {
  QorIWxnClipping_var clipping(iClipping);
  unsigned char active = 0;
  // A clipping whose activity cannot be read is treated as inactive and gives no filter.
  if (!clipping || FAILED(clipping->IsClippingActive(&active)) || !active) return nullptr;
  const QorMathPoint& o = iPlane.GetOrigin();
  const QorMathDirection n = iPlane.GetNormal();
  const float points[3] = {static_cast<float>(o.GetX()), static_cast<float>(o.GetY()), static_cast<float>(o.GetZ())};
  const float normals[3] = {static_cast<float>(n.GetX()), static_cast<float>(n.GetY()), static_cast<float>(n.GetZ())};
  // Two slots are passed although the plane count is 1; the second slot stays zero.
  const int first[2] = {1, 0};
  const int second[2] = {0, 0};
  return QorVisClippingFilter::Create(1, points, normals, first, second, static_cast<unsigned int>(iMode));
}
