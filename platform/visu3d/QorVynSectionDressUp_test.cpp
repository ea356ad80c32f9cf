// The section dress-up shows itself through three displays of its own, each with its own
// representation, and a capture's section gives it through the dress-up toolbox.
#include "QorVynSectionDressUp.h"

#include "QorIVynCaptureSectionPriv.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorRep.h"
#include "QorVynSectionDressUpToolBox.h"
#include "VYNI3DVisu.h"

#include <gtest/gtest.h>

#include <string>

// Checks that the three displays build separately and that dropping one representation leaves the
// others alone.
TEST(QorVynSectionDressUpTest, EachDisplayBuildsAndForgetsItsOwnRepresentation) {
  // The count is taken before the inner scope, whose end drops all the handles, so the last check
  // can show that no representation outlives them.
  const long reps = QorRep::LiveReps();
  {
    QorBaseUnknown_var dressUp = QorVynSectionDressUp::Create("DressUp.1");
    ASSERT_TRUE(QorIVynSectionDressUp_var(dressUp));
    VYNI3DVisu_var plain(dressUp);
    VYNI3DVisuLayoutContext_var layout(dressUp);
    VYNI3DVisuLayoutContextPrint_var print(dressUp);
    ASSERT_TRUE(plain && layout && print);
    // GetRep only reports what exists, so it is null until GiveRep has been called.
    EXPECT_EQ(plain->GetRep(), nullptr);
    QorRep* shown = plain->GiveRep();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QorOMRecorder::Label(shown), "dress-up of DressUp.1 (3D)");
    EXPECT_EQ(QorOMRecorder::Label(layout->GiveRep()), "dress-up of DressUp.1 (layout)");
    EXPECT_EQ(QorOMRecorder::Label(print->GiveRep()), "dress-up of DressUp.1 (print)");
    EXPECT_EQ(plain->GetRep(), shown);
    EXPECT_EQ(plain->GetSectionedRep(), nullptr);
    layout->UnreferenceRep();
    EXPECT_EQ(layout->GetRep(), nullptr);
    EXPECT_EQ(plain->GetRep(), shown);  // the others keep theirs
  }
  EXPECT_EQ(QorRep::LiveReps(), reps);
}

// A capture's section features: the dress-up at its place.
class DressUpTestSection : public QorIVynCaptureSectionPriv {
  QOR_DECLARE_CLASS(DressUpTestSection)
 public:
  // What the section answers is kept in a static handle, so the test can change it between two
  // queries without reaching into the section object.
  static QorBaseUnknown_var& DressUp() {
    static QorBaseUnknown_var dressUp;
    return dressUp;
  }
  HRESULT GetSectionProfileFeature(QorBaseUnknown_var& o) override { return None(o); }
  HRESULT GetSectionPlaneFeature(QorBaseUnknown_var& o) override { return None(o); }
  HRESULT GetReferredCapture(QorBaseUnknown_var& o) override { return None(o); }
  // An empty handle makes the query fail, which lets the test drive the toolbox through its
  // failure branch.
  HRESULT GetSectionDressUpFeature(QorBaseUnknown_var& o) override {
    o = DressUp();
    return DressUp() ? S_OK : E_FAIL;
  }

 private:
  // Shared answer for the features this section lacks: success with a cleared handle, not an
  // error.
  static HRESULT None(QorBaseUnknown_var& o) {
    o = QorBaseUnknown_var();
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(DressUpTestSection, TypeOfClass_Implementation, QorIVynCaptureSectionPriv, "QorNull")

TEST(QorVynSectionDressUpTest, TheToolboxGivesTheDressUpOfTheCapturesSection) {
  auto* section = new DressUpTestSection;
  QorBaseUnknown_var capture(section);
  // From here the handle alone keeps the section alive.
  section->Release();
  EXPECT_FALSE(QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(capture));  // a failing query
  DressUpTestSection::DressUp() = QorVynSectionDressUp::Create();
  const QorBaseUnknown_var found = QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(capture);
  ASSERT_TRUE(found);
  // The components are compared, not the handles' own pointers, since identity is decided by
  // GetImpl.
  EXPECT_EQ(found->GetImpl(), DressUpTestSection::DressUp()->GetImpl());
  // A null capture yields no section interface, so the toolbox stops before any query.
  EXPECT_FALSE(QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(QorBaseUnknown_var()));
  // The static handle would otherwise keep the dress-up alive after the test.
  DressUpTestSection::DressUp() = QorBaseUnknown_var();
}
