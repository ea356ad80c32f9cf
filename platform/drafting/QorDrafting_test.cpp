// The drafting stand-in: the catalog of standards, the standard services, standard
// representations, runtime standards, the client core's reference, transaction and cleaner, and the
// small services of annotation sets, standard listeners and view texts.
#include "QorAnnStandardServices.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorDrwRuntimeStandard.h"
#include "QorDrwStandard.h"
#include "QorDrwStandardCatalog.h"
#include "QorDrwStandardRep.h"
#include "QorDrwTestSwitches.h"
#include "QorDrwViewText.h"
#include "QorIAnnViewTextFactory.h"
#include "QorIDrwStandard.h"
#include "QorIPLMClientCoreReference.h"
#include "QorIPLMClientCoreTransaction.h"
#include "QorIRyxStyleManager.h"
#include "QorIVynAnnotationSetRootAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynStandardRuntime.h"
#include "QorIZebStdModifNotifListeners.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorRyxStandardServices.h"
#include "QorVynCoreFactories.h"
#include "QorVynCorePLMComponentsCleaner.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

// The catalog of standards, the switches and the recorder outlive a session, so the fixture resets
// them itself. Tests may therefore define standards or arm switches without undoing it, as the
// sheet format test does with "EMPTY".
class DraftingPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    QorDrwStandardCatalog::ResetToBuiltIns();
    QorOMRecorder::Clear();
    // Read with only the built-in standards in the catalog and no session. TearDown returns to
    // that same state before it compares, otherwise a standard defined by a test could count as a
    // leak.
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
  }
  void TearDown() override {
    // The session goes first, then the catalog is reset, and only then are the live objects
    // counted. Counting any earlier would include objects that these two still hold.
    m_session.reset();
    QorDrwStandardCatalog::ResetToBuiltIns();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
    QorFailureSwitch::ResetEverySwitch();
  }
  // The sheet is built with no standard representation and no runtime standard given to its
  // factory. Tests use it as the case in which neither is found.
  QorBaseUnknown_var MakeSheet() {
    QorVynCoreSheetFactory factory;
    return factory.BuildComponent(nullptr, nullptr);
  }
  std::unique_ptr<QorPLMSession> m_session;
  long m_live = 0;
};

// A null standard and a failed call both give "-", so a comparison fails with a readable value
// instead of calling through a null pointer.
std::string NameOf(QorIRyxStandard* standard) {
  QorUnicodeString name;
  if (!standard || FAILED(standard->GetStandardName(name))) return "-";
  return name.str();
}

// ---- catalog and services ----------------------------------------------------------------------

TEST_F(DraftingPlatformTest, ISOShipsTheASeriesInMillimetresInBothOrientations) {
  QorDrwStandardDefinition iso;
  ASSERT_TRUE(QorDrwStandardCatalog::Find("ISO", iso));
  struct Expected {
    const char* size;
    // The formats lie in pairs, landscape at 2 * i and portrait at 2 * i + 1. A3 is entry 3 here,
    // so its formats are at indices 6 and 7.
    double width, height;
  } expected[] = {{"A0", 1189, 841}, {"A1", 841, 594}, {"A2", 594, 420}, {"A3", 420, 297}, {"A4", 297, 210}};
  ASSERT_EQ(iso.SheetFormats.size(), 10u);
  ASSERT_EQ(iso.SheetStyles.size(), 10u);
  for (int i = 0; i < 5; ++i) {
    const QorDrwStdSheetFormat& landscape = iso.SheetFormats[2 * i];
    const QorDrwStdSheetFormat& portrait = iso.SheetFormats[2 * i + 1];
    EXPECT_EQ(landscape.Name, std::string("ISO ") + expected[i].size + " Landscape");
    EXPECT_EQ(portrait.Name, std::string("ISO ") + expected[i].size + " Portrait");
    // Portrait formats keep the long side as Width: ISO A4 Portrait is 297 by 210, just like the
    // landscape one. Code that needs the real page shape has to read OrientationCode as well.
    for (const QorDrwStdSheetFormat* f : {&landscape, &portrait}) {
      EXPECT_EQ(f->Width, expected[i].width);
      EXPECT_EQ(f->Height, expected[i].height);
    }
    EXPECT_EQ(landscape.OrientationCode, QorDrwOrientationCode::Landscape);
    EXPECT_EQ(portrait.OrientationCode, QorDrwOrientationCode::Portrait);
    EXPECT_EQ(iso.SheetStyles[2 * i].Format.Name, landscape.Name);
  }
  QorDrwStandardDefinition ansi;
  ASSERT_TRUE(QorDrwStandardCatalog::Find("ANSI", ansi));
  EXPECT_EQ(ansi.SheetFormats.size(), 10u);
  EXPECT_EQ(ansi.SheetFormats[0].Name, "ANSI A Landscape");
  // The ANSI sizes are in millimetres too: the long side of size A is 11 inches, and 11 * 25.4 =
  // 279.4.
  EXPECT_EQ(ansi.SheetFormats[0].Width, 279.4);
  // The order of the names is part of the check, with ISO ahead of ANSI.
  EXPECT_EQ(QorDrwStandardCatalog::Names(), (std::vector<QorUnicodeString>{"ISO", "ANSI"}));
}

TEST_F(DraftingPlatformTest, OneStandardObjectPerStandard) {
  QorIRyxStandard_var iso = QorDrwStandardCatalog::GetStandard("ISO", -1);
  ASSERT_TRUE(iso);
  // Versions -1 and 1 lead to the same object, while version 2, which the catalog does not have
  // for ISO, gives a null handle just as an unknown name does.
  EXPECT_TRUE(iso == QorDrwStandardCatalog::GetStandard("ISO", 1));
  EXPECT_TRUE(QorDrwStandardCatalog::GetStandard("ISO", 2).IsNull());
  EXPECT_TRUE(QorDrwStandardCatalog::GetStandard("NOSUCH", -1).IsNull());
  // The kind tells the two carriers of a standard apart: the catalog's object is not a
  // "VynStandard", whereas a standard representation is.
  EXPECT_FALSE(iso->IsAKindOf("VynStandard"));
  EXPECT_TRUE(QorIDrwStandard_var(iso));
  QorIRyxStyleManager_var styles(iso);
  ASSERT_TRUE(styles);
  EXPECT_EQ(styles->GetSheetFormatCount(), 10);
  EXPECT_EQ(styles->GetSheetStyleCount(), 10);
  int version = 0;
  iso->GetStandardVersion(version);
  EXPECT_EQ(version, 1);

  // Defining a name again replaces the content behind the object already handed out. The handle is
  // taken while "MINE" has one format and reports two after the second Define.
  QorDrwStandardDefinition mine;
  mine.Name = "MINE";
  mine.SheetFormats = {{"M", 10, 10, 3}};
  ASSERT_EQ(QorDrwStandardCatalog::Define(mine), S_OK);
  QorIRyxStandard_var first = QorDrwStandardCatalog::GetStandard("MINE", -1);
  mine.SheetFormats.push_back({"N", 20, 20, 2});
  ASSERT_EQ(QorDrwStandardCatalog::Define(mine), S_OK);
  EXPECT_TRUE(first == QorDrwStandardCatalog::GetStandard("MINE", -1)) << "a new offer keeps the object";
  EXPECT_EQ(QorIRyxStyleManager_var(first)->GetSheetFormatCount(), 2);
  first = nullptr;
  EXPECT_EQ(QorDrwStandardCatalog::Remove("MINE"), S_OK);
  // Removing is not idempotent: the second call no longer finds the name and fails.
  EXPECT_EQ(QorDrwStandardCatalog::Remove("MINE"), E_FAIL);
  // A default definition has no name, and that alone makes it invalid; a named one without any
  // formats is accepted, as "EMPTY" shows in the sheet format test.
  QorDrwStandardDefinition bad;
  EXPECT_EQ(QorDrwStandardCatalog::Define(bad), E_INVALIDARG);
}

// The array belongs to the caller, who hands it back through ReleaseSheetFormats, also when it has
// no entries.
TEST_F(DraftingPlatformTest, SheetFormatsAreACallerOwnedCopy) {
  QorIRyxStandard_var iso = QorDrwStandardCatalog::GetStandard("ISO", -1);
  QorDrwStdSheetFormat* formats = nullptr;
  int count = 0;
  ASSERT_EQ(QorRyxStandardServices::GetSheetFormats(iso, formats, count), S_OK);
  ASSERT_EQ(count, 10);
  // The last index is 2 * 4 + 1 = 9, the portrait format of the fifth size.
  EXPECT_EQ(formats[9].Name, "ISO A4 Portrait");
  QorRyxStandardServices::ReleaseSheetFormats(formats);

  // The pointer still has the address of the array released just above. The failing call must set
  // it to null, or a caller that releases after a failure would release that array twice.
  EXPECT_EQ(QorRyxStandardServices::GetSheetFormats(nullptr, formats, count), E_FAIL);
  EXPECT_EQ(formats, nullptr);
  // The standard is valid this time, so the failure comes from the switch alone, and both outputs
  // are cleared.
  QorDrwTestSwitches::GetSheetFormats.FailNext();
  EXPECT_EQ(QorRyxStandardServices::GetSheetFormats(iso, formats, count), E_FAIL);
  EXPECT_EQ(formats, nullptr);
  EXPECT_EQ(count, 0);

  QorDrwStandardDefinition empty;
  empty.Name = "EMPTY";
  QorDrwStandardCatalog::Define(empty);
  ASSERT_EQ(QorRyxStandardServices::GetSheetFormats(QorDrwStandardCatalog::GetStandard("EMPTY", -1), formats, count),
            S_OK);
  // Success is told by the result and not by the pointer or the count: a standard without formats
  // gives S_OK, a count of 0 and an array that still has to be released. Releasing null is
  // allowed.
  EXPECT_NE(formats, nullptr) << "an empty array, not none";
  EXPECT_EQ(count, 0);
  QorRyxStandardServices::ReleaseSheetFormats(formats);
  QorRyxStandardServices::ReleaseSheetFormats(nullptr);
}

TEST_F(DraftingPlatformTest, TheAnnotationServicesGiveVersionAndSheetStyles) {
  // The value 7 is a marker that no standard here has as its version. Success overwrites it with
  // 1, while the failing calls below must leave it as it was.
  int version = 7;
  EXPECT_EQ(QorAnnStandardServices("ANSI").GetVersion(version), S_OK);
  EXPECT_EQ(version, 1);
  version = 7;
  // An empty name and an unknown name fail alike, and only when the version is asked for; the
  // constructor has no result to report it.
  EXPECT_EQ(QorAnnStandardServices("").GetVersion(version), E_FAIL);
  EXPECT_EQ(QorAnnStandardServices("NOSUCH").GetVersion(version), E_FAIL);
  EXPECT_EQ(version, 7);
  QorDrwTestSwitches::GetVersion.FailNext();
  EXPECT_EQ(QorAnnStandardServices("ISO").GetVersion(version), E_FAIL);

  QorDrwStdSheetStyle* styles = nullptr;
  int count = 0;
  ASSERT_EQ(QorAnnStandardServices("ISO").GetAvailableSheetStyles(styles, count), S_OK);
  ASSERT_EQ(count, 10);
  // Styles follow the order of the formats, so index 2 is the landscape style of the second size,
  // A1, with a width of 841.
  EXPECT_EQ(styles[2].Name, "ISO A1 Landscape");
  EXPECT_EQ(styles[2].Format.Width, 841);
  QorAnnStandardServices::ReleaseSheetStyles(styles);
  QorDrwTestSwitches::GetAvailableSheetStyles.FailNext();
  EXPECT_EQ(QorAnnStandardServices("ISO").GetAvailableSheetStyles(styles, count), E_FAIL);
  // Unlike the version, which a failure leaves untouched, the array pointer is set to null, so the
  // address of the released styles does not survive.
  EXPECT_EQ(styles, nullptr);
}

// ---- standard representations --------------------------------------------------------------------

TEST_F(DraftingPlatformTest, AStandardRepresentationIsOfTheKindVynStandardAndCarriesItsStandard) {
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ANSI");
  EXPECT_EQ(QorOMRecorder::Label(rep), "StandardRep.1");
  EXPECT_TRUE(rep->IsAKindOf("VynStandard"));
  QorIRyxStandard_var standard(rep);
  ASSERT_TRUE(standard);
  // The kind has to be visible through the standard interface as well, since callers that hold
  // only a QorIRyxStandard use it to recognise a representation.
  EXPECT_TRUE(standard->IsAKindOf("VynStandard"));
  EXPECT_TRUE(QorIDrwStandard_var(rep));
  EXPECT_EQ(NameOf(standard), "ANSI");
  int version = 0;
  EXPECT_EQ(standard->GetStandardVersion(version), S_OK);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(QorIRyxStyleManager_var(rep)->GetSheetFormatCount(), 10);
  QorDrwStdSheetFormat* formats = nullptr;
  int count = 0;
  ASSERT_EQ(QorRyxStandardServices::GetSheetFormats(standard, formats, count), S_OK);
  EXPECT_EQ(formats[0].Name, "ANSI A Landscape");
  QorRyxStandardServices::ReleaseSheetFormats(formats);
  // Both carry the name "ANSI" and offer the same formats, but they are separate objects, so
  // comparing handles does not tell whether two standards have the same content.
  EXPECT_FALSE(QorDrwStandardCatalog::GetStandard("ANSI", -1) == standard) << "not the runtime standard";
}

TEST_F(DraftingPlatformTest, AnObjectsStandardRepresentationIsLinkedOnItsCoreComponent) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ISO");
  EXPECT_TRUE(QorDrwStandardLinks::GetStandardRep(sheet).IsNull());
  EXPECT_EQ(QorDrwStandardLinks::SetStandardRep(sheet, rep), S_OK);
  EXPECT_TRUE(QorDrwStandardLinks::GetStandardRep(sheet)->IsEqual(rep));
  // Both ends of the link are checked. A sheet is not a standard representation and cannot be the
  // target; a representation has no core component and cannot be the holder.
  EXPECT_EQ(QorDrwStandardLinks::SetStandardRep(sheet, sheet), E_INVALIDARG);
  EXPECT_EQ(QorDrwStandardLinks::SetStandardRep(rep, rep), E_INVALIDARG) << "no core component";
  // Linking null removes the link and counts as success.
  EXPECT_EQ(QorDrwStandardLinks::SetStandardRep(sheet, nullptr), S_OK);
  EXPECT_TRUE(QorDrwStandardLinks::GetStandardRep(sheet).IsNull());

  // The standard a core factory was given counts when it is a standard representation.
  QorVynCoreSheetFactory factory;
  // No call to SetStandardRep is made for this sheet; the representation is found through the
  // standard that its factory received.
  factory.SetParamStandard(rep);
  QorBaseUnknown_var given = factory.BuildComponent(nullptr, nullptr);
  EXPECT_TRUE(QorDrwStandardLinks::GetStandardRep(given)->IsEqual(rep));
}

// ---- runtime standards ------------------------------------------------------------------------------

TEST_F(DraftingPlatformTest, TheRuntimeStandardOfAStreamIsItsOwnElseItsReferences) {
  QorVynCoreSheetFactory factory;
  // The runtime standard is given to the sheet's factory and not to the stream. The first
  // GetStandardInfo on the stream therefore answers with the sheet's "ANSI" and 4.
  factory.SetParamStandardRuntime("ANSI", 4);
  QorBaseUnknown_var sheet = factory.BuildComponent(nullptr, nullptr);
  QorBaseUnknown_var stream = QorIVynCoreSheet_var(sheet)->GetStream();
  QorIVynStandardRuntime_var runtime(stream);
  ASSERT_TRUE(runtime);
  QorUnicodeString name;
  int number = 0;
  EXPECT_EQ(runtime->GetStandardInfo(name, number), S_OK);
  EXPECT_EQ(name, "ANSI");
  EXPECT_EQ(number, 4);
  // From here on the stream has a standard of its own, which takes precedence over the one of its
  // sheet.
  EXPECT_EQ(runtime->SetStandardInfo("ISO", -1), S_OK);
  runtime->GetStandardInfo(name, number);
  EXPECT_EQ(name, "ISO");
  EXPECT_EQ(number, -1);
  // The forced result is tied to this stream and is lifted by ClearInfoResult, after which the
  // stored standard is answered again.
  QorDrwRuntimeStandard::ForceInfoResult(stream, S_FALSE);
  EXPECT_EQ(runtime->GetStandardInfo(name, number), S_FALSE);
  QorDrwRuntimeStandard::ClearInfoResult(stream);
  EXPECT_EQ(runtime->GetStandardInfo(name, number), S_OK);

  // This sheet was given no runtime standard, so neither the stream nor its reference has one and
  // the query fails.
  QorBaseUnknown_var plain = QorIVynCoreSheet_var(MakeSheet())->GetStream();
  EXPECT_EQ(QorIVynStandardRuntime_var(plain)->GetStandardInfo(name, number), E_FAIL);
  QorDrwTestSwitches::SetStandardInfo.FailNext();
  EXPECT_EQ(QorIVynStandardRuntime_var(plain)->SetStandardInfo("ISO", 1), E_FAIL);
  // The failed set stored nothing, so the stream is still without a standard.
  EXPECT_EQ(QorIVynStandardRuntime_var(plain)->GetStandardInfo(name, number), E_FAIL);
}

// ---- client core ------------------------------------------------------------------------------------

TEST_F(DraftingPlatformTest, AReferenceInstantiatesARepresentationUnderItself) {
  QorVynCoreAnnotationSetFactory factory;
  QorBaseUnknown_var set = factory.BuildComponent(nullptr, nullptr);
  QorBaseUnknown_var rep = QorDrwStandardRep::Create(*m_session, "ISO");
  QorIPLMClientCoreReference_var reference(set);
  ASSERT_TRUE(reference);
  QorIPLMClientCoreSpecializedEntity_var entity(rep);
  QorBaseUnknown_var instance;
  ASSERT_EQ(reference->InstantiateRepresentation(entity, instance), S_OK);
  EXPECT_EQ(QorOMRecorder::Label(instance), "StandardRepInstance.1");
  // The instance has two separate links: its father is the annotation set that instantiated it,
  // and its reference is the representation it stands for.
  EXPECT_TRUE(QorPLMComponent::Of(instance)->GetFather()->IsEqual(set));
  EXPECT_TRUE(QorPLMComponent::Of(instance)->GetReference()->IsEqual(rep));
  EXPECT_TRUE(QorIPLMClientCoreSpecializedEntity_var(instance)) << "a transaction can delete it";

  QorDrwTestSwitches::InstantiateRepresentation.FailNext();
  EXPECT_EQ(reference->InstantiateRepresentation(entity, instance), E_FAIL);
  // The handle held the first instance before this call, so null here shows that a failure clears
  // it.
  EXPECT_TRUE(instance.IsNull());
  // This switch gives success without an instance, which is why callers have to check the handle
  // as well as the result.
  QorDrwTestSwitches::InstantiateRepresentationNull.FailNext();
  EXPECT_EQ(reference->InstantiateRepresentation(entity, instance), S_OK);
  EXPECT_TRUE(instance.IsNull());
  EXPECT_EQ(reference->InstantiateRepresentation(nullptr, instance), E_INVALIDARG);
  // One child is the instance of the stream that the factory made, the other comes from the single
  // full success above. The failed, null and invalid calls added none.
  EXPECT_EQ(QorPLMComponent::Of(set)->ChildCount(QorPLMCoreType::RepInstance), 2) << "its stream's and the new one";
}

TEST_F(DraftingPlatformTest, TheTransactionDeletesEntitiesAndRecordsThem) {
  QorBaseUnknown_var a = m_session->CreateReference("PCCMemVYNView", "A");
  QorBaseUnknown_var b = m_session->CreateReference("PCCMemVYNView", "B");
  QorIPLMClientCoreTransaction_var transaction;
  ASSERT_EQ(QorPLMClientCore::GetCurrent(transaction), S_OK);
  QorListPtrQorIPLMClientCoreSpecializedEntity entities;
  QorIPLMClientCoreSpecializedEntity_var ea(a), eb(b);
  entities.Append(ea);
  entities.Append(eb);
  // The failure comes before anything is deleted or recorded. Both references are still in the
  // session afterwards, and the record holds only the second call.
  QorDrwTestSwitches::DeleteEntities.FailNext();
  EXPECT_EQ(transaction->DeleteEntities(entities), E_FAIL);
  EXPECT_EQ(m_session->Count(), 2);
  EXPECT_EQ(transaction->DeleteEntities(entities), S_OK);
  EXPECT_EQ(m_session->Count(), 0);
  EXPECT_EQ(QorOMRecorder::Texts("plm"), Strings{"DeleteEntities(A, B)"});
  QorDrwTestSwitches::GetCurrentTransaction.FailNext();
  EXPECT_EQ(QorPLMClientCore::GetCurrent(transaction), E_FAIL);
  // A failed request clears the handle, so the transaction obtained earlier cannot be used by
  // mistake.
  EXPECT_TRUE(transaction.IsNull());
}

TEST_F(DraftingPlatformTest, AnActiveCleanerCleansWhatWasRegistered) {
  QorBaseUnknown_var kept = m_session->CreateReference("PCCMemVYNView", "Kept");
  QorBaseUnknown_var cleaned = m_session->CreateReference("PCCMemVYNView", "Cleaned");
  {
    QorVynCorePLMComponentsCleaner cleaner;
    cleaner.Register(kept);
    // Deactivating after registering is enough to keep the component: the decision is taken when
    // the cleaner goes out of scope, not when a component is registered.
    cleaner.Deactivate();
    EXPECT_FALSE(cleaner.IsActive());
  }
  {
    QorVynCorePLMComponentsCleaner cleaner;
    // Null is refused, so it leaves no entry that could show up among the records below.
    EXPECT_EQ(cleaner.Register(nullptr), E_INVALIDARG);
    cleaner.Register(cleaned);
  }
  // The single record also proves that the deactivated cleaner did nothing, since it ran earlier
  // in the same test.
  EXPECT_EQ(QorOMRecorder::Texts("plm"), Strings{"Clean(Cleaned)"});
  EXPECT_EQ(m_session->Count(), 1);
  EXPECT_TRUE(m_session->Find(QorPLMComponent::Of(kept)->Identifier()));
}

// ---- small services -------------------------------------------------------------------------------

TEST_F(DraftingPlatformTest, TheRootOfAnAnnotationSetGivesTheStandardItsFactoryWasGiven) {
  QorVynCoreAnnotationSetFactory factory;
  factory.SetParamStandardRuntime("ANSI", -1);
  QorBaseUnknown_var set = factory.BuildComponent(nullptr, nullptr);
  QorIVynAnnotationSetRootAccess_var root(QorCoreTestHooks::CoreViewFeatureOf(set));
  ASSERT_TRUE(root);
  QorBaseUnknown* raw = nullptr;
  ASSERT_EQ(root->GetRootStandard(raw), S_OK);
  QorIRyxStandard_var standard(raw);
  // GetRootStandard hands over a counted reference. The handle has taken its own by now, so the
  // raw one is given back here; without this the leak check in TearDown would fail.
  raw->Release();
  EXPECT_TRUE(standard == QorDrwStandardCatalog::GetStandard("ANSI", -1));
  EXPECT_TRUE(QorIVynAnnotationSetRootAccess_var(QorCoreTestHooks::CoreViewFeatureOf(MakeSheet())).IsNull())
      << "only the feature of an annotation set has an annotation-set root";
  // An annotation set whose factory received no standard still has the root interface. The missing
  // standard is reported by S_FALSE and null, not by a failed query.
  QorBaseUnknown_var bare = QorVynCoreAnnotationSetFactory().BuildComponent(nullptr, nullptr);
  EXPECT_EQ(QorIVynAnnotationSetRootAccess_var(QorCoreTestHooks::CoreViewFeatureOf(bare))->GetRootStandard(raw),
            S_FALSE);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(DraftingPlatformTest, StandardModificationListenersAreToldInOneRecordedNotification) {
  QorBaseUnknown_var sheet = MakeSheet();
  QorIZebStdModifNotifListeners_var listeners(sheet);
  ASSERT_TRUE(listeners);
  QorBaseUnknown_var a = MakeSheet();
  EXPECT_EQ(listeners->AddStdModifListener(a), S_OK);
  // Adding the same listener twice is no error but changes nothing: the result is S_FALSE and the
  // count stays at 1.
  EXPECT_EQ(listeners->AddStdModifListener(a), S_FALSE);
  EXPECT_EQ(listeners->AddStdModifListener(nullptr), E_INVALIDARG);
  EXPECT_EQ(listeners->CountStdModifListeners(), 1);
  EXPECT_EQ(listeners->NotifyStdModifListeners(), S_OK);
  // The record names the sheet that notifies, not its listeners.
  EXPECT_EQ(QorOMRecorder::Texts("notify"), Strings{"NotifyStdModifListeners(Sheet.1)"});
  EXPECT_EQ(listeners->RemoveStdModifListener(a), S_OK);
  EXPECT_EQ(listeners->RemoveStdModifListener(a), E_FAIL);
}

TEST_F(DraftingPlatformTest, ACaptureFeatureMakesTheAnnotationTextOfItsView) {
  QorVynCoreViewFactory factory;
  // The type makes the view factory build a capture.
  QorIType_var type = QorKBEType::Make("VYNCapture");
  QorBaseUnknown_var capture = factory.BuildComponent(type, nullptr);
  QorIAnnViewTextFactory_var texts(QorCoreTestHooks::CoreViewFeatureOf(capture));
  ASSERT_TRUE(texts);
  QorBaseUnknown_var text;
  ASSERT_EQ(texts->CreateViewText("B-B", text, 3), S_OK);
  ASSERT_TRUE(QorDrwViewText::Of(text));
  EXPECT_EQ(QorDrwViewText::Of(text)->Text(), "B-B");
  EXPECT_EQ(QorDrwViewText::Of(text)->ViewKind(), 3);
  // The call is recorded against the feature, whose label is that of its owner followed by
  // ".Feature".
  EXPECT_EQ(QorOMRecorder::Texts("trace"), Strings{"CreateViewText(Capture.1.Feature, B-B, 3)"});
  EXPECT_TRUE(QorIAnnViewTextFactory_var(QorCoreTestHooks::CoreViewFeatureOf(MakeSheet())).IsNull());
}

}  // namespace

// The fixture is in the unnamed namespace closed above, yet its name is still visible here because
// it belongs to the same source file.
TEST_F(DraftingPlatformTest, AStandardGivesItsNumericParameters) {
  QorIRyxStandard_var iso = QorDrwStandardCatalog::GetStandard("ISO", 1);
  ASSERT_TRUE(iso);
  double ratio = 0.0;
  EXPECT_EQ(iso->GetParameterValue("General.StrokeFontPrintRatio", ratio, 0), S_OK);
  EXPECT_EQ(ratio, 0.7);
  // The override applies to the standard object already held, without fetching it again.
  QorDrwStandardParameters::SetValue("ISO", "General.StrokeFontPrintRatio", 0.25);
  EXPECT_EQ(iso->GetParameterValue("General.StrokeFontPrintRatio", ratio, 0), S_OK);
  // The override is removed so that it does not outlive the test. The check that follows still
  // sees 0.25, because ratio keeps the value read before.
  QorDrwStandardParameters::UnsetValue("ISO", "General.StrokeFontPrintRatio");
  EXPECT_EQ(ratio, 0.25);
  EXPECT_EQ(iso->GetParameterValue("General.NoSuchParameter", ratio, 0), E_FAIL);
  EXPECT_EQ(iso->GetParameterValue(nullptr, ratio, 0), E_INVALIDARG);
  // The unknown parameter and the null name both leave the output as it was.
  EXPECT_EQ(ratio, 0.25);
}
