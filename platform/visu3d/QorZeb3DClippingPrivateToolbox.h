// The box clipping of a view's 3D display: the filter that keeps what lies inside the view's
// clipping box.
#pragma once

#include "QorMathTransformation.h"
#include "QorOMHandle.h"
#include "QorVisFilter.h"

#include <string>

class Qor3DFilterBagRep;

/// The filter of a clipping box on a bag.
class QOR_OM_EXPORT QorZeb3DBoxClippingFilter : public QorVisFilter {
 public:
  /// "box clipping of <object> mode M/N".
  std::string Describe() const override;

 private:
  friend class QorZeb3DClippingPrivateToolbox;
  QorZeb3DBoxClippingFilter() = default;
  ~QorZeb3DBoxClippingFilter() override = default;
  std::string m_object;
  int m_mode1 = 0;
  int m_mode2 = 0;
};

/// The filter of a view's 3D clipping volume, or of the breakouts cut into it.
class QOR_OM_EXPORT QorVisClippingVolumeFilter : public QorVisFilter {
 public:
  void SetSupportedViewpointsType(int iType) { m_viewpoints = iType; }
  int GetSupportedViewpointsType() const { return m_viewpoints; }
  /// 1 keeps what lies inside the volume, 0 what lies outside.
  void SetClippingDirectionMode(int iMode) { m_direction = iMode; }
  int GetClippingDirectionMode() const { return m_direction; }
  /// "clipping volume of N objects direction D" or "breakout clipping of N breakouts".
  std::string Describe() const override;

 private:
  friend class QorZeb3DClippingPrivateToolbox;
  QorVisClippingVolumeFilter() = default;
  ~QorVisClippingVolumeFilter() override = default;
  std::string m_text;
  int m_viewpoints = 0;
  int m_direction = 1;
};

class QOR_OM_EXPORT QorZeb3DClippingPrivateToolbox {
 public:
  /// The filter of the clipping's volume (an object answering QorIZeb3DClipping): a new filter, one
  /// reference for the caller, when the clipping is active and links at least one space object; the
  /// previous filter given leaves the bag (its owner still releases it). Null otherwise. The flags
  /// tell whether a filter was made and whether the volume changed.
  static QorVisClippingVolumeFilter* CreateVisClippingVolumeFilter(Qor3DFilterBagRep* iBag,
                                                                   const QorBaseUnknown_var& iClipping,
                                                                   QorVisFilter* iPrevious, bool& oMade,
                                                                   bool& oChanged);
  /// Whether the volume results of the clipping's links are up to date: no link has an error status.
  static bool IsVolumeResultUpToDate(const QorBaseUnknown_var& iClipping);
  /// The clipping-volume filter of the bag once the breakouts of the manager are cut into it: a new
  /// breakout filter when the manager holds breakouts (the previous filter leaves the bag), else the
  /// previous filter itself; either way one more reference for the caller. The section, the
  /// transformation and the positioning are not used here.
  static QorVisFilter* CreateBreakoutClipping(Qor3DFilterBagRep* iBag, QorVisFilter* iPrevious,
                                              const QorBaseUnknown_var& iSection,
                                              const QorBaseUnknown_var& iBreakoutManager,
                                              const QorMathTransformation& iTransformation,
                                              const QorBaseUnknown_var& iPositioning);
  /// The box-clipping filter of the box on the bag, put on the bag; one reference for the caller.
  /// A previous filter given leaves the bag (its owner still releases it). Null without a bag or a
  /// box that is defined and active.
  static QorVisFilter* Create3DBoxClipping(Qor3DFilterBagRep* iBag, const QorBaseUnknown_var& iBoxClipping,
                                           QorVisFilter* iPrevious, QorVisFilter* iClippingFilter,
                                           const QorMathTransformation& iTransformation,
                                           const QorBaseUnknown_var& iObject, int iMode1, int iMode2);
};
