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

class QOR_OM_EXPORT QorZeb3DClippingPrivateToolbox {
 public:
  /// The box-clipping filter of the box on the bag, put on the bag; one reference for the caller.
  /// A previous filter given leaves the bag (its owner still releases it). Null without a bag or a
  /// box that is defined and active.
  static QorVisFilter* Create3DBoxClipping(Qor3DFilterBagRep* iBag, const QorBaseUnknown_var& iBoxClipping,
                                           QorVisFilter* iPrevious, QorVisFilter* iClippingFilter,
                                           const QorMathTransformation& iTransformation,
                                           const QorBaseUnknown_var& iObject, int iMode1, int iMode2);
};
