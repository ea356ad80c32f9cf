// The one rule for angles, pinned in one table: the view positioning and the make-up speak
// degrees, the core view instance keeps radians, the rotation of QorIZebPosition2D is in radians,
// and each setter, getter and reader converts exactly once.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// How the angle is written: in degrees through one of the three public setters, or in radians
// straight into the core view instance (as the view-instance factory's parameter does).
enum class Writer { Positioning, MakeUp, WorkingViewInstance, CoreRadians };

struct AngleCase {
  const char* name;
  Writer writer;
  double written;  // degrees, or radians for CoreRadians
  double degrees;  // what every degree reader answers
  double radians;  // what the core keeps and QorIZebPosition2D answers
};

const AngleCase kCases[] = {
    {"positioning 90", Writer::Positioning, 90, 90, QorMathPi / 2},
    {"positioning 30", Writer::Positioning, 30, 30, QorMathPi / 6},
    {"positioning -45", Writer::Positioning, -45, -45, -QorMathPi / 4},
    {"positioning 720 (no normalisation)", Writer::Positioning, 720, 720, 4 * QorMathPi},
    {"make-up 45", Writer::MakeUp, 45, 45, QorMathPi / 4},
    {"make-up 180", Writer::MakeUp, 180, 180, QorMathPi},
    {"working view instance 60", Writer::WorkingViewInstance, 60, 60, QorMathPi / 3},
    {"working view instance 270", Writer::WorkingViewInstance, 270, 270, 3 * QorMathPi / 2},
    {"core pi/2", Writer::CoreRadians, QorMathPi / 2, 90, QorMathPi / 2},
    {"core 1 radian", Writer::CoreRadians, 1.0, 180 / QorMathPi, 1.0},
};

}  // namespace

class AngleRuleTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    QorOMLog::Clear();
  }
  void TearDown() override {
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet;
};

TEST_F(AngleRuleTest, EveryWriterAndReaderOfAPlacedViewConvertsOnce) {
  for (const char* kind : {"", "VYNCapture"}) {
    QorBaseUnknown_var view = m_doc->NewView(kind);
    for (const AngleCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (*kind ? " on a capture instance" : " on a view instance"));
      QorBaseUnknown_var instance = m_doc->PlaceViewRadians(view, m_sheet, 10, 20, 0.0, 2.0);
      QorIRyxViewPositioning_var positioning(instance);
      QorIZebViewMakeUp_var makeUp(instance);
      QorIVynWorkingViewInstance_var working(instance);
      QorIVynCoreViewInstance_var core(instance);
      ASSERT_TRUE(core && working && positioning && makeUp);

      switch (c.writer) {
        case Writer::Positioning:
          ASSERT_EQ(positioning->SetAngle(c.written), S_OK);
          break;
        case Writer::MakeUp:
          ASSERT_EQ(makeUp->SetAngle(c.written), S_OK);
          break;
        case Writer::WorkingViewInstance: {
          QorVynMakeup makeup = working->GetMakeup();
          makeup.angle = c.written;
          ASSERT_EQ(working->SetMakeup(makeup), S_OK);
          break;
        }
        case Writer::CoreRadians:
          ASSERT_EQ(core->SetAngle(c.written), S_OK);
          break;
      }
      // The core keeps radians.
      EXPECT_DOUBLE_EQ(core->GetAngle(), c.radians);
      // Degree readers.
      EXPECT_DOUBLE_EQ(positioning->GetAngle(), c.degrees);
      double degrees = 0;
      EXPECT_EQ(positioning->GetAngle(degrees), S_OK);
      EXPECT_DOUBLE_EQ(degrees, c.degrees);
      degrees = 0;
      EXPECT_EQ(makeUp->GetAngle(degrees), S_OK);
      EXPECT_DOUBLE_EQ(degrees, c.degrees);
      EXPECT_DOUBLE_EQ(working->GetMakeup().angle, c.degrees);
      // Radian readers and the composed transformation: (1, 0) goes to (10, 20) + 2·(cos a, sin a).
      QorIZebPosition2D_var position(instance);
      double radians = 0;
      EXPECT_EQ(position->Get2DObjectRotation(radians), S_OK);
      EXPECT_DOUBLE_EQ(radians, c.radians);
      QorMathPoint2D image = position->Get2DObjectTransfo() * QorMathPoint2D(1, 0);
      EXPECT_NEAR(image.GetX(), 10 + 2 * std::cos(c.radians), 1e-12);
      EXPECT_NEAR(image.GetY(), 20 + 2 * std::sin(c.radians), 1e-12);
    }
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(AngleRuleTest, ASheetInstanceKeepsDegreesAndAnswersItsRotationInRadians) {
  QorBaseUnknown_var sheetInstance = m_doc->NewForeign("PCCMemVYNSheetInstance");
  QorIRyxViewPositioning_var positioning(sheetInstance);
  QorIZebPosition2D_var position(sheetInstance);
  ASSERT_TRUE(positioning && position);
  for (const AngleCase& c : kCases) {
    if (c.writer != Writer::Positioning) continue;
    SCOPED_TRACE(c.name);
    ASSERT_EQ(positioning->SetAngle(c.written), S_OK);
    EXPECT_EQ(positioning->GetAngle(), c.degrees);  // the number last set, exactly
    double degrees = 0, radians = 0;
    EXPECT_EQ(positioning->GetAngle(degrees), S_OK);
    EXPECT_EQ(degrees, c.degrees);
    EXPECT_EQ(position->Get2DObjectRotation(radians), S_OK);
    EXPECT_DOUBLE_EQ(radians, c.radians);
    QorMathPoint2D image = position->Get2DObjectTransfo() * QorMathPoint2D(1, 0);
    EXPECT_NEAR(image.GetX(), std::cos(c.radians), 1e-12);
    EXPECT_NEAR(image.GetY(), std::sin(c.radians), 1e-12);
  }
}
