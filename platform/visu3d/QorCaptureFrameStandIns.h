// What the layout picture of a capture uses of the drawing infrastructure and of the annotation
// services: the rounded rectangle primitive, the colour of a view frame, the view settings of a
// feature and the marker interfaces of annotation texts and callouts.
#pragma once

#include "Qor2DCustomRep.h"
#include "QorFailureSwitch.h"
#include "QorMath3x3Matrix.h"
#include "QorMathFloat.h"
#include "QorOMClassKit.h"

/// The 3x3 matrix the drawing infrastructure places its 2D primitives with.
using Qor3x3Matrix = QorMath3x3Matrix;

/// A rectangle whose corners are rounded: drawn as one closed polyline. Made with new (by its
/// factory); Destroy deletes it.
class QOR_OM_EXPORT Qor2DRectangleWithCornersGP : public Qor2DGP {
 public:
  /// The rectangle of two opposite corners, placed by the matrix (only its 2D part is used), its
  /// corners rounded by a tenth of the shorter side; null when the corners coincide on an axis.
  static Qor2DRectangleWithCornersGP* CreateGPWithRoundCorners(const QorMathPoint2Df& iFirst,
                                                               const QorMathPoint2Df& iSecond,
                                                               const Qor3x3Matrix& iMatrix);
  ~Qor2DRectangleWithCornersGP() override;
  const QorMathPoint2Df& GetFirstCorner() const { return m_first; }
  const QorMathPoint2Df& GetSecondCorner() const { return m_second; }
  float GetRadius() const { return m_radius; }
  Qor2DBoundingBox GetBoundingBox() const override;
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport,
              const QorGraphicAttributes& iAttributes) const override;

 private:
  Qor2DRectangleWithCornersGP(const QorMathPoint2Df& iFirst, const QorMathPoint2Df& iSecond, float iRadius);
  QorMathPoint2Df m_first;
  QorMathPoint2Df m_second;
  float m_radius = 0.0f;
};

/// The colours of the drawing infrastructure's view frames.
class QOR_OM_EXPORT QorZebColorToolbox {
 public:
  /// The frame colour of a view of the type: red (213, 65, 65) while active, blue (65, 173, 213)
  /// otherwise, unless a test gave another colour.
  static void GetColorFromViewTypeAndActive(int iViewType, bool iActive, int& oRed, int& oGreen, int& oBlue);
  /// Tests: every later call answers this colour (unchecked, as given) until ResetForTests.
  static void SetColorForTests(int iRed, int iGreen, int iBlue);
  static void ResetForTests();
};

#define QorIZebSettingsProvider_OPS(X) \
  /** position 1: 0 when views are drawn without their frame, 1 otherwise. */ X(int, GetViewFrameSetting, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSettingsProvider, QorBaseUnknown, QorIZebSettingsProvider_OPS)

/// The settings of the drawing standard that applies to a feature.
class QOR_OM_EXPORT QorZebSettingsToolbox {
 public:
  /// A new provider of the settings that apply to the feature (one reference for the caller's
  /// handle); null for a null feature.
  static QorIZebSettingsProvider_var GetZebSettingsProvider(const QorBaseUnknown_var& iFeature);
  /// Tests: while set, providers answer 0 to GetViewFrameSetting.
  static QorFailureSwitch ViewFrameSettingOff;
};

/// The annotation text of a view, and a callout (answered by annotations; no operation of their own
/// is used here).
#define QorIAnnViewText_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnViewText, QorBaseUnknown, QorIAnnViewText_OPS)
#define QorIAnnCallout_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnCallout, QorBaseUnknown, QorIAnnCallout_OPS)
