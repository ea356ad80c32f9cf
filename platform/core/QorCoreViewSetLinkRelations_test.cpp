// The relations that view-set links make: a link stored in a "VYNViewSetLink" attribute of a feature
// relates the feature's representation to the representation that holds the linked feature.
#include "QorCoreComponent.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorIPLMComponent.h"
#include "QorISpecAttrAccess.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorVynCoreFactories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds pairs of captures whose features are linked and reads the resulting relations back
// through the inverse-relation snapshot. FeatureOf puts features into the container of a capture's
// stream, Link stores a universal link in one of them, and Relations turns the snapshot into
// comparable strings. The expected ends are streams, not captures, because the stream owns the
// container. The fixture drops its session before it compares the live-object count.
class ViewSetLinkRelationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    m_session.reset();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  static QorBaseUnknown_var Capture() {
    QorVynCoreViewFactory factory;
    return factory.BuildComponent(QorKBEType::Make("VYNCapture"), nullptr);
  }
  /// A new feature in the feature container of a capture's stream.
  static QorBaseUnknown_var FeatureOf(const QorBaseUnknown_var& iCapture, const char* iLateType) {
    // Walks from the capture to its stream and on to the stream's own container; a missing step
    // gives an empty handle, which the ASSERT_TRUE of the first test catches.
    QorCoreComponent* capture = QorCoreComponent::Of(iCapture);
    QorCoreComponent* stream = capture ? QorCoreComponent::Of(capture->GetStream()) : nullptr;
    QorFeatObject* container = stream ? QorFeatObject::Of(stream->GetOwnContainer()) : nullptr;
    if (!container) return QorBaseUnknown_var();
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iLateType);
    // Membership matters: the relation provider walks the members of each representation's
    // container, so a holder left outside would make no relation.
    container->AddMember(feature);
    return feature;
  }
  static QorBaseUnknown_var StreamOf(const QorBaseUnknown_var& iCapture) {
    return QorCoreComponent::Of(iCapture)->GetStream();
  }
  /// Stores in the holder's "VYNViewSetLink" a link to the target feature.
  static void Link(const QorBaseUnknown_var& iHolder, const QorBaseUnknown_var& iTarget, const char* iAttribute) {
    // The attribute has to exist as an external link before its key is asked for and a value is
    // stored under it.
    QorFeatAttributes::DeclareOn(iHolder, iAttribute, QorSpecAttrKind::ExternalLink);
    QorListValQorBaseUnknown_var designated;
    // The link is not made from the feature directly: the feature goes into a list, the list into
    // a descriptor, and the link is created from the descriptor.
    designated.Append(iTarget);
    PLMIOmbVirtualObjectDescriptor_var descriptor = QorPLMVirtualObjectDescriptor::Create(designated);
    QorBaseUnknown_var link;
    // A failing ASSERT leaves this helper only, and the calling test goes on without the link.
    ASSERT_EQ(QorOmbCuteUniversalLink::Create(descriptor, link), S_OK);
    QorISpecAttrAccess_var access(iHolder);
    ASSERT_EQ(access->SetExternalObject(access->GetAttrKey(iAttribute), link, 0, 0), S_OK);
  }
  /// The relations pointing at a component, as "name <- label".
  static std::vector<std::string> Relations(const QorBaseUnknown_var& iTarget) {
    QorIPLMComponent_var component(iTarget);
    std::unique_ptr<QorOmbRelationSnapshotIterator> it(
        QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, nullptr));
    std::vector<std::string> found;
    // No iterator is read as no relations, so callers can compare with an empty list.
    if (!it) return found;
    while (QorIOmbRelation* relation = it->Next()) {
      QorUnicodeString name;
      QorBaseUnknown_var from;
      relation->GetRelationName(name);
      relation->GetOtherEnd(from);
      found.push_back(name.str() + " <- " + QorOMRecorder::Label(from));
      // Next hands over a reference that the loop has to give back; without this the relation
      // would show up as a leak in TearDown.
      relation->Release();
    }
    return found;
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
};

}  // namespace

TEST_F(ViewSetLinkRelationsTest, EveryFollowerLinkRelatesItsRepresentationToTheLinkedOne) {
  QorBaseUnknown_var primary = Capture();
  QorBaseUnknown_var follower1 = Capture();
  QorBaseUnknown_var follower2 = Capture();
  QorBaseUnknown_var target = FeatureOf(primary, "ProbeViewSet");
  QorBaseUnknown_var holder1 = FeatureOf(follower1, "ProbeLinkHolder");
  QorBaseUnknown_var holder2 = FeatureOf(follower2, "ProbeLinkHolder");
  ASSERT_TRUE(target && holder1 && holder2);
  EXPECT_TRUE(Relations(StreamOf(primary)).empty());
  // The second follower is linked first on purpose: the expected list still starts with the first
  // one, since the provider walks the session's components and not the links in the order they
  // were stored.
  Link(holder2, target, "VYNViewSetLink");
  Link(holder1, target, "VYNViewSetLink");
  const std::string s1 = QorOMRecorder::Label(StreamOf(follower1));
  const std::string s2 = QorOMRecorder::Label(StreamOf(follower2));
  // In the order of the session's representations, whatever the order of linking.
  EXPECT_EQ(Relations(StreamOf(primary)),
            (std::vector<std::string>{"VYN_ViewSetLink <- " + s1, "VYN_ViewSetLink <- " + s2}));
  // Nothing points at the followers, nor at the captures themselves.
  EXPECT_TRUE(Relations(StreamOf(follower1)).empty());
  // The target's representation is the stream that owns its container, so asking for the capture
  // above that stream finds nothing.
  EXPECT_TRUE(Relations(primary).empty());
  // The filter on the name.
  QorIPLMComponent_var component(StreamOf(primary));
  QorOmbRelationsFilter other(QorOmbRelationFilterOnName, "Default");
  std::unique_ptr<QorOmbRelationSnapshotIterator> none(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, &other));
  // A filter that matches nothing still gives an iterator, one of size 0, and not null.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Size(), 0);
}

TEST_F(ViewSetLinkRelationsTest, OnlyTheViewSetLinkAttributeRelatesAndAClearedLinkNoLonger) {
  QorBaseUnknown_var primary = Capture();
  QorBaseUnknown_var follower = Capture();
  QorBaseUnknown_var target = FeatureOf(primary, "ProbeViewSet");
  QorBaseUnknown_var other = FeatureOf(follower, "ProbeLinkHolder");
  QorBaseUnknown_var holder = FeatureOf(follower, "ProbeLinkHolder2");
  // The link is complete and points at the right target, but the provider reads the
  // "VYNViewSetLink" attribute alone, so this one relates nothing.
  Link(other, target, "SomeOtherLink");
  EXPECT_TRUE(Relations(StreamOf(primary)).empty());
  Link(holder, target, "VYNViewSetLink");
  EXPECT_EQ(Relations(StreamOf(primary)).size(), 1u);
  QorISpecAttrAccess_var access(holder);
  // Unsetting empties the attribute but leaves it declared; the holder then has no stored link,
  // and the next snapshot is empty again.
  ASSERT_EQ(access->UnsetExternalObject(access->GetAttrKey("VYNViewSetLink"), 0), S_OK);
  EXPECT_TRUE(Relations(StreamOf(primary)).empty());
}
