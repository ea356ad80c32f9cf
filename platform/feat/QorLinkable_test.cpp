// The linkable-object protocol: the platform adapter's defaults, the services for components and
// documents.
#include "QorDocument.h"
#include "QorFeatObject.h"
#include "QorILinkableObject.h"
#include "QorLinkableObjectAdapter.h"
#include "QorLinkableServicesForCInstance.h"
#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"

#include <gtest/gtest.h>

/// An extension that keeps every default of the adapter.
class TestDefaultLinkable : public QorLinkableObjectAdapter {
  QOR_DECLARE_CLASS(TestDefaultLinkable)
};
QOR_IMPLEMENT_CLASS(TestDefaultLinkable, TypeOfClass_StatelessExtension, QorLinkableObjectAdapter, "TestLinkableType")
QOR_PLATFORM_REGISTER_BOA(QorILinkableObject, TestDefaultLinkable)

namespace {

class LinkableTest : public ::testing::Test {
 protected:
  void SetUp() override { m_live = QorOMRuntime::LiveObjects(); }
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

TEST_F(LinkableTest, TheAdapterKnowsNothingButTheName) {
  QorPLMSession session;
  QorBaseUnknown_var object = session.CreateForeign("TestLinkableType", "Linked.1");
  QorILinkableObject_var linkable(object);
  ASSERT_TRUE(linkable);

  QorUnicodeString name, bound, stored;
  EXPECT_EQ(linkable->GetName(name), S_OK);
  EXPECT_EQ(linkable->GetName_B(bound), S_OK);
  EXPECT_EQ(linkable->GetStoredName(stored), S_OK);
  EXPECT_EQ(name, "Linked.1");
  EXPECT_EQ(bound, "Linked.1");
  EXPECT_EQ(stored, "Linked.1");

  EXPECT_EQ(linkable->AddInverseLink(object), E_NOTIMPL);
  EXPECT_EQ(linkable->RemoveInverseLink(object), E_NOTIMPL);
  QorListValQorBaseUnknown_var links;
  EXPECT_EQ(linkable->GetInverseLinks(links), S_OK);
  EXPECT_EQ(links.Size(), 0);
  EXPECT_FALSE(linkable->GetSymbolicLink());
  EXPECT_EQ(linkable->GetNamingContext("Context"), nullptr);
  _SEQUENCE_octet identifier("stale");
  unsigned char given = 7;
  linkable->GetIdentifier(identifier, given);
  EXPECT_TRUE(identifier.IsEmpty());
  EXPECT_EQ(given, 0);
  EXPECT_EQ(linkable->GetDocument(), nullptr);
  EXPECT_TRUE(linkable->GetLastModificationId().IsEmpty());
  EXPECT_TRUE(linkable->GetLocatorType().IsEmpty());
  EXPECT_TRUE(linkable->GetAdditionalInfos().IsEmpty());
  QorListVal<QorUnicodeString> areas;
  EXPECT_EQ(linkable->ListSupportedAreasIdentifier(areas), S_OK);
  EXPECT_EQ(areas.Size(), 0);
  EXPECT_EQ(linkable->IsAFilledArea("Area"), 0);
  EXPECT_EQ(linkable->FillArea("Area"), E_NOTIMPL);
  EXPECT_EQ(linkable->ExternalBindPointedObjects(), S_OK);
}

TEST_F(LinkableTest, ServicesNameAComponentByItsIdentifier) {
  QorPLMSession session;
  QorBaseUnknown_var reference = session.CreateReference("PCCMemVYNSheet");
  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestFeature", "", "Feature.A");
  const std::string plmId = QorPLMComponent::Of(reference)->Identifier();

  struct Case {
    QorBaseUnknown* component;
    std::string identifier;
    unsigned char given;
    std::string modification;
    std::string locator;
    std::string infos;
  } cases[] = {
      {reference, plmId, 1, "M:" + plmId, "CInstance", "PCCMemVYNSheet"},
      {feature, "Feature.A", 1, "M:Feature.A", "CInstance", "TestFeature"},
      {nullptr, "", 0, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    _SEQUENCE_octet identifier("stale");
    unsigned char given = 9;
    QorLinkableServicesForCInstance::GetIdentifier(c.component, identifier, given);
    EXPECT_EQ(identifier.ToString(), c.identifier);
    EXPECT_EQ(given, c.given);
    EXPECT_EQ(QorLinkableServicesForCInstance::GetLastModificationId(c.component).ToString(), c.modification);
    EXPECT_EQ(QorLinkableServicesForCInstance::GetLocatorType(c.component).ToString(), c.locator);
    EXPECT_EQ(QorLinkableServicesForCInstance::GetAdditionalInfos(c.component).ToString(), c.infos);
  }
  EXPECT_EQ(QorLinkableServicesForCInstance::GetNamingContext(reference, "Ctx"), reference->GetImpl());
  EXPECT_EQ(QorLinkableServicesForCInstance::GetNamingContext(reference, ""), nullptr);
  EXPECT_EQ(QorLinkableServicesForCInstance::GetNamingContext(reference, nullptr), nullptr);
  EXPECT_EQ(QorLinkableServicesForCInstance::GetNamingContext(nullptr, "Ctx"), nullptr);
}

TEST_F(LinkableTest, DocumentsAreKindsOfTheDocumentClass) {
  QorBaseUnknown_var document = QorDocument::Create("Drawing");
  ASSERT_TRUE(document);
  QorDocument* d = QorDocument::Of(document);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetName(), "Drawing");
  EXPECT_TRUE(document->IsAKindOf(QorDocument::ClassName()));
  EXPECT_EQ(QorOMRecorder::Label(document).rfind("Document.", 0), 0u);

  QorBaseUnknown_var feature = QorFeatObject::CreateFeature("TestFeature");
  EXPECT_EQ(QorDocument::Of(feature), nullptr);
  EXPECT_EQ(QorDocument::Of(nullptr), nullptr);
}

TEST_F(LinkableTest, ADocumentThatCannotBeAllocatedIsNull) {
  QorOMRuntime::FailNextAllocations(1);
  EXPECT_FALSE(QorDocument::Create("Drawing"));
}

TEST_F(LinkableTest, OctetSequencesCompareByTheirBytes) {
  _SEQUENCE_octet a("ab"), b;
  b.Append('a');
  b.Append('b');
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.length(), 2);
  EXPECT_EQ(a[1], 'b');
  b.Append('c');
  EXPECT_NE(a, b);
}

}  // namespace
