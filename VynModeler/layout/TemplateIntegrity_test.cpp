// Sheets and layouts as templates: the template-integrity checks, the configuration-filter keys of
// sheet instances, and the replacement of the sheet or layout that instances reference.
#include "PLMIReplaceReference.h"
#include "QorICfgFilterableModelerDelegation.h"
#include "QorIVynCoreView.h"
#include "QorIVynLayout.h"
#include "QorIVynSheetInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "VynModelerDefinitions.h"
#include "interfaces/QorIVynCheckTemplateIntegrity.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynViewScaleStatus.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace VynKit;

// The library's own creators, to which the refusals below hand every other view or sheet.
extern "C" QorBaseUnknown* CreateBOAQorIVynViewScaleStatusQorEVynViewVynScaleStatus(QorBaseUnknown*, QorBaseUnknown*);
extern "C" QorBaseUnknown* CreateBOAQorIVynCheckTemplateIntegrityQorEVynSheetCheckTemplateIntegrity(QorBaseUnknown*,
                                                                                                    QorBaseUnknown*);

namespace {

// Views that do not tell their scale status; every other view answers as the library does.
std::vector<QorBaseUnknown*> g_silentViews;
QorBaseUnknown* ScaleStatusExceptSilentViews(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (iObject && std::find(g_silentViews.begin(), g_silentViews.end(), iObject->GetImpl()) != g_silentViews.end())
    return nullptr;
  return CreateBOAQorIVynViewScaleStatusQorEVynViewVynScaleStatus(iObject, iOuter);
}

// One sheet that cannot check itself; every other sheet checks as the library does.
QorBaseUnknown* g_uncheckableSheet = nullptr;
QorBaseUnknown* SheetCheckExceptUncheckable(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if (iObject && iObject->GetImpl() == g_uncheckableSheet) return nullptr;
  return CreateBOAQorIVynCheckTemplateIntegrityQorEVynSheetCheckTemplateIntegrity(iObject, iOuter);
}

// The check lines written by one of the checks (its source file's name).
int LinesOf(const char* iFile) {
  int count = 0;
  for (const VynCheckLine& line : ReadCheckLines()) count += line.file.find(iFile) != std::string::npos;
  return count;
}

}  // namespace

class TemplateTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    g_silentViews.clear();
    g_uncheckableSheet = nullptr;
  }
  void TearDown() override {
    g_silentViews.clear();
    g_uncheckableSheet = nullptr;
    VynSessionTest::TearDown();
  }
  // A view on the sheet whose scale is held by the view (status 1) or by its instances (status 2).
  static QorBaseUnknown_var PlaceViewWithStatus(QorBaseUnknown* iSheet, int iStatus) {
    QorBaseUnknown_var view = NewView();
    QorIVynCoreView_var(view)->SetScaleStatus(iStatus);
    NewViewInstance(view, iSheet);
    return view;
  }
  static unsigned char Check(QorBaseUnknown* iObject) {
    return QorIVynCheckTemplateIntegrity_var(iObject)->CheckTemplateIntegrity();
  }
};

// ---- sheets ------------------------------------------------------------------------------------

TEST_F(TemplateTest, ASheetIsATemplateWhenEveryViewHoldsItsOwnScale) {
  struct Case {
    const char* what;
    std::vector<int> statuses;  // of the views placed on the sheet, in order
    unsigned char expected;
  };
  const Case cases[] = {
      {"no view", {}, 1},
      {"one view with its own scale", {1}, 1},
      {"two views with their own scale", {1, 1}, 1},
      {"a view whose instances hold the scale", {2}, 0},
      {"the second view's instances hold the scale", {1, 2, 1}, 0},
  };
  for (const Case& test : cases) {
    QorBaseUnknown_var sheet = NewSheet();
    for (int status : test.statuses) PlaceViewWithStatus(sheet, status);
    QorOMLog::Clear();
    EXPECT_EQ(Check(sheet), test.expected) << test.what;
    EXPECT_TRUE(QorOMLog::Errors().empty()) << test.what;
  }
}

TEST_F(TemplateTest, AViewThatDoesNotTellItsScaleStatusIsSkipped) {
  QorOMScopedDouble scale("PCCMemVYNView", IID_QorIVynViewScaleStatus, &ScaleStatusExceptSilentViews);
  QorBaseUnknown_var sheet = NewSheet();
  g_silentViews = {PlaceViewWithStatus(sheet, 2)};
  PlaceViewWithStatus(sheet, 1);
  QorOMLog::Clear();
  EXPECT_EQ(Check(sheet), 1);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
  EXPECT_EQ(QorOMLog::Errors().size(), 1u);

  // The first view held by its instances ends the walk: a silent view after it is never asked.
  QorBaseUnknown_var other = NewSheet();
  PlaceViewWithStatus(other, 2);
  g_silentViews = {PlaceViewWithStatus(other, 1)};
  QorOMLog::Clear();
  EXPECT_EQ(Check(other), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TemplateTest, ASheetWithoutViewsContainerIsNoTemplate) {
  auto noViews = VynKit::Refusal("PCCMemVYNSheet", IID_QorIVynViewsContainer);
  QorBaseUnknown_var sheet = NewSheet();
  EXPECT_EQ(Check(sheet), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// ---- layouts ---------------------------------------------------------------------------------------

TEST_F(TemplateTest, ALayoutIsATemplateWhenEachOfItsSheetsIs) {
  QorBaseUnknown_var empty = NewLayout();
  EXPECT_EQ(Check(empty), 1);

  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sound = NewSheet(), unsound = NewSheet(), silent = NewSheet();
  PlaceViewWithStatus(sound, 1);
  PlaceViewWithStatus(unsound, 2);
  NewSheetInstance(sound, layout);
  EXPECT_EQ(Check(layout), 1);
  NewSheetInstance(unsound, layout);
  EXPECT_EQ(Check(layout), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // The walk stops at the second sheet: the third, whose view would be logged, is not asked.
  QorOMScopedDouble scale("PCCMemVYNView", IID_QorIVynViewScaleStatus, &ScaleStatusExceptSilentViews);
  g_silentViews = {PlaceViewWithStatus(silent, 1)};
  NewSheetInstance(silent, layout);
  EXPECT_EQ(Check(layout), 0);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// Each sheet asked writes one line for its view that does not tell its scale status, so the lines
// of the sheets' check tell which sheets the layout asked.
TEST_F(TemplateTest, ASheetInstancedTwiceIsAskedTwiceAndASheetThatCannotBeCheckedIsSkipped) {
  QorOMScopedDouble scale("PCCMemVYNView", IID_QorIVynViewScaleStatus, &ScaleStatusExceptSilentViews);
  QorOMScopedDouble uncheckable("PCCMemVYNSheet", IID_QorIVynCheckTemplateIntegrity, &SheetCheckExceptUncheckable);
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var a = NewSheet(), b = NewSheet(), c = NewSheet();
  for (QorBaseUnknown* sheet : {a.Get(), b.Get(), c.Get()}) g_silentViews.push_back(PlaceViewWithStatus(sheet, 2));
  NewSheetInstance(a, layout);
  NewSheetInstance(b, layout);
  NewSheetInstance(a, layout);
  NewSheetInstance(c, layout);
  g_uncheckableSheet = b;
  QorOMLog::Clear();
  EXPECT_EQ(Check(layout), 1);
  EXPECT_EQ(LinesOf("QorEVynSheetCheckTemplateIntegrity.cpp"), 3) << "a, a and c asked";
  EXPECT_EQ(LinesOf("QorEVynLayoutCheckTemplateIntegrity.cpp"), 1) << "b skipped";
  EXPECT_EQ(CheckLines(kNullHandler), 4);

  // A failing sheet ends the walk: a's view held by its instances, after its silent view.
  PlaceViewWithStatus(a, 2);
  QorOMLog::Clear();
  EXPECT_EQ(Check(layout), 0);
  EXPECT_EQ(LinesOf("QorEVynSheetCheckTemplateIntegrity.cpp"), 1) << "a alone asked";
  EXPECT_EQ(LinesOf("QorEVynLayoutCheckTemplateIntegrity.cpp"), 0);
}

TEST_F(TemplateTest, ALayoutWithoutSheetsContainerIsNoTemplate) {
  auto noSheets = VynKit::Refusal("PCCMemVYNLayout", IID_QorIVynSheetsContainer);
  QorBaseUnknown_var layout = NewLayout();
  EXPECT_EQ(Check(layout), 0);
  EXPECT_EQ(CheckLines(kNullHandler), 1);
}

// ---- configuration-filter keys of sheet instances ------------------------------------------------------

TEST_F(TemplateTest, ASheetInstanceNamesTheLayoutsKeyAndTheDefaultKey) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var sheetInstance = NewSheetInstance(sheet, layout);
  QorICfgFilterableModelerDelegation_var delegation(sheetInstance);
  ASSERT_TRUE(delegation);

  // A layout, through any of its interfaces.
  QorUnicodeString key;
  EXPECT_EQ(delegation->GetModelerKey(layout, key), S_OK);
  EXPECT_EQ(key, VynModelerDefinitions::VynModeler01Key);
  EXPECT_EQ(key, "VYNModeler01");
  key = "";
  EXPECT_EQ(delegation->GetModelerKey(QorIVynLayout_var(layout), key), S_OK);
  EXPECT_EQ(key, VynModelerDefinitions::VynModeler01Key);
  EXPECT_TRUE(QorOMLog::Errors().empty());

  // Any other component fails and leaves the output as it was.
  struct Case {
    const char* what;
    QorBaseUnknown* component;
    const char* line;
  };
  QorBaseUnknown_var view = NewView();
  const Case cases[] = {
      {"a sheet", sheet, kNullHandler},
      {"a sheet instance", sheetInstance, kNullHandler},
      {"a view", view, kNullHandler},
      {"no component", nullptr, kNullPointer},
  };
  for (const Case& test : cases) {
    QorOMLog::Clear();
    QorUnicodeString untouched("before");
    EXPECT_EQ(delegation->GetModelerKey(test.component, untouched), E_UNEXPECTED) << test.what;
    EXPECT_EQ(untouched, "before") << test.what;
    EXPECT_EQ(CheckLines(test.line), 1) << test.what;
    EXPECT_EQ(QorOMLog::Errors().size(), 1u) << test.what;
  }

  QorUnicodeString defaultKey;
  EXPECT_EQ(delegation->GetDefaultModelerKey(defaultKey), S_OK);
  EXPECT_EQ(defaultKey, VynModelerDefinitions::VynModeler02Key);
  EXPECT_EQ(defaultKey, "VYNModeler02");
}

TEST_F(TemplateTest, TheCloneOperationsOfASheetInstanceAreThePlatformAdapters) {
  QorBaseUnknown_var sheetInstance = NewSheetInstance(NewSheet(), NewLayout());
  QorICfgFilterableModelerDelegation_var delegation(sheetInstance);
  QorBaseUnknown_var clone(sheetInstance);
  EXPECT_EQ(delegation->PerformClone(sheetInstance, clone), E_NOTIMPL);
  EXPECT_FALSE(clone);
  EXPECT_EQ(delegation->PerformLogicalClone(sheetInstance, clone), E_NOTIMPL);
  EXPECT_EQ(delegation->AfterClone(sheetInstance, sheetInstance), S_OK);
  EXPECT_EQ(delegation->AfterLogicalClone(sheetInstance, sheetInstance), S_OK);
  QorUnicodeString type;
  EXPECT_EQ(delegation->GetTypeSpecification(type), S_OK);
  EXPECT_EQ(type, "PCCMemVYNSheetInstance");
  EXPECT_FALSE(QorICfgFilterableModelerDelegation_var(NewSheet()));
  EXPECT_FALSE(QorICfgFilterableModelerDelegation_var(NewLayout()));
}

// ---- replace reference ------------------------------------------------------------------------------

TEST_F(TemplateTest, SheetsAndLayoutsNameTheirPLMTypeAndLetThePlatformMoveTheirInstances) {
  struct Case {
    QorBaseUnknown_var (*make)();
    const char* typeName;
  };
  for (const Case test : {Case{&NewSheet, "VYNSheet"}, Case{&NewLayout, "VYNLayout"}}) {
    QorBaseUnknown_var reference = test.make();
    PLMIReplaceReference_var replace(reference);
    ASSERT_TRUE(replace) << test.typeName;
    QorUnicodeString typeName;
    EXPECT_EQ(replace->GetPLMTypeName(typeName), S_OK);
    EXPECT_EQ(typeName, test.typeName);
  }
  QorUnicodeString name;
  PLMIReplaceReference_var(NewSheet())->GetPLMTypeName(name);
  EXPECT_EQ(name, VynModelerDefinitions::VYNSheet.GetTypeName());

  // The adapter's own work: a sheet instance moves to the new sheet, then every instance of a sheet.
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var oldSheet = NewSheet(), newSheet = NewSheet(), thirdSheet = NewSheet();
  QorBaseUnknown_var i1 = NewSheetInstance(oldSheet, layout);
  QorBaseUnknown_var i2 = NewSheetInstance(oldSheet, NewLayout());
  PLMIReplaceReference_var replace(oldSheet);
  EXPECT_EQ(replace->ReplaceReference(i1, newSheet), S_OK);
  EXPECT_EQ(QorPLMComponent::Of(i1)->GetReference().Get(), newSheet.Get());
  EXPECT_EQ(QorPLMComponent::Of(i2)->GetReference().Get(), oldSheet.Get());
  EXPECT_EQ(replace->ReplaceReference(thirdSheet), S_OK);
  EXPECT_EQ(QorPLMComponent::Of(i2)->GetReference().Get(), thirdSheet.Get());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}
