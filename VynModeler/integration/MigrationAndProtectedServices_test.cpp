// The migration of a general view into a location-plan view, and the protected services' search
// for the components that attach a component as a presentation.
#include "integration/QorVynLocationPlanViewMigrationToolbox.h"
#include "integration/QorVynModelerProtectedServices.h"

#include "QorCoreAuthoringServices.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorPLMTestSwitches.h"
#include "QorZebProtectedServices.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QorBaseUnknown_var CoreViewFeatureOf(QorBaseUnknown* iView) {
  QorIVynCoreViewFeatAccess_var access(iView);
  return access ? access->GetCoreViewFeature() : QorBaseUnknown_var();
}

QorMathTransformation MatrixOf(QorBaseUnknown* iFeature) {
  QorMathTransformation matrix;
  QorIVynView3DPositionPrivate_var position(iFeature);
  EXPECT_TRUE(position);
  if (position) EXPECT_EQ(position->Get3DMatrix(matrix), S_OK);
  return matrix;
}

}  // namespace

// A general view whose core view feature has a 3D matrix of its own, and a location-plan view whose
// core view feature the test holds only weakly (as a caller that let it go).
class LocationPlanMigrationTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    source = VynKit::NewView();
    target = VynKit::NewView("LocationPlanView");
    ASSERT_TRUE(source && target);
    matrix =
        QorMathTransformation::Translation({10, 20, 30}) * QorMathTransformation::Rotation({0, 0, 0}, {0, 0, 1}, 0.5);
    ASSERT_EQ(QorIVynView3DPositionPrivate_var(CoreViewFeatureOf(source))->Set3DMatrix(matrix), S_OK);
    QorBaseUnknown_var feature = CoreViewFeatureOf(target);
    ASSERT_TRUE(feature);
    ASSERT_NE(MatrixOf(feature), matrix);
    targetFeature = feature;
    ClearTraces();
  }
  void TearDown() override {
    source = target = nullptr;
    VynSessionTest::TearDown();
  }
  // The target's own content: alive as long as something holds it.
  bool TargetKeepsItsContent() {
    QorBaseUnknown_var old = targetFeature.Get();
    QorBaseUnknown_var current = CoreViewFeatureOf(target);
    return old && current && current->IsEqual(old);
  }
  QorBaseUnknown_var source, target;
  QorBaseUnknown_WR targetFeature;
  QorMathTransformation matrix;
};

TEST_F(LocationPlanMigrationTest, TheLocationPlanViewTakesACloneWithTheGeneralViewsMatrix) {
  QorCoreTestSwitches::TraceCalls(true);
  ASSERT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(source, target), S_OK);
  QorCoreTestSwitches::TraceCalls(false);
  EXPECT_FALSE(targetFeature.Get());  // the old content is deleted
  QorBaseUnknown_var migrated = CoreViewFeatureOf(target);
  ASSERT_TRUE(migrated);
  EXPECT_FALSE(migrated->IsEqual(CoreViewFeatureOf(source)));
  EXPECT_EQ(MatrixOf(migrated), matrix);
  // The matrix was written on the clone, the target's core view feature now, and on nothing else.
  std::vector<std::string> writes;
  for (const std::string& trace : QorOMRecorder::Texts("trace"))
    if (trace.rfind("Set3DMatrix(", 0) == 0) writes.push_back(trace);
  EXPECT_EQ(writes, std::vector<std::string>{"Set3DMatrix(" + QorOMRecorder::Label(migrated) + ")"});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(LocationPlanMigrationTest, SwappedArgumentsAreRefusedAndChangeNothing) {
  EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(target, source), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
  EXPECT_TRUE(TargetKeepsItsContent());
  EXPECT_NE(MatrixOf(CoreViewFeatureOf(target)), matrix);
}

TEST_F(LocationPlanMigrationTest, TypesTheIdentifiersCannotGiveAreRefusedBeforeAnythingChanges) {
  struct Case {
    const char* what;
    QorFailureSwitch& failure;
    int successes;  // calls that succeed before the failing one (the source's come first)
    const char* line;
  };
  const Case cases[] = {
      {"the source's type", QorPLMTestSwitches::GetIdentifierType, 0, "BOOL IS FALSE|"},
      {"the target's type", QorPLMTestSwitches::GetIdentifierType, 1, "BOOL IS FALSE|"},
      {"the source type's name", QorPLMTestSwitches::GetTypeNames, 0, "BOOL IS FALSE|"},
      {"the target type's name", QorPLMTestSwitches::GetTypeNames, 1, "BOOL IS FALSE|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.failure.FailAfter(c.successes);
    EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(source, target), E_UNEXPECTED);
    EXPECT_EQ(c.failure.Calls(), c.successes + 1) << "nothing is asked after the refusal";
    c.failure.Reset();
    EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{c.line});
    EXPECT_TRUE(TargetKeepsItsContent());
    ClearTraces();
  }
}

TEST_F(LocationPlanMigrationTest, TheTypeNamesComeFromThePLMIdentifiersSoOnlyAGeneralViewMigrates) {
  // A capture is no general view, whatever its core view feature: refused at the source's type name.
  QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
  EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(capture, target), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"BOOL IS FALSE|"});
  EXPECT_TRUE(TargetKeepsItsContent());
  ClearTraces();
  // An object without a PLM identifier is refused before any type is asked.
  QorBaseUnknown_var foreign = Session().CreateForeign("MigrationTestForeign");
  QorPLMTestSwitches::GetIdentifierType.Reset();
  EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(foreign, target), E_UNEXPECTED);
  EXPECT_EQ(QorPLMTestSwitches::GetIdentifierType.Calls(), 0);
  EXPECT_EQ(VynKit::ReadCheckLines().size(), 1u);
  EXPECT_TRUE(TargetKeepsItsContent());
}

TEST_F(LocationPlanMigrationTest, AFailedCloneOrDeletionKeepsTheLocationPlanViewsContent) {
  const int components = Session().Count();
  struct Case {
    const char* what;
    QorFailureSwitch& failure;
  };
  const Case cases[] = {{"the clone cannot be made", QorCoreAuthoringTestSwitches::SimpleClone},
                        {"the old content cannot be deleted", QorZebProtectedTestSwitches::DeleteSpec}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.failure.FailNext();
    EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(source, target), E_UNEXPECTED);
    c.failure.Reset();
    EXPECT_EQ(VynKit::ReadCheckLines().size(), 1u);
    EXPECT_TRUE(TargetKeepsItsContent());
    EXPECT_EQ(Session().Count(), components);
    ClearTraces();
  }
  // The view can still be migrated afterwards.
  EXPECT_EQ(QorVynLocationPlanViewMigrationToolbox::MigrateToNewLocationPlanView(source, target), S_OK);
  EXPECT_EQ(MatrixOf(CoreViewFeatureOf(target)), matrix);
}

// ---- attaching components -----------------------------------------------------------------------

// A product attached as a presentation by two connections of one layout and one of a sheet.
class AttachingComponentsTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    product = Session().CreateReference("PCCMemNMVReference", "Product.1");
    layout = VynKit::NewLayout();
    sheet = VynKit::NewSheet();
    for (QorBaseUnknown* owner : {layout.Get(), layout.Get(), sheet.Get()}) {
      QorBaseUnknown_var connection = Session().CreateConnection("PCCMemVYNPresentationCnt", owner);
      connections.Append(connection);
      ASSERT_EQ(QorOmbRelationalBrowseServices::AddRelation("VYNAttachedPresentation", connection, product), S_OK);
    }
    // A relation of another name is no attachment.
    other = Session().CreateConnection("PCCMemVYNPresentationCnt", VynKit::NewLayout());
    ASSERT_EQ(QorOmbRelationalBrowseServices::AddRelation("VYNOtherRelation", other, product), S_OK);
    ClearTraces();
  }
  void TearDown() override {
    QorOmbRelationalBrowseServices::ForgetRecordedRelations();
    connections.RemoveAll();
    product = layout = sheet = other = nullptr;
    VynSessionTest::TearDown();
  }
  QorBaseUnknown_var product, layout, sheet, other;
  QorListValQorBaseUnknown_var connections;
};

TEST_F(AttachingComponentsTest, EveryAttachmentAppendsItsComponentAfterWhatTheListHeld) {
  QorPLMClientCoreKeyRegistration::DeclareKey("VYNModeler01", "VYNModeler01");
  QorListValQorBaseUnknown_var list;
  list.Append(product);
  ASSERT_EQ(QorVynModelerProtectedServices::GetListOfAttachingComponents(product, list), S_OK);
  // Two attachments from the layout append it twice.
  EXPECT_EQ(VynKit::ImplsOf(list),
            (std::vector<QorBaseUnknown*>{product->GetImpl(), layout->GetImpl(), layout->GetImpl(), sheet->GetImpl()}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(AttachingComponentsTest, WithoutTheModelerKeyNothingIsAppended) {
  QorUnicodeString declared;
  ASSERT_FALSE(QorPLMClientCoreKeyRegistration::IsKeyDeclared("VYNModeler01", declared));
  QorListValQorBaseUnknown_var list;
  list.Append(sheet);
  EXPECT_EQ(QorVynModelerProtectedServices::GetListOfAttachingComponents(product, list), S_OK);
  EXPECT_EQ(VynKit::ImplsOf(list), std::vector<QorBaseUnknown*>{sheet->GetImpl()});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}
