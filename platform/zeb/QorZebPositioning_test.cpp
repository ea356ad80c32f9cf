// The positioning toolbox and the matrix modification.
#include "QorIZebPosition2D.h"
#include "QorMathConstants.h"
#include "QorMathTransformation2D.h"
#include "QorOMRecorder.h"
#include "QorZebModifyMatrix.h"
#include "QorZebPositioningToolbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kTol = 1e-12;

class PositioningComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(PositioningComponent)
};
QOR_IMPLEMENT_CLASS(PositioningComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")
}  // namespace

TEST(QorZebPositioningToolbox, WritesScaleRotationAndTranslationInAnyOrder) {
  // (translation, radians, scale) and the six coefficients computed by hand.
  struct Case {
    double x, y, radians, scale;
    double coef[6];
  } cases[] = {
      {0, 0, 0, 1, {1, 0, 0, 1, 0, 0}},
      {10, 20, QorMathPi / 2, 2, {0, 2, -2, 0, 10, 20}},
      {-1, 3, QorMathPi, 0.5, {-0.5, 0, 0, -0.5, -1, 3}},
      {0, 0, QorMathPi / 6, 4, {2 * std::sqrt(3.0), 2, -2, 2 * std::sqrt(3.0), 0, 0}},
      {5, 5, -QorMathPi / 2, 1, {0, -1, 1, 0, 5, 5}},
  };
  // Every order of the three calls gives the same coefficients.
  const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& c : cases) {
    for (const auto& order : orders) {
      SCOPED_TRACE(testing::Message() << c.radians << " order " << order[0] << order[1] << order[2]);
      QorMathTransformation2D identity;
      double coef[6];
      identity.GetCoef(coef);
      for (int step : order) {
        HRESULT hr = step == 0   ? QorZebPositioningToolbox::SetTranslation(coef, c.x, c.y)
                     : step == 1 ? QorZebPositioningToolbox::SetRotation(coef, c.radians)
                                 : QorZebPositioningToolbox::SetScale(coef, c.scale);
        EXPECT_EQ(hr, S_OK);
      }
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(coef[i], c.coef[i], kTol) << "c" << i + 1;
    }
  }
}

TEST(QorZebPositioningToolbox, ANullArrayIsRefused) {
  EXPECT_EQ(QorZebPositioningToolbox::SetTranslation(nullptr, 1, 2), E_INVALIDARG);
  EXPECT_EQ(QorZebPositioningToolbox::SetRotation(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(QorZebPositioningToolbox::SetScale(nullptr, 1), E_INVALIDARG);
}

TEST(QorZebModifyMatrix, IsAModificationOfTheObjectItNames) {
  QorBaseUnknown* raw = PositioningComponent::CreateItself();
  QorBaseUnknown_var object(raw);
  raw->Release();
  QorOMRecorder::SetLabel(object, "ViewInstance.9");
  {
    QorZebModifyMatrix modification(object);
    EXPECT_TRUE(modification.IsAKindOf("QorModify"));
    EXPECT_EQ(modification.GetMetaObject(), QorZebModifyMatrix::MetaObject());
    EXPECT_EQ(modification.GetObject().Get(), object.Get());
    EXPECT_EQ(modification.Describe(), "ViewInstance.9");
    EXPECT_EQ(QorModify::GetObject(modification).Get(), object.Get());
  }
  EXPECT_STREQ(QorIZebPosition2D::ClassName(), "QorIZebPosition2D");
}
