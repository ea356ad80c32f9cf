// The core's 2D templates, the documents of feature containers and the marker of sheet stream
// instances.
#include "QorCoreContainerDocuments.h"
#include "QorCoreTestSwitches.h"
#include "QorDocument.h"
#include "QorFeatObject.h"
#include "QorILinkableObject.h"
#include "QorISpecObject.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreSheetStreamInstance.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynTemplateLibraryAccess.h"
#include "QorLinkableServicesForCInstance.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "QorVynCoreTemplates.h"
#include "VynCoreParams.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CoreTemplatesTest : public ::testing::Test {
 protected:
  // Switches are static and outlive a test, so they are reset on both sides of it: a test starts
  // clean whatever ran before and leaves nothing armed. The object count is taken after the
  // resets, as the baseline for TearDown.
  void SetUp() override {
    QorCoreTestSwitches::ResetAll();
    QorCoreContainerDocuments::GetDocument.Reset();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorCoreTestSwitches::ResetAll();
    QorCoreContainerDocuments::GetDocument.Reset();
    // Handles and the session are locals of the test body, so they are already destroyed here and
    // a higher count means a reference was kept somewhere.
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  long m_live = 0;
};

const char* const kTemplateTypes[] = {"PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                                      "PCCMemVYNDetailTemplate"};

TEST_F(CoreTemplatesTest, EveryTemplateKindHasItsContainerAndFeature) {
  // Declared before the handles in each test, hence destroyed after them.
  QorPLMSession session;
  const struct {
    const char* lateType;
    const char* label;
    const char* featureType;
  } cases[] = {
      {"PCCMemVYNTextTemplate", "TextTemplate.1", "VYNTextTemplate"},
      {"PCCMemVYNTableTemplate", "TableTemplate.1", "VYNTableTemplate"},
      {"PCCMemVYNLabelTemplate", "LabelTemplate.1", "VYNLabelTemplate"},
      {"PCCMemVYNDetailTemplate", "DetailTemplate.1", "VYNDetailTemplate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateType);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate(c.lateType);
    ASSERT_TRUE(t);
    // The four templates share one session, yet each label ends in ".1": numbering runs per type,
    // not across the session.
    EXPECT_EQ(QorOMRecorder::Label(t), c.label);
    EXPECT_TRUE(t->IsAKindOf(c.lateType));
    // Sibling kinds must be refused, since all four are the same C++ class and differ only by late
    // type.
    for (const char* other : kTemplateTypes) {
      if (std::string(other) != c.lateType) {
        EXPECT_FALSE(t->IsAKindOf(other)) << other;
      }
    }
    QorIVynCoreFeatContAccess_var access(t);
    ASSERT_TRUE(access);
    QorIContainer_var container = access->GetFeatContainer();
    ASSERT_TRUE(container);
    QorIContainer_var fromStream;
    QorIVynCoreViewStreamFeatContAccess_var streamAccess(t);
    ASSERT_TRUE(streamAccess);
    EXPECT_EQ(streamAccess->GetViewStreamFeatContainer(fromStream, VynCoreParams::VIEW_FEATCONT), S_OK);
    // Both access paths have to lead to the same container, not to two equal ones.
    EXPECT_TRUE(fromStream->IsEqual(container));
    // The handle still holds the container from the call before, so the check after this one
    // proves that a refusal empties it.
    EXPECT_EQ(streamAccess->GetViewStreamFeatContainer(fromStream, VynFeatContInfo("Other", "", "")), S_FALSE);
    EXPECT_FALSE(fromStream);

    QorIVynTemplateLibraryAccess_var library(t);
    ASSERT_TRUE(library);
    QorBaseUnknown_var feature;
    EXPECT_EQ(library->GetTemplateFeature(feature, 0), S_OK);
    ASSERT_TRUE(feature);
    // The feature is reached here through the interface and through the static helper, which must
    // agree.
    EXPECT_TRUE(feature->IsEqual(QorVynCoreTemplates::TemplateFeatureOf(t)));
    QorUnicodeString specType;
    QorISpecObject_var(feature)->GetSpecType(specType);
    EXPECT_EQ(specType, c.featureType);
    EXPECT_TRUE(QorISpecObject_var(feature)->GetFeatContainer()->IsEqual(container));
    // Rank 1 is past the single feature; the handle filled by rank 0 must come back empty.
    EXPECT_EQ(library->GetTemplateFeature(feature, 1), E_INVALIDARG);
    EXPECT_FALSE(feature);
    // A new template has no library until SetTemplateLibrary is called.
    EXPECT_FALSE(library->GetTemplateLibrary());
  }
  // A sheet is a known core type but no template, so the late type check has to turn it away just
  // like null.
  EXPECT_FALSE(QorVynCoreTemplates::CreateTemplate("PCCMemVYNSheet"));
  EXPECT_FALSE(QorVynCoreTemplates::CreateTemplate(nullptr));
}

TEST_F(CoreTemplatesTest, ATemplateMayLoseItsFeatureAndHaveALibrary) {
  QorPLMSession session;
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate");
  // The local handle keeps the representation alive for the test, as the template refers to it
  // only weakly.
  QorBaseUnknown_var library = session.CreateRepReference("PCCMemVYNShapeRep");
  EXPECT_EQ(QorVynCoreTemplates::SetTemplateLibrary(t, library), S_OK);
  QorIVynTemplateLibraryAccess_var access(t);
  EXPECT_TRUE(access->GetTemplateLibrary()->IsEqual(library));
  // With the arguments swapped the first object is no template, so the call must fail rather than
  // store anything.
  EXPECT_EQ(QorVynCoreTemplates::SetTemplateLibrary(library, t), E_INVALIDARG);

  EXPECT_EQ(QorVynCoreTemplates::RemoveTemplateFeature(t), S_OK);
  EXPECT_EQ(QorVynCoreTemplates::RemoveTemplateFeature(t), S_FALSE);
  QorBaseUnknown_var feature;
  // Rank 0 remains a valid rank after the removal, which is why the answer is S_FALSE and not
  // E_INVALIDARG.
  EXPECT_EQ(access->GetTemplateFeature(feature, 0), S_FALSE);
  EXPECT_FALSE(feature);
}

TEST_F(CoreTemplatesTest, ATemplateCanWithholdWhatItAnswers) {
  QorPLMSession session;
  for (const IID* iid :
       {&IID_QorIVynCoreFeatContAccess, &IID_QorIVynCoreViewStreamFeatContAccess, &IID_QorIVynTemplateLibraryAccess}) {
    // A fresh template per interface keeps the withheld ones from adding up, so each refusal is
    // tested alone.
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    QorPLMComponent::Of(t)->Withhold(*iid);
    // Starts as null, and the check below makes sure that a refused query leaves no pointer
    // behind.
    void* answer = nullptr;
    EXPECT_EQ(t->QueryInterface(*iid, &answer), E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
  }
}

TEST_F(CoreTemplatesTest, AContainerAnswersItsOneDocumentUntilItDropsIt) {
  QorPLMSession session;
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate");
  QorBaseUnknown_var container = QorIVynCoreFeatContAccess_var(t)->GetFeatContainer();
  QorILinkableObject_var linkable(container);
  ASSERT_TRUE(linkable);
  // DocumentOf only looks: before the first GetDocument there is nothing to find, and asking must
  // not create a document.
  EXPECT_FALSE(QorCoreContainerDocuments::DocumentOf(container));
  QorDocument* first = linkable->GetDocument();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsAKindOf(QorDocument::ClassName()));
  // The second request returns the same pointer, so the document is created once and then kept by
  // the container.
  EXPECT_EQ(linkable->GetDocument(), first);
  EXPECT_EQ(QorCoreContainerDocuments::DocumentOf(container).Get(), static_cast<QorBaseUnknown*>(first));

  // A weak reference shows whether the document really dies; a counted handle here would keep it
  // alive and spoil the check.
  QorBaseUnknown_WR watch(first);
  EXPECT_EQ(QorCoreContainerDocuments::DropDocument(container), S_OK);
  EXPECT_TRUE(watch.IsNull());
  // Dropping is not final, as the next request creates a document again. Addresses are not
  // compared, since freed memory may be reused.
  EXPECT_NE(linkable->GetDocument(), nullptr);

  // Armed after a document exists, so the null below comes from the switch and not from a missing
  // document.
  QorCoreContainerDocuments::GetDocument.FailNext();
  EXPECT_EQ(linkable->GetDocument(), nullptr);
  // The template owns the container but is not one itself, so it is refused.
  EXPECT_EQ(QorCoreContainerDocuments::DropDocument(t), E_INVALIDARG);

  _SEQUENCE_octet identifier, expected;
  unsigned char given = 0, expectedGiven = 0;
  linkable->GetIdentifier(identifier, given);
  // The expected identifier is computed by the service instead of being written out, so the test
  // does not depend on its bytes.
  QorLinkableServicesForCInstance::GetIdentifier(container, expected, expectedGiven);
  EXPECT_EQ(identifier, expected);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(linkable->GetLocatorType().ToString(), "CInstance");
  EXPECT_EQ(linkable->GetAdditionalInfos().ToString(), "QorVynFeatCont");
  // The naming context is the container's own implementation object, whatever context name is
  // passed.
  EXPECT_EQ(linkable->GetNamingContext("Ctx"), container->GetImpl());
}

TEST_F(CoreTemplatesTest, TheSheetsBackgroundStreamInstanceIsASheetStreamInstance) {
  QorPLMSession session;
  auto factory = std::make_unique<QorVynCoreSheetFactory>();
  QorBaseUnknown_var sheet = factory->BuildComponent(nullptr, nullptr);
  ASSERT_TRUE(sheet);
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  QorBaseUnknown_var instance = QorIVynCoreViewStream_var(stream)->GetViewStreamInstance();
  ASSERT_TRUE(instance);
  // Only the instance carries the marker. The stream it instantiates and the sheet above it must
  // not, or callers could not tell the three apart by asking for the interface.
  EXPECT_TRUE(QorIVynCoreSheetStreamInstance_var(instance));
  EXPECT_FALSE(QorIVynCoreSheetStreamInstance_var(stream));
  EXPECT_FALSE(QorIVynCoreSheetStreamInstance_var(sheet));
}

}  // namespace
