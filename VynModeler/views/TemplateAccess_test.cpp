// The 2D templates' layers-and-filters definition and linkable-object protocol, and the
// visualisation stream of shape-symbol representations.
#include "QorCoreContainerDocuments.h"
#include "QorDocument.h"
#include "QorExtIVisProperties.h"
#include "QorFeatObject.h"
#include "QorILinkableObject.h"
#include "QorIVisProperties.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorLinkableServicesForCInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorVynCoreTemplates.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"
#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"
#include "views/QorEVynSupportPlaneProp.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>

using namespace VynKit;

/// A layers-and-filters access whose definition is no document (the template's container).
class TemplateAccessNotADocumentDouble : public QorIVynLayersAndFiltersDefinitionAccess {
  QOR_DECLARE_CLASS(TemplateAccessNotADocumentDouble)
 public:
  HRESULT GetLayersAndFiltersDefinition(QorBaseUnknown*& oDefinition) override {
    // The output is a raw pointer, so the member keeps the container referenced after the call
    // returns; a local handle would give up its reference here.
    m_container = QorIVynCoreFeatContAccess_var(GetImpl())->GetFeatContainer();
    oDefinition = m_container;
    return S_OK;
  }

 private:
  QorBaseUnknown_var m_container;
};
QOR_IMPLEMENT_CLASS(TemplateAccessNotADocumentDouble, TypeOfClass_DataExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNTextTemplate")
QOR_OM_DEFINE_BOA_CREATOR(QorIVynLayersAndFiltersDefinitionAccess, TemplateAccessNotADocumentDouble)

namespace {

// Late types for the tests that must hold for each of these templates; the tests of a broken link
// pick a single one.
const char* const kTemplateTypes[] = {"PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                                      "PCCMemVYNDetailTemplate"};

class TemplateAccessTest : public VynSessionTest {
 protected:
  void TearDown() override {
    // The switch is static and outlives the test. A test that stops on an ASSERT after FailAlways
    // would otherwise leave it failing for the tests that follow.
    QorCoreContainerDocuments::GetDocument.Reset();
    VynSessionTest::TearDown();
  }
  // The access is used without a null check, so the template must still answer
  // QorIVynCoreFeatContAccess; call this before withholding that interface.
  static QorBaseUnknown_var ContainerOf(QorBaseUnknown* iTemplate) {
    return QorIVynCoreFeatContAccess_var(iTemplate)->GetFeatContainer();
  }
  // The caller's pointer is passed straight through, so a test can preset it and see whether a
  // failing call wrote to it.
  static HRESULT DefinitionOf(QorBaseUnknown* iObject, QorBaseUnknown*& ioDefinition) {
    return QorIVynLayersAndFiltersDefinitionAccess_var(iObject)->GetLayersAndFiltersDefinition(ioDefinition);
  }
  // An address to compare with, taken from a static char. No object lives there, so it must not be
  // dereferenced.
  static QorBaseUnknown* Sentinel() {
    static char storage;
    return reinterpret_cast<QorBaseUnknown*>(&storage);
  }
};

TEST_F(TemplateAccessTest, EveryTemplateAnswersTheDocumentOfItsContainerAndKeepsIt) {
  for (const char* lateType : kTemplateTypes) {
    SCOPED_TRACE(lateType);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate(lateType);
    QorIVynLayersAndFiltersDefinitionAccess_var access(t);
    ASSERT_TRUE(access);
    EXPECT_STREQ(access->IsA(), "QorEVynTemplateVynLayersAndFiltersDefinitionAccess");
    QorBaseUnknown* first = nullptr;
    ASSERT_EQ(access->GetLayersAndFiltersDefinition(first), S_OK);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsAKindOf(QorDocument::ClassName()));
    EXPECT_EQ(QorCoreContainerDocuments::DocumentOf(ContainerOf(t)).Get(), first);

    // The container is not asked again: it could not answer now.
    QorCoreContainerDocuments::GetDocument.FailAlways();
    QorBaseUnknown* second = nullptr;
    EXPECT_EQ(access->GetLayersAndFiltersDefinition(second), S_OK);
    EXPECT_EQ(second, first);
    // Undone inside the loop, because the next template has no document yet and its first search
    // must succeed.
    QorCoreContainerDocuments::GetDocument.Reset();
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TemplateAccessTest, OnceTheDocumentIsGoneTheTemplateSearchesAgain) {
  QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNLabelTemplate");
  QorBaseUnknown* first = nullptr;
  ASSERT_EQ(DefinitionOf(t, first), S_OK);
  // The label is copied while the document exists. After the drop the raw pointer can no longer be
  // relied on, and a new document might even reuse the same address, so comparing pointers would
  // prove nothing.
  const std::string firstLabel = QorOMRecorder::Label(first);
  QorCoreContainerDocuments::DropDocument(ContainerOf(t));
  QorBaseUnknown* second = nullptr;
  ASSERT_EQ(DefinitionOf(t, second), S_OK);
  EXPECT_NE(QorOMRecorder::Label(second), firstLabel);
}

// Each case breaks one link of the search: from the template to its container, from the container
// to its linkable interface, and from there to the document. All three must end alike, with
// E_UNEXPECTED, one null-handler line and an untouched output.
TEST_F(TemplateAccessTest, AMissingLinkGivesUnexpectedAndLeavesTheOutputAlone) {
  struct Case {
    const char* what;
    void (*setup)(QorBaseUnknown* t);
  } cases[] = {
      {"no feature container access", [](QorBaseUnknown* t) { Withhold(t, IID_QorIVynCoreFeatContAccess); }},
      {"container not linkable",
       [](QorBaseUnknown* t) { QorFeatObject::Of(ContainerOf(t))->Withhold(IID_QorILinkableObject); }},
      {"no document", [](QorBaseUnknown*) { QorCoreContainerDocuments::GetDocument.FailAlways(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNDetailTemplate");
    c.setup(t);
    // Cleared after the setup, so that the counts below cover only the call under test.
    QorOMLog::Clear();
    // A preset value that is not null tells an untouched output from one that was reset to null.
    QorBaseUnknown* definition = Sentinel();
    EXPECT_EQ(DefinitionOf(t, definition), E_UNEXPECTED);
    EXPECT_EQ(definition, Sentinel());
    EXPECT_EQ(CheckLines(kNullHandler), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    // Needed before the retry below, which must find the document again; TearDown would come too
    // late for it.
    QorCoreContainerDocuments::GetDocument.Reset();
    // A failed search is not kept: the next call searches again.
    if (std::string(c.what) == "no document") {
      EXPECT_EQ(DefinitionOf(t, definition), S_OK);
      EXPECT_TRUE(definition->IsAKindOf(QorDocument::ClassName()));
    }
  }
}

// The identifier and the modification identifier are compared with what
// QorLinkableServicesForCInstance gives for the same template, and the document with what the
// definition access gives, so the linkable interface may not answer differently from either.
TEST_F(TemplateAccessTest, TheLinkableTemplateNamesItselfAsAComponentAndGivesItsDocument) {
  for (const char* lateType : kTemplateTypes) {
    SCOPED_TRACE(lateType);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate(lateType);
    QorILinkableObject_var linkable(t);
    ASSERT_TRUE(linkable);
    EXPECT_STREQ(linkable->IsA(), "QorEPCCMemVynTemplateForLinkableObject");

    QorBaseUnknown* definition = nullptr;
    ASSERT_EQ(DefinitionOf(t, definition), S_OK);
    // Both sides are brought to the same base type, so the comparison is one of object identity.
    EXPECT_EQ(static_cast<QorBaseUnknown*>(linkable->GetDocument()), definition);

    _SEQUENCE_octet identifier, expected;
    unsigned char given = 0, expectedGiven = 0;
    linkable->GetIdentifier(identifier, given);
    QorLinkableServicesForCInstance::GetIdentifier(t, expected, expectedGiven);
    EXPECT_EQ(identifier, expected);
    EXPECT_EQ(identifier.ToString(), QorPLMComponent::Of(t)->Identifier());
    // The flag started at 0, so 1 shows that the call itself set it.
    EXPECT_EQ(given, 1);
    // The naming context depends on the name passed: "Ctx" gives the template's implementation
    // object, a null name gives null.
    EXPECT_EQ(linkable->GetNamingContext("Ctx"), t->GetImpl());
    EXPECT_EQ(linkable->GetNamingContext(nullptr), nullptr);
    EXPECT_EQ(linkable->GetLastModificationId(), QorLinkableServicesForCInstance::GetLastModificationId(t));
    EXPECT_EQ(linkable->GetLocatorType().ToString(), "CInstance");
    // On the first pass, for example, this reads PCCMemVYNTextTemplate, the late type that
    // CreateTemplate was given.
    EXPECT_EQ(linkable->GetAdditionalInfos().ToString(), lateType);

    // What the template leaves to the platform's adapter.
    QorUnicodeString name;
    EXPECT_EQ(linkable->GetName(name), S_OK);
    EXPECT_EQ(name, QorOMRecorder::Label(t));
    EXPECT_EQ(linkable->AddInverseLink(t), E_NOTIMPL);
    EXPECT_EQ(linkable->FillArea("Area"), E_NOTIMPL);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// GetDocument must give null in three situations: the container is not linkable, the definition
// access is refused, or the definition is no QorDocument. The braces end the lifetime of the
// refusal and of the double before the next block begins.
TEST_F(TemplateAccessTest, TheLinkableTemplateHasNoDocumentWhenItsDefinitionIsNone) {
  {
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate");
    QorFeatObject::Of(ContainerOf(t))->Withhold(IID_QorILinkableObject);
    EXPECT_EQ(QorILinkableObject_var(t)->GetDocument(), nullptr);
    EXPECT_EQ(CheckLines(kNullHandler), 1) << "only the definition access logs";
  }
  // Drops the line logged by the first block, so the final check speaks for the other two blocks,
  // which must log nothing.
  QorOMLog::Clear();
  {
    auto none = VynKit::Refusal("PCCMemVYNTableTemplate", IID_QorIVynLayersAndFiltersDefinitionAccess);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTableTemplate");
    EXPECT_EQ(QorILinkableObject_var(t)->GetDocument(), nullptr);
  }
  {
    // This double answers S_OK with a container, so the null document has to come from looking at
    // the kind of the definition and not from a failed call.
    QorOMScopedDouble notADocument("PCCMemVYNTextTemplate", IID_QorIVynLayersAndFiltersDefinitionAccess,
                                   &CreateBOAQorIVynLayersAndFiltersDefinitionAccessTemplateAccessNotADocumentDouble);
    QorBaseUnknown_var t = QorVynCoreTemplates::CreateTemplate("PCCMemVYNTextTemplate");
    EXPECT_EQ(QorILinkableObject_var(t)->GetDocument(), nullptr);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(TemplateAccessTest, AShapeSymbolRepresentationGeneratesKsr) {
  QorBaseUnknown_var shapeRep = Session().CreateRepReference("PCCMemVYNShapeRep");
  QorIVynStreamAuthoringVisuToGenerate_var visu(shapeRep);
  ASSERT_TRUE(visu);
  EXPECT_STREQ(visu->IsA(), "QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate");
  EXPECT_EQ(visu->GetVisuToGenerate(), "ksr");
  // Asked twice on the same handle: the first answer must not use up or change the second.
  EXPECT_EQ(visu->GetVisuToGenerate(), "ksr");
}

// ---- graphic properties of support planes -----------------------------------------------------------

TEST_F(TemplateAccessTest, ASupportPlaneHasThePlatformsGraphicPropertiesThroughANewTieEachTime) {
  EXPECT_EQ(QorEVynSupportPlaneProp::MetaObject()->GetBase(), nullptr) << "made without a base meta object";
  QorBaseUnknown_var plane = Session().CreateForeign("VynSupportPlane");
  QorIVisProperties_var first(plane);
  QorIVisProperties_var second(plane);
  ASSERT_TRUE(first && second);
  // Both handles are still held here, so different addresses mean two objects and not one address
  // used again.
  EXPECT_NE(first.Get(), second.Get()) << "an unlinked tie per request";

  // The platform adapter on its own, as the reference of the standard behaviour.
  QorExtIVisProperties* reference = new QorExtIVisProperties;
  // The return codes are compared as well as the values, so a kind that the platform adapter
  // refuses must be refused with the same code by the plane's tie.
  for (QorVisPropertyType kind : {QorVisPropertyColor, QorVisPropertyWidth, QorVisPropertyShow, QorVisPropertyAll}) {
    QorVisPropertiesValues mine, theirs;
    EXPECT_EQ(first->GetStandardProperties(mine, kind, 0), reference->GetStandardProperties(theirs, kind, 0));
    EXPECT_EQ(mine, theirs);
    QorVisPropertiesValues read, referenceRead;
    EXPECT_EQ(first->GetProperties(read, kind, 0), reference->GetProperties(referenceRead, kind, 0));
    EXPECT_EQ(read, referenceRead);
  }
  for (QorVisPropertyType kind : {QorVisPropertyNone, QorVisPropertyLayer}) {
    EXPECT_EQ(first->IsEditableBy(kind), reference->IsEditableBy(kind));
  }
  // Both start at -1, so the two still compare equal if neither call writes its output.
  int geomType = -1, referenceGeomType = -1;
  EXPECT_EQ(first->IsGeomTypeDefined(geomType), reference->IsGeomTypeDefined(referenceGeomType));
  EXPECT_EQ(geomType, referenceGeomType);
  // Made with new and held by a raw pointer, so no handle gives this reference back.
  reference->Release();

  // Values set through one tie are the plane's: another tie, even a later one, reads them.
  QorVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  EXPECT_EQ(first->SetProperties(red, QorVisPropertyColor, 0), S_OK);
  // Both ties are let go before the later one is requested, so the colour it reads cannot come
  // from state kept inside a tie.
  first = nullptr;
  second = nullptr;
  QorIVisProperties_var later(plane);
  QorVisPropertiesValues read;
  EXPECT_EQ(later->GetProperties(read, QorVisPropertyColor, 0), S_OK);
  // The starting values differ from the colour that was set, (255, 0, 0): r begins at 0 and g at
  // 9, so a getter that wrote nothing would fail the checks of both.
  unsigned int r = 0, g = 9, b = 9;
  EXPECT_EQ(read.GetColor(r, g, b), 1);
  EXPECT_EQ(r, 255u);
  EXPECT_EQ(g, 0u);
  QorBaseUnknown_var owner;
  EXPECT_EQ(later->GetPropertyOwner(owner), S_OK);
  EXPECT_TRUE(owner && owner->IsEqual(plane));
  // The reset goes through the later tie although red was set through the first, and the plane
  // must then read the same as its standard properties.
  EXPECT_EQ(later->ResetProperties(QorVisPropertyColor, 0), S_OK);
  QorVisPropertiesValues reset, standard;
  later->GetProperties(reset, QorVisPropertyColor, 0);
  later->GetStandardProperties(standard, QorVisPropertyColor, 0);
  EXPECT_EQ(reset, standard);

  // The properties come with the support plane's type; a foreign object of another type answers no
  // such interface.
  EXPECT_FALSE(QorIVisProperties_var(Session().CreateForeign("VynOtherPlane")));
}

}  // namespace
