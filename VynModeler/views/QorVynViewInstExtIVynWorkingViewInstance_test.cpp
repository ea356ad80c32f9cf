// The make-up of view and capture instances read and written as one value.
#include "VynPlacementDoubles.h"

#include "QorCoreTestSwitches.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreViewInstance.h"
#include "QorMathConstants.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "interfaces/QorIVynWorkingViewInstance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// The core setters called since the last clear, by name, in order.
std::vector<std::string> CoreWrites() {
  // Cuts each traced call at its opening parenthesis, so that a text such as "SetX(10)" counts as
  // "SetX" and the tests compare which setters ran, not their arguments.
  std::vector<std::string> names;
  for (const std::string& text : QorOMRecorder::Texts("trace")) names.push_back(text.substr(0, text.find('(')));
  return names;
}
using Names = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// Places one view instance on a sheet for each test and watches the core setters beneath its
// working view instance. The core holds the angle in radians, the make-up in degrees.
class WorkingViewInstanceTest : public VynKitTest {
 protected:
  // Tracing starts after the instance is placed and the traces are cleared last, so CoreWrites
  // begins empty in each test.
  void SetUp() override {
    VynKitTest::SetUp();
    m_neighbours = std::make_unique<QorVynPlacementNeighbours>();
    m_doc = std::make_unique<VynTestSession>();
    m_sheet = m_doc->NewSheet();
    m_view = m_doc->NewView();
    // (10, 20), 90 degrees, scale 2.
    m_instance = m_doc->PlaceViewRadians(m_view, m_sheet, 10, 20, QorMathPi / 2, 2);
    m_working = QorIVynWorkingViewInstance_var(m_instance);
    ASSERT_TRUE(m_working);
    QorCoreTestSwitches::TraceCalls(true);
    ClearTraces();
  }
  // Undoes SetUp backwards: the handles go before the session they came from, and the session
  // before the neighbours. Tracing is a static switch and would otherwise stay on for later tests.
  void TearDown() override {
    QorCoreTestSwitches::TraceCalls(false);
    m_working = nullptr;
    m_instance = nullptr;
    m_view = nullptr;
    m_sheet = nullptr;
    m_doc.reset();
    m_neighbours.reset();
    VynKitTest::TearDown();
  }
  std::unique_ptr<QorVynPlacementNeighbours> m_neighbours;
  std::unique_ptr<VynTestSession> m_doc;
  QorBaseUnknown_var m_sheet, m_view, m_instance;
  QorIVynWorkingViewInstance_var m_working;
};

TEST_F(WorkingViewInstanceTest, TheMakeupIsWhatThePositioningAnswers) {
  QorVynMakeup makeup = m_working->GetMakeup();
  EXPECT_EQ(makeup.x, 10.0);
  EXPECT_EQ(makeup.y, 20.0);
  EXPECT_EQ(makeup.angle, 90.0);  // degrees, as the positioning gives it
  EXPECT_EQ(makeup.scale, 2.0);
  EXPECT_EQ(makeup.IsValidVynViewMakeup(), 1);
  EXPECT_TRUE(CoreWrites().empty());
}

TEST_F(WorkingViewInstanceTest, OnlyChangedValuesAreWrittenInTheOrderOriginAngleScale) {
  // The make-up's constructor takes x, y, scale, angle, which is not the order of writing:
  // QorVynMakeup(10, 20, 2, 180) turns the instance to 180 degrees, and the core is then expected
  // to hold pi.
  struct Case {
    const char* name;
    QorVynMakeup makeup;
    Names writes;
    double x, y, radians, scale;
  } cases[] = {
      {"the same make-up", QorVynMakeup(10, 20, 2, 90), {}, 10, 20, QorMathPi / 2, 2},
      {"a new scale", QorVynMakeup(10, 20, 3, 90), {"SetScale"}, 10, 20, QorMathPi / 2, 3},
      {"a new y", QorVynMakeup(10, 5, 2, 90), {"SetX", "SetY"}, 10, 5, QorMathPi / 2, 2},
      {"a new angle", QorVynMakeup(10, 20, 2, 180), {"SetAngle"}, 10, 20, QorMathPi, 2},
      {"everything", QorVynMakeup(1, 2, 4, 45), {"SetX", "SetY", "SetAngle", "SetScale"}, 1, 2, QorMathPi / 4, 4},
      {"a NaN x differs", QorVynMakeup(kNaN, 20, 2, 90), {"SetX", "SetY"}, kNaN, 20, QorMathPi / 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QorIRyxViewPositioning_var positioning(m_instance);
    QorIVynCoreViewInstance_var core(m_instance);
    // Each case starts from the fixture's values, set directly on the core because the previous
    // case changed them. The recorder is cleared afterwards so that these four calls do not count.
    core->SetX(10);
    core->SetY(20);
    core->SetAngle(QorMathPi / 2);
    core->SetScale(2);
    QorOMRecorder::Clear();
    EXPECT_EQ(m_working->SetMakeup(c.makeup), S_OK);
    // Origin is written as one point, so a new y alone still gives both SetX and SetY.
    EXPECT_EQ(CoreWrites(), c.writes);
    // False for NaN alone, which equals nothing, itself included; EXPECT_EQ could not confirm it.
    if (c.x == c.x) {
      EXPECT_EQ(core->GetX(), c.x);
    } else {
      EXPECT_NE(core->GetX(), core->GetX());  // NaN written
    }
    EXPECT_EQ(core->GetY(), c.y);
    EXPECT_DOUBLE_EQ(core->GetAngle(), c.radians);
    EXPECT_EQ(core->GetScale(), c.scale);
  }
  // What GetMakeup answers goes back unchanged (an angle that does not survive the round trip
  // through radians exactly included).
  QorIVynCoreViewInstance_var(m_instance)->SetX(10);
  QorIRyxViewPositioning_var(m_instance)->SetAngle(30);
  QorOMRecorder::Clear();
  // The make-up passed in and the one SetMakeup reads for comparison go through the same
  // conversion from radians, so even an inexact 30 compares equal. X had to be put back to 10
  // first, as the NaN left by the last case differs from itself and would be written.
  EXPECT_EQ(m_working->SetMakeup(m_working->GetMakeup()), S_OK);
  EXPECT_TRUE(CoreWrites().empty());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(WorkingViewInstanceTest, AnInvalidMakeupIsRefusedWithoutReadingOrWriting) {
  // A scale must be greater than zero: zero, negative values however small, and NaN are refused.
  for (double scale : {0.0, -1.0, kNaN, -1e-300}) {
    SCOPED_TRACE(scale);
    QorOMRecorder::Clear();
    EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(1, 1, scale, 10)), E_FAIL);
    EXPECT_TRUE(CoreWrites().empty());
  }
  // The limit is zero itself, without tolerance, so the smallest step above it that is tried here
  // is taken and written.
  EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(1, 1, 1e-300, 0)), S_OK);
  EXPECT_EQ(QorIVynCoreViewInstance_var(m_instance)->GetScale(), 1e-300);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Each case goes from (10, 20), 90 degrees, scale 2 to (1, 5), 180 degrees, scale 5 and fails one
// setter. When the scale fails, the angle is put back first and the origin after it; a failed
// angle is not written again, while a failed origin is, because its x may already have changed.
TEST_F(WorkingViewInstanceTest, AFailedWritePutsBackWhatWasWrittenSoTheMakeupIsAllOrNothing) {
  struct Case {
    const char* name;
    QorFailureSwitch* failing;
    Names writes;  // the calls made, the failing one included, then what puts the old values back
  } cases[] = {
      {"origin", &QorCoreTestSwitches::SetX, {"SetX", "SetX", "SetY"}},
      {"origin, second coordinate", &QorCoreTestSwitches::SetY, {"SetX", "SetY", "SetX", "SetY"}},
      {"angle", &QorCoreTestSwitches::SetAngle, {"SetX", "SetY", "SetAngle", "SetX", "SetY"}},
      {"scale",
       &QorCoreTestSwitches::SetInstanceScale,
       {"SetX", "SetY", "SetAngle", "SetScale", "SetAngle", "SetX", "SetY"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QorIVynCoreViewInstance_var core(m_instance);
    QorOMRecorder::Clear();
    QorOMLog::Clear();
    // Fails a single call, so the same setter works again when the old value is put back.
    c.failing->FailNext();
    EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(1, 5, 5, 180)), E_UNEXPECTED);
    EXPECT_EQ(CoreWrites(), c.writes);
    EXPECT_EQ(core->GetX(), 10);
    EXPECT_EQ(core->GetY(), 20);
    EXPECT_DOUBLE_EQ(core->GetAngle(), QorMathPi / 2);
    EXPECT_EQ(core->GetScale(), 2);
    std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
    ASSERT_GE(lines.size(), 1u);
    // The calls beneath may log lines of their own before this one, so only the last line is
    // pinned.
    EXPECT_EQ(lines.back().KindAndText(), "BOOL IS FALSE|");
    EXPECT_EQ(lines.back().file, "VynModeler/views/QorVynViewInstExtIVynWorkingViewInstance.cpp");
    // Once the core writes again, the same make-up is taken whole.
    EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(1, 5, 5, 180)), S_OK);
    EXPECT_EQ(core->GetX(), 1);
    EXPECT_EQ(core->GetY(), 5);
    EXPECT_DOUBLE_EQ(core->GetAngle(), QorMathPi);
    EXPECT_EQ(core->GetScale(), 5);
    // Returns to the starting make-up, on which the next case's expected values rest.
    EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(10, 20, 2, 90)), S_OK);
  }
}

TEST_F(WorkingViewInstanceTest, WhenPuttingBackFailsTooOneMoreLineTellsIt) {
  // The scale cannot be written and the angle cannot be put back: the origin still is.
  QorCoreTestSwitches::SetInstanceScale.FailNext();
  // Lets the first SetAngle through, which writes 180, and fails the second, which should put back
  // 90.
  QorCoreTestSwitches::SetAngle.FailAfter(1);
  EXPECT_EQ(m_working->SetMakeup(QorVynMakeup(1, 5, 5, 180)), E_UNEXPECTED);
  // The failed angle does not stop the origin from being put back: both SetX and SetY still follow
  // it.
  EXPECT_EQ(CoreWrites(), (Names{"SetX", "SetY", "SetAngle", "SetScale", "SetAngle", "SetX", "SetY"}));
  QorIVynCoreViewInstance_var core(m_instance);
  EXPECT_EQ(core->GetX(), 10);
  EXPECT_EQ(core->GetY(), 20);
  EXPECT_EQ(core->GetScale(), 2);
  std::vector<VynCheckLine> lines = VynKit::ReadCheckLines();
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines.back().KindAndText(), "BOOL IS FALSE|Internal error");
  EXPECT_EQ(lines.back().file, "VynModeler/views/QorVynViewInstExtIVynWorkingViewInstance.cpp");
}

TEST_F(WorkingViewInstanceTest, AnInstanceWithoutPositioningHasAnInvalidMakeup) {
  // Diagram instances have a working view instance but no positioning of their own.
  QorBaseUnknown_var diagram = m_doc->NewView("SequenceDiagram");
  QorBaseUnknown_var instance = m_doc->PlaceViewRadians(diagram, m_sheet, 5, 5);
  QorIVynWorkingViewInstance_var working(instance);
  ASSERT_TRUE(working);
  // Makes sure the instance really lacks a positioning; with one, the expectations below would
  // test something else.
  ASSERT_FALSE(QorIRyxViewPositioning_var(instance));
  QorVynMakeup makeup = working->GetMakeup();
  EXPECT_EQ(makeup.x, 0.0);
  EXPECT_EQ(makeup.y, 0.0);
  EXPECT_EQ(makeup.angle, 0.0);
  EXPECT_EQ(makeup.scale, -1.0);
  EXPECT_EQ(makeup.IsValidVynViewMakeup(), 0);
  // Refused before any positioning is sought, so the error count stays at the 1 logged by
  // GetMakeup above.
  EXPECT_EQ(working->SetMakeup(makeup), E_FAIL);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);
  // Giving only x and y leaves a valid scale, so this make-up passes the validity test and fails
  // later, at the positioning. It adds 2 errors to the 1 already logged.
  EXPECT_EQ(working->SetMakeup(QorVynMakeup(1, 2)), E_UNEXPECTED);
  ASSERT_EQ(QorOMLog::Errors().size(), 3u);  // the read, then the missing positioning
  for (const VynCheckLine& line : VynKit::ReadCheckLines()) EXPECT_EQ(line.KindAndText(), "ON POINTER |NULL handler");
}
