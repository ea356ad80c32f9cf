// The root of a CSV table in a layout: a new sheet and its instance after the model's sheet format,
// and for a model view instance a new view placed like the model; every failure stops with what was
// built left in the layout.
#include "QorIInstance.h"
#include "QorIRyxViewPositioning.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynViewInstance.h"
#include "QorIZebCsvTableRootGenerator.h"
#include "QorIZebSheetFormat.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorCoreTestSwitches.h"
#include "QorITypeDictionary.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorZebTestSwitches.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace VynKit;

// The library's positioning of view instances, to which the double below hands every other object.
extern "C" QorBaseUnknown* CreateBOAQorIRyxViewPositioningQorVynViewInstanceExtIViewPositioning(QorBaseUnknown*,
                                                                                                QorBaseUnknown*);

// A model of another kind with a sheet format: it answers for the format of a sheet it is given, and
// can fail to read its format or its orientation.
class TableRootModelFormatDouble : public QorIZebSheetFormat {
  QOR_DECLARE_CLASS(TableRootModelFormatDouble)
 public:
  // The extension is registered as stateless and is created through its creator function, so a
  // test reaches it through these statics. The sheet pointer is raw and holds no reference: the
  // sheet must live as long as the double is used. SetUp of the fixture resets the two failure
  // flags but not the sheet.
  static inline QorBaseUnknown* s_sheet = nullptr;
  static inline bool s_failFormat = false;
  static inline bool s_failOrientation = false;
  HRESULT GetSheetFormat(const IID& iIID, void** oFormat) override {
    // With the flag set the real sheet is not asked and the output stays as the caller passed it.
    return s_failFormat ? E_FAIL : Sheet()->GetSheetFormat(iIID, oFormat);
  }
  // The members that answer E_NOTIMPL are not needed to copy a format. If the generator came to
  // depend on one, it would meet a failure here.
  HRESULT SetSheetFormat(QorIZebFormat*) override { return E_NOTIMPL; }
  HRESULT SetSheetFormatByName(const QorUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetOrientation(int& oOrientation) override {
    return s_failOrientation ? E_FAIL : Sheet()->GetOrientation(oOrientation);
  }
  HRESULT SetOrientation(int) override { return E_NOTIMPL; }
  HRESULT GetFrameMode(unsigned char&) override { return E_NOTIMPL; }
  HRESULT SetFrameMode(unsigned char) override { return E_NOTIMPL; }
  HRESULT GetSheetSize(double&, double&) override { return E_NOTIMPL; }
  QorIZebFormatsManager_var GetFormatsManager() override { return QorIZebFormatsManager_var(); }

 private:
  // Asks the sheet for its format interface anew on each call, so a change of s_sheet takes effect
  // at once.
  static QorIZebSheetFormat_var Sheet() { return QorIZebSheetFormat_var(s_sheet); }
};
// Together with the creator defined right after it, this provides the function
// CreateBOAQorIZebSheetFormatTableRootModelFormatDouble, which FormatModel installs for its
// made-up type.
QOR_IMPLEMENT_CLASS(TableRootModelFormatDouble, TypeOfClass_StatelessExtension, QorIZebSheetFormat,
                    "TableRootModelFormatDouble")
QOR_OM_DEFINE_BOA_CREATOR(QorIZebSheetFormat, TableRootModelFormatDouble)

namespace {

// Positioning for every view instance but one (the model without placement) or none but it.
QorBaseUnknown* g_positioningException = nullptr;
// Chooses the reading of the exception. False: the exception has no positioning and other
// instances have it. True: the exception alone has it.
bool g_positioningOnlyForTheException = false;
QorBaseUnknown* PositioningWithException(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  // Compares implementation objects, because a handle or interface pointer to the same object need
  // not have the same address. A null object does not count as the exception.
  const bool isException = iObject && iObject->GetImpl() == g_positioningException;
  // The two flags have to agree for an object to get positioning. An ordinary instance gives
  // false, which matches the default false and gets it; the exception gives true and is refused,
  // and the other way round when the flag is true.
  if (isException != g_positioningOnlyForTheException) return nullptr;
  return CreateBOAQorIRyxViewPositioningQorVynViewInstanceExtIViewPositioning(iObject, iOuter);
}

// The check lines of the generator itself (its neighbours may log lines of their own).
std::vector<std::string> GeneratorLines() {
  // Keeps the lines whose source file is the generator's, so a test can ask for exactly one line
  // even when the code it calls logs too.
  std::vector<std::string> lines;
  for (const std::string& line : QorOMLog::Errors())
    if (VynKit::ParseCheckLine(line).file.find("QorVynLayoutExtICsvTableRootGenerator.cpp") != std::string::npos)
      lines.push_back(line);
  return lines;
}

struct Placement {
  double x, y, scale, angle;
};

Placement PlacementOf(QorBaseUnknown* iInstance) {
  // The instance must have positioning, as it is used without a check. Tests call this for roots
  // that have been generated successfully.
  QorIRyxViewPositioning_var positioning(iInstance);
  const QorMathPoint2D origin = positioning->GetOrigin();
  return {origin.GetX(), origin.GetY(), positioning->GetScale(), positioning->GetAngle()};
}

struct Format {
  std::string name;
  double width, height;
  int orientation;
  // Compares name, both sizes and orientation exactly. That suits doubles here because a format is
  // copied and not calculated.
  friend bool operator==(const Format&, const Format&) = default;
  // Lets GoogleTest print both formats in words when a comparison fails.
  friend std::ostream& operator<<(std::ostream& o, const Format& f) {
    return o << f.name << " " << f.width << "x" << f.height << " orientation " << f.orientation;
  }
};

Format FormatOf(QorBaseUnknown* iSheet) {
  QorIVynCoreSheet_var core(iSheet);
  // The start values match neither of the two formats below, and the results of the calls are not
  // looked at. A read that fails and leaves its output alone therefore shows up as a difference in
  // the comparison.
  Format f{"", 0, 0, -1};
  QorUnicodeString name;
  core->GetFormatName(name);
  f.name = name.str();
  core->GetFormatSize(f.width, f.height);
  core->GetOrientation(f.orientation);
  return f;
}

void SetFormat(QorBaseUnknown* iSheet, const Format& iFormat) {
  QorIVynCoreSheet_var core(iSheet);
  core->SetFormatName(iFormat.name.c_str());
  core->SetFormatSize(iFormat.width, iFormat.height);
  // The sheet must not count as custom here. One failure case sets this flag on the model sheet,
  // and the new sheet then refuses the format.
  core->SetCustomFormat(false);
  core->SetOrientation(iFormat.orientation);
}

// The two formats differ in name, size and orientation, so neither can pass for the other. In
// both, the longer side is the width; portrait shows in the orientation, 1 here and 0 for
// landscape.
const Format kA2Portrait{"ISO A2 Portrait", 594, 420, 1};
const Format kA3Landscape{"ISO A3 Landscape", 420, 297, 0};

}  // namespace

class TableRootTest : public VynSessionTest {
 public:
  void SetUp() override {
    VynSessionTest::SetUp();
    // These are globals and statics, which outlive a fixture object. They are reset here so that
    // what one case arranged does not reach the next.
    g_positioningException = nullptr;
    g_positioningOnlyForTheException = false;
    TableRootModelFormatDouble::s_failFormat = TableRootModelFormatDouble::s_failOrientation = false;
    layout = NewLayout();
    // The model: a view at (120, 80), scale 0.5, turned 30 degrees, on an A2 portrait sheet of another layout.
    modelSheet = NewSheet();
    SetFormat(modelSheet, kA2Portrait);
    // The model sheet is placed in a layout of its own, so a sheet instance found in the fixture's
    // layout must have been built by the generator.
    modelSheetInstance = NewSheetInstance(modelSheet, NewLayout());
    modelView = NewView();
    modelViewInstance = NewViewInstance(modelView, modelSheet);
    QorIRyxViewPositioning_var positioning(modelViewInstance);
    positioning->SetOrigin(QorMathPoint2D(120.0, 80.0));
    positioning->SetScale(0.5);
    positioning->SetAngle(30.0);
    // Lines and traces left by building the model do not count in the checks.
    ClearTraces();
  }
  void TearDown() override {
    // The handles are dropped first, then the doubles, then the session. The tests also call this
    // by hand inside their loops, so it has to leave the fixture ready for another SetUp.
    layout = modelSheet = modelSheetInstance = modelView = modelViewInstance = extra = nullptr;
    m_formatModels.reset();
    m_refusals.Clear();
    VynSessionTest::TearDown();
  }
  HRESULT Generate(QorBaseUnknown* iModel, QorBaseUnknown_var& oRoot) {
    // The generator is an interface of the layout, so the root is built in that layout whatever
    // layout the model belongs to.
    QorIZebCsvTableRootGenerator_var generator(layout);
    return generator->GenerateTableRoot(QorBaseUnknown_var(iModel), oRoot);
  }
  // A model that is neither a sheet nor a sheet instance, with the model sheet's format.
  QorBaseUnknown* FormatModel() {
    // Kept in a member because the double has to last beyond this function, until TearDown. As a
    // local it would be gone before the generator asks the model for its format.
    m_formatModels = std::make_unique<QorOMScopedDouble>("TableRootFormatModel", IID_QorIZebSheetFormat,
                                                         &CreateBOAQorIZebSheetFormatTableRootModelFormatDouble);
    TableRootModelFormatDouble::s_sheet = modelSheet;
    // The fixture holds the object, so the raw pointer returned is valid as long as extra is not
    // assigned again.
    extra = Session().CreateForeign("TableRootFormatModel");
    return extra;
  }
  std::vector<QorBaseUnknown*> LayoutSheetInstances() {
    return ImplsOf(QorIVynSheetsContainer_var(layout)->GetSheetInstances());
  }

 public:
  std::unique_ptr<QorOMScopedDouble> m_formatModels;
  VynKit::Doubles m_refusals;
  QorBaseUnknown_var layout, modelSheet, modelSheetInstance, modelView, modelViewInstance;
  QorBaseUnknown_var extra;  // a further object a case makes
};

// ---- a model with a sheet format ---------------------------------------------------------------

TEST_F(TableRootTest, AModelWithASheetFormatGivesANewSheetInstanceInThatFormat) {
  struct Case {
    const char* what;
    // A function and not a pointer to the model: SetUp makes new objects in each round, so the
    // model has to be looked up after it.
    QorBaseUnknown* (*model)(TableRootTest&);
  };
  const Case cases[] = {
      {"a sheet instance", [](TableRootTest& t) -> QorBaseUnknown* { return t.modelSheetInstance; }},
      {"a sheet", [](TableRootTest& t) -> QorBaseUnknown* { return t.modelSheet; }},
      {"another object with a sheet format", [](TableRootTest& t) -> QorBaseUnknown* { return t.FormatModel(); }},
  };
  for (const Case& test : cases) {
    // Each case gets a fresh session. GoogleTest has called SetUp before the body and calls
    // TearDown after it, so this pair in the loop keeps the calls balanced.
    TearDown();
    SetUp();
    QorBaseUnknown_var root;
    ASSERT_EQ(Generate(test.model(*this), root), S_OK) << test.what;
    QorIVynSheetInstance_var sheetInstance(root);
    ASSERT_TRUE(sheetInstance) << test.what;
    // The layout was empty before, so this shows that one sheet instance was built and that it is
    // the root handed back.
    EXPECT_EQ(LayoutSheetInstances(), (std::vector<QorBaseUnknown*>{root->GetImpl()})) << test.what;
    QorBaseUnknown_var newSheet(sheetInstance->GetSheet());
    EXPECT_NE(newSheet->GetImpl(), modelSheet->GetImpl()) << test.what;
    EXPECT_EQ(FormatOf(newSheet), kA2Portrait) << test.what;
    // A model that is no view instance gives a sheet and its instance but no view on it.
    EXPECT_EQ(QorIVynViewsContainer_var(newSheet)->GetViewInstances().Size(), 0) << test.what;
    EXPECT_TRUE(QorOMLog::Errors().empty()) << test.what;
  }
}

TEST_F(TableRootTest, EachRootIsANewSheetInstanceOfANewSheet) {
  QorBaseUnknown_var first, second;
  ASSERT_EQ(Generate(modelSheetInstance, first), S_OK);
  // The model changes between two runs. The first root must keep A2 and the second must take A3,
  // which shows that the format is copied when the root is made and not read from the model later.
  SetFormat(modelSheet, kA3Landscape);
  ASSERT_EQ(Generate(modelSheetInstance, second), S_OK);
  EXPECT_EQ(LayoutSheetInstances(), (std::vector<QorBaseUnknown*>{first->GetImpl(), second->GetImpl()}));
  EXPECT_EQ(FormatOf(QorIVynSheetInstance_var(first)->GetSheet()), kA2Portrait);
  EXPECT_EQ(FormatOf(QorIVynSheetInstance_var(second)->GetSheet()), kA3Landscape);
}

// ---- a model view instance ------------------------------------------------------------------------

TEST_F(TableRootTest, AModelViewInstanceGivesANewViewOfItsKindPlacedLikeTheModel) {
  struct Case {
    const char* what;
    // Null stands for the view instance that SetUp has placed already.
    const char* creationType;  // of the model's view
    const char* lateType;      // of the new view
  };
  const Case cases[] = {
      {"a view", nullptr, "PCCMemVYNView"},
      {"a location plan", "LocationPlanView", "PCCMemLocationPlanView"},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    QorBaseUnknown_var model = modelViewInstance;
    if (test.creationType) {
      // SetUp placed its own view instance alone, so a model made here needs the same origin,
      // scale and angle before the common checks below can apply.
      model = NewViewInstance(NewView(test.creationType), modelSheet);
      QorIRyxViewPositioning_var positioning(model);
      positioning->SetOrigin(QorMathPoint2D(120.0, 80.0));
      positioning->SetScale(0.5);
      positioning->SetAngle(30.0);
      QorOMLog::Clear();
    }
    QorBaseUnknown_var root;
    ASSERT_EQ(Generate(model, root), S_OK) << test.what;
    QorIVynViewInstance_var viewInstance(root);
    ASSERT_TRUE(viewInstance) << test.what;
    QorBaseUnknown_var newView(viewInstance->GetView());
    ASSERT_TRUE(newView) << test.what;
    EXPECT_NE(newView->GetImpl(), QorIVynViewInstance_var(model)->GetView()->GetImpl()) << test.what;
    // The kind follows the model: a location plan must give a location plan, where a fixed type
    // would pass the first case and fail the second.
    EXPECT_EQ(QorPLMComponent::Of(newView)->LateType(), test.lateType) << test.what;

    // On the new sheet, whose instance is the layout's only one, in the model sheet's format.
    const std::vector<QorBaseUnknown*> sheetInstances = LayoutSheetInstances();
    ASSERT_EQ(sheetInstances.size(), 1u) << test.what;
    QorBaseUnknown_var newSheet(QorIVynSheetInstance_var(sheetInstances[0])->GetSheet());
    // Checks the link from the view instance to the sheet; the check after it goes from the sheet
    // to its view instances, where the root must be the one entry.
    EXPECT_EQ(viewInstance->GetSheet()->GetImpl(), newSheet->GetImpl()) << test.what;
    EXPECT_EQ(ImplsOf(QorIVynViewsContainer_var(newSheet)->GetViewInstances()),
              (std::vector<QorBaseUnknown*>{root->GetImpl()}))
        << test.what;
    EXPECT_EQ(FormatOf(newSheet), kA2Portrait) << test.what;

    // The values of the model are expected again: origin (120, 80), scale 0.5 and 30 degrees. The
    // angle is allowed to be off by 1e-9.
    const Placement placed = PlacementOf(root);
    EXPECT_DOUBLE_EQ(placed.x, 120.0) << test.what;
    EXPECT_DOUBLE_EQ(placed.y, 80.0) << test.what;
    EXPECT_DOUBLE_EQ(placed.scale, 0.5) << test.what;
    EXPECT_NEAR(placed.angle, 30.0, 1e-9) << test.what;
    // Asks for silence from the generator alone, since other code on the way may log lines of its
    // own.
    EXPECT_TRUE(GeneratorLines().empty()) << test.what;
  }
}

TEST_F(TableRootTest, AModelViewInstanceWithoutPositioningPlacesTheNewOneAtTheOrigin) {
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var unplaced;
  {
    QorOMScopedDouble positioning("PCCMemVYNViewInstance", IID_QorIRyxViewPositioning, &PositioningWithException);
    unplaced = NewViewInstance(view, modelSheet);
    // Set after the instance is made, so it is this model that loses its positioning. The instance
    // the generator builds is a different object and keeps it, which lets PlacementOf read it.
    g_positioningException = unplaced;
    QorBaseUnknown_var root;
    ASSERT_EQ(Generate(unplaced, root), S_OK);
    // With nothing to copy, the new instance has origin (0, 0), scale 1 and angle 0, and the run
    // still counts as a success.
    const Placement placed = PlacementOf(root);
    EXPECT_EQ(placed.x, 0.0);
    EXPECT_EQ(placed.y, 0.0);
    EXPECT_EQ(placed.scale, 1.0);
    EXPECT_EQ(placed.angle, 0.0);
    // Makes sure the model had no positioning during the run; otherwise the values above would
    // prove nothing.
    EXPECT_FALSE(QorIRyxViewPositioning_var(unplaced));
    EXPECT_TRUE(GeneratorLines().empty());
  }
}

// ---- failures ---------------------------------------------------------------------------------------

TEST_F(TableRootTest, AModelWithoutSheetFormatLeavesTheNewSheetInstanceAndFails) {
  struct Case {
    const char* what;
    QorBaseUnknown* (*model)(TableRootTest&);
  };
  const Case cases[] = {
      {"a layout", [](TableRootTest& t) -> QorBaseUnknown* { return t.layout; }},
      {"a view", [](TableRootTest& t) -> QorBaseUnknown* { return t.modelView; }},
      {"no model", [](TableRootTest&) -> QorBaseUnknown* { return nullptr; }},
      {"a view instance in an annotation set",
       [](TableRootTest& t) -> QorBaseUnknown* {
         // Stored in the fixture so that the instance outlives the lambda that returns it as a raw
         // pointer. It is a view instance, but it sits in an annotation set and so on no sheet
         // whose format could be taken.
         t.extra = NewViewInstance(NewView("VYNCapture"), NewAnnotationSet());
         return t.extra;
       }},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    // The root starts out as a known object, so the test can tell an output left alone from one
    // set to null. It is made after SetUp and gone before the next round tears down.
    QorBaseUnknown_var root(modelView);
    EXPECT_EQ(Generate(test.model(*this), root), E_UNEXPECTED) << test.what;
    EXPECT_EQ(root.Get(), modelView.Get()) << test.what << ": the root is untouched";
    // The sheet instance is built before the model is asked for a format, so it is there although
    // the call fails.
    EXPECT_EQ(LayoutSheetInstances().size(), 1u) << test.what << ": what was built stays";
    const std::vector<std::string> lines = GeneratorLines();
    ASSERT_EQ(lines.size(), 1u) << test.what;
    EXPECT_NE(lines[0].find(kNullHandler), std::string::npos) << test.what << ": " << lines[0];
  }
}

TEST_F(TableRootTest, EveryFailureStopsWithWhatWasBuiltLeftInTheLayout) {
  struct Case {
    const char* what;
    void (*arrange)(TableRootTest&);
    const char* line;    // what the generator logs
    int sheetInstances;  // in the layout afterwards
    // Checked when a sheet instance is left in the layout; without one there is no new sheet to
    // look at.
    int viewInstancesOnNewSheet;
  };
  // A full run builds four objects: sheet, sheet instance, view and view instance. FailNext stops
  // the first and FailAfter(n) lets n through, so FailAfter(2) stops the view and leaves one sheet
  // instance without views. The format is copied after the sheet instance is built, and the
  // placement once the view instance is on the sheet, which is why those last cases expect 1 and
  // 1.
  const Case cases[] = {
      {"the sheet is not built", [](TableRootTest&) { QorZebTestSwitches::Build.FailNext(); }, kNullHandler, 0, 0},
      {"the sheet instance is not built", [](TableRootTest&) { QorZebTestSwitches::Build.FailAfter(1); }, kNullHandler,
       0, 0},
      {"a custom format that the new sheet does not offer",
       [](TableRootTest& t) { QorIVynCoreSheet_var(t.modelSheet)->SetCustomFormat(true); }, kBoolFalse, 1, 0},
      {"the view has no knowledge instance",
       [](TableRootTest& t) { t.m_refusals.Refuse("PCCMemVYNView", IID_QorIInstance); }, kNullHandler, 1, 0},
      {"the view has no knowledge type", [](TableRootTest&) { QorKBETypeDictionary::RemoveType("VYNView"); },
       kNullHandler, 1, 0},
      {"the view is not built", [](TableRootTest&) { QorZebTestSwitches::Build.FailAfter(2); }, kNullHandler, 1, 0},
      {"the view instance is not built", [](TableRootTest&) { QorZebTestSwitches::Build.FailAfter(3); }, kNullHandler,
       1, 0},
      {"the new view instance has no positioning",
       [](TableRootTest& t) {
         g_positioningException = t.modelViewInstance;
         // Turns the rule round: the model keeps its positioning and the new instance gets none,
         // so the failure falls on the new one.
         g_positioningOnlyForTheException = true;
         t.extra = nullptr;
       },
       kNullHandler, 1, 1},
      {"the origin cannot be written", [](TableRootTest&) { QorCoreTestSwitches::SetX.FailNext(); }, kBoolFalse, 1, 1},
      {"the scale cannot be written", [](TableRootTest&) { QorCoreTestSwitches::SetInstanceScale.FailNext(); },
       kBoolFalse, 1, 1},
      {"the angle cannot be written", [](TableRootTest&) { QorCoreTestSwitches::SetAngle.FailNext(); }, kBoolFalse, 1,
       1},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    std::unique_ptr<QorOMScopedDouble> positioning;
    test.arrange(*this);
    // Read after arrange, which is where the flag is set. Other cases run with the library's own
    // positioning and no double.
    if (g_positioningOnlyForTheException)
      positioning = std::make_unique<QorOMScopedDouble>("PCCMemVYNViewInstance", IID_QorIRyxViewPositioning,
                                                        &PositioningWithException);
    QorBaseUnknown_var root(modelView);
    EXPECT_EQ(Generate(modelViewInstance, root), E_UNEXPECTED) << test.what;
    EXPECT_EQ(root.Get(), modelView.Get()) << test.what << ": the root is untouched";
    // The checks below call into the same code as the generator, so a failure still waiting in a
    // switch must be gone before them.
    QorFailureSwitch::ResetEverySwitch();
    const std::vector<QorBaseUnknown*> sheetInstances = LayoutSheetInstances();
    EXPECT_EQ(static_cast<int>(sheetInstances.size()), test.sheetInstances) << test.what;
    if (!sheetInstances.empty()) {
      QorBaseUnknown_var newSheet(QorIVynSheetInstance_var(sheetInstances[0])->GetSheet());
      EXPECT_EQ(QorIVynViewsContainer_var(newSheet)->GetViewInstances().Size(), test.viewInstancesOnNewSheet)
          << test.what;
    }
    const std::vector<std::string> lines = GeneratorLines();
    // One line means that the generator stopped at the first failure. Its text tells the kinds
    // apart: a null handler where an object or interface could not be had, a false result where a
    // call did not succeed.
    ASSERT_EQ(lines.size(), 1u) << test.what;
    EXPECT_NE(lines[0].find(test.line), std::string::npos) << test.what << ": " << lines[0];
  }
}

TEST_F(TableRootTest, AFormatThatCannotBeCopiedStopsAfterTheNewSheetInstance) {
  struct Case {
    const char* what;
    // Takes no fixture, because these cases act on statics and switches alone.
    void (*arrange)();
  };
  // The switch in the last case lets one SetOrientation call through, so the one that fails is the
  // second during the run.
  const Case cases[] = {
      {"the model's format cannot be read", [] { TableRootModelFormatDouble::s_failFormat = true; }},
      {"the model's orientation cannot be read", [] { TableRootModelFormatDouble::s_failOrientation = true; }},
      {"the orientation cannot be written", [] { QorCoreTestSwitches::SetOrientation.FailAfter(1); }},
  };
  for (const Case& test : cases) {
    TearDown();
    SetUp();
    // The model is made after SetUp and before arrange. SetUp clears the failure flags, so setting
    // them any earlier would have no effect.
    QorBaseUnknown* model = FormatModel();
    test.arrange();
    QorBaseUnknown_var root(modelView);
    EXPECT_EQ(Generate(model, root), E_UNEXPECTED) << test.what;
    EXPECT_EQ(root.Get(), modelView.Get()) << test.what;
    QorFailureSwitch::ResetEverySwitch();
    // The format is written to a sheet that is in the layout already, so the new sheet instance
    // stays behind when reading or writing fails.
    EXPECT_EQ(LayoutSheetInstances().size(), 1u) << test.what;
    const std::vector<std::string> lines = GeneratorLines();
    ASSERT_EQ(lines.size(), 1u) << test.what;
    // The model does answer the format interface here and it is a call that fails, so the line
    // reports a false result, unlike the null handler logged for a model without a format.
    EXPECT_NE(lines[0].find(kBoolFalse), std::string::npos) << test.what << ": " << lines[0];
  }
}
