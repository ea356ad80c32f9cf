// Copy into a view, and the template behaviours and integration of layouts and sheets.
#include "integration/QorPLMTemplateVYNIntegration.h"
#include "integration/QorVynCPPToolbox.h"

#include "QorICutAndPastable.h"
#include "QorIPLMTemplate.h"
#include "QorIVynCoreViewFeatAccess.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

using CopyIntoViewTest = VynSessionTest;

TEST_F(CopyIntoViewTest, APasteWithMoreElementsSucceedsAndAFailedOneLeavesTheCallersList) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.view2)->GetCoreViewFeature();
  ASSERT_TRUE(feature);

  QorListValQorBaseUnknown_var copies;
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, copies), S_OK);
  EXPECT_EQ(copies.Size(), 1);

  // Three on entry, two pasted: a failure, and the caller keeps its three.
  QorListValQorBaseUnknown_var held;
  held.Append(doc.view1);
  held.Append(doc.view2);
  held.Append(doc.sheet1);
  QorCutAndPasteTestSwitches::SetPasteLimit(2);
  ClearTraces();
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, held), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  ASSERT_EQ(held.Size(), 3);
  EXPECT_TRUE(held[1]->IsEqual(doc.view1));
  EXPECT_TRUE(held[3]->IsEqual(doc.sheet1));
  QorCutAndPasteTestSwitches::ResetAll();
}

TEST_F(CopyIntoViewTest, AContainerWithoutFormatIsRefusedBeforeAnythingIsExtracted) {
  VynTestDocument doc;
  QorBaseUnknown_var feature = QorIVynCoreViewFeatAccess_var(doc.view2)->GetCoreViewFeature();
  QorFormat::RegisterFormat("QorFeatObject", nullptr);
  QorListValQorBaseUnknown_var copies;
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, doc.view1, copies), E_UNEXPECTED);
  EXPECT_EQ(copies.Size(), 0);
  QorFormat::ResetRegistrations();
  // A view without core view feature access is refused before the object is looked at.
  QorBaseUnknown_var foreign = doc.NewForeign("PCCMemNMVReference");
  ClearTraces();
  EXPECT_EQ(QorVynCPPToolbox::CopyObjectInview(feature, foreign, copies), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
}

using TemplateTest = VynSessionTest;

TEST_F(TemplateTest, BehaviourSlotOneTellsSheetsAndRepresentationsFromLayoutsAndViews) {
  VynTestDocument doc;
  struct Case {
    QorBaseUnknown_var object;
    int slot1;
  };
  const Case cases[] = {{doc.sheet1, 1}, {doc.layout, 0}, {doc.view1, 0}};
  for (const Case& c : cases) {
    QorIPLMTemplateBehavior_var behaviour(c.object);
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->Behavior1(), c.slot1);
    EXPECT_EQ(behaviour->Behavior3(), 1);
    EXPECT_EQ(behaviour->Behavior2(), 0);
  }
}

TEST_F(TemplateTest, TheIntegrationsModesAreAppendedAtEachAsking) {
  VynTestDocument doc;
  QorIPLMTemplateRootIntegration_var integration(doc.layout);
  ASSERT_TRUE(integration);
  QorListValQorString modes;
  QorListValQorUnicodeString names;
  EXPECT_EQ(integration->ListModes(modes, names), S_OK);
  EXPECT_EQ(integration->ListModes(modes, names), S_OK);
  ASSERT_EQ(modes.Size(), 2);
  EXPECT_EQ(modes[1].str(), "Attach");
  EXPECT_EQ(modes[2].str(), "Attach");
  EXPECT_EQ(names.Size(), 2);
  EXPECT_FALSE(QorIPLMTemplateRootIntegration_var(doc.view1));
}
