// The document holding the layer and filter definitions of sheets and sheet instances: found once
// through the sheet's core view feature and kept weakly, and the sheet's answer for its instances.
#include "QorCoreContainerDocuments.h"
#include "QorCoreTestSwitches.h"
#include "QorDocument.h"
#include "QorFeatObject.h"
#include "QorILinkableObject.h"
#include "QorISpecObject.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynPLMInstance.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMComponent.h"
#include "interfaces/QorIVynLayersAndFiltersDefinitionAccess.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace VynKit;

namespace {

// Sheets and sheet instances are asked for their definition document through
// QorIVynLayersAndFiltersDefinitionAccess, and the answer is compared with the document that the
// core gives for the sheet's feature container. A sheet searches along a chain of core objects and
// remembers the document without keeping it alive, while an instance passes the question to its
// reference. The failure tests break one link of that chain per row and count the lines in
// QorOMLog. That log and the GetDocument switch are static and shared, so the log is cleared
// before a counted call and the switch is reset afterwards.
class LayersAndFiltersTest : public VynSessionTest {
 protected:
  void TearDown() override {
    // The switch is static, so a FailAlways left armed here would make the document search fail in
    // the tests that follow.
    QorCoreContainerDocuments::GetDocument.Reset();
    VynSessionTest::TearDown();
  }
  /// The object's answer, with the output starting at a sentinel.
  static HRESULT DefinitionOf(QorBaseUnknown* iObject, QorBaseUnknown*& ioDefinition) {
    // The handle is empty when the object does not answer the interface. E_NOINTERFACE keeps that
    // case apart from the E_UNEXPECTED that the failure tests expect from the access itself.
    QorIVynLayersAndFiltersDefinitionAccess_var access(iObject);
    if (!access) return E_NOINTERFACE;
    return access->GetLayersAndFiltersDefinition(ioDefinition);
  }
  // Gives an address that is neither null nor a real object, so a test can tell an untouched
  // output from one that was set to null. It may be compared but not dereferenced.
  static QorBaseUnknown* Sentinel() {
    static char storage;
    return reinterpret_cast<QorBaseUnknown*>(&storage);
  }
};

TEST_F(LayersAndFiltersTest, ASheetAnswersTheDocumentOfItsViewFeaturesContainer) {
  QorBaseUnknown_var sheet = NewSheet();
  QorIVynLayersAndFiltersDefinitionAccess_var access(sheet);
  ASSERT_TRUE(access);
  EXPECT_STREQ(access->IsA(), "QorEVynSheetVynLayersAndFiltersDefinitionAccess");

  QorBaseUnknown* definition = nullptr;
  ASSERT_EQ(access->GetLayersAndFiltersDefinition(definition), S_OK);
  ASSERT_NE(definition, nullptr);
  EXPECT_TRUE(definition->IsAKindOf(QorDocument::ClassName()));
  // The expected document is reached through the test hook and the core, not through the access
  // under test.
  QorBaseUnknown_var container = QorCoreTestHooks::FeatContainerOf(sheet);
  EXPECT_EQ(QorCoreContainerDocuments::DocumentOf(container).Get(), definition);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayersAndFiltersTest, TheSecondCallAnswersTheCachedDocumentWithoutTheCoreSheet) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown* first = nullptr;
  ASSERT_EQ(DefinitionOf(sheet, first), S_OK);
  // Without its stream the sheet could not find the document again.
  QorCoreTestHooks::RemoveStream(sheet);
  QorBaseUnknown* second = nullptr;
  EXPECT_EQ(DefinitionOf(sheet, second), S_OK);
  EXPECT_EQ(second, first);
  // A search without the stream logs a null handler line, as the "no stream" row further down
  // expects, so an empty log shows that no search was tried.
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayersAndFiltersTest, OnceTheDocumentIsGoneTheSheetSearchesAgain) {
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown* first = nullptr;
  ASSERT_EQ(DefinitionOf(sheet, first), S_OK);
  // The label is read while the document is still alive, because first dangles after the drop.
  // Labels are compared later instead of pointers, since a new document could be allocated at the
  // old address.
  const std::string firstLabel = QorOMRecorder::Label(first);
  QorBaseUnknown_var container = QorCoreTestHooks::FeatContainerOf(sheet);
  QorBaseUnknown_WR watch(first);
  ASSERT_EQ(QorCoreContainerDocuments::DropDocument(container), S_OK);
  // The weak reference is empty although the sheet has answered this document before, so the
  // sheet's cache holds no reference that would keep it alive.
  ASSERT_TRUE(watch.IsNull());

  QorBaseUnknown* second = nullptr;
  ASSERT_EQ(DefinitionOf(sheet, second), S_OK);
  EXPECT_NE(QorOMRecorder::Label(second), firstLabel);
  EXPECT_EQ(QorCoreContainerDocuments::DocumentOf(container).Get(), second);
}

TEST_F(LayersAndFiltersTest, EveryMissingLinkGivesUnexpectedAndLeavesTheOutputAlone) {
  using Setup = std::function<void(QorBaseUnknown * sheet)>;
  // The inner lambda refers to the caller's IID and runs only later, in the loop, so the argument
  // must outlive the table. The IID constants do; a temporary would not.
  auto withholdOnFeature = [](const IID& iid) {
    return
        [&iid](QorBaseUnknown* sheet) { QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(sheet))->Withhold(iid); };
  };
  struct Case {
    const char* what;
    Setup setup;
    // Expected numbers of log lines of the two kinds. Just the first row, without the core sheet,
    // expects both, so its total is 1 + 1 = 2; the other rows expect a single null handler line.
    int nullHandlers;
    int boolFalse;
  } cases[] = {
      {"no core sheet", [](QorBaseUnknown* sheet) { Withhold(sheet, IID_QorIVynCoreSheet); }, 1, 1},
      {"no stream", [](QorBaseUnknown* sheet) { QorCoreTestHooks::RemoveStream(sheet); }, 1, 0},
      {"no core view feature", [](QorBaseUnknown* sheet) { QorCoreTestHooks::RemoveCoreViewFeature(sheet); }, 1, 0},
      {"feature no core authoring view", withholdOnFeature(IID_QorIVynCoreAuthView), 1, 0},
      {"core authoring view no specification object", withholdOnFeature(IID_QorISpecObject), 1, 0},
      {"container no linkable object",
       [](QorBaseUnknown* sheet) {
         QorFeatObject::Of(QorCoreTestHooks::FeatContainerOf(sheet))->Withhold(IID_QorILinkableObject);
       },
       1, 0},
      {"no document", [](QorBaseUnknown*) { QorCoreContainerDocuments::GetDocument.FailAlways(); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sheet per row keeps a withheld interface out of the next row and starts without a
    // cached document, which would otherwise hide the broken link.
    QorBaseUnknown_var sheet = NewSheet();
    c.setup(sheet);
    // Clearing after the setup leaves only the lines of the call itself to be counted.
    QorOMLog::Clear();
    QorBaseUnknown* definition = Sentinel();
    EXPECT_EQ(DefinitionOf(sheet, definition), E_UNEXPECTED);
    EXPECT_EQ(definition, Sentinel());
    EXPECT_EQ(CheckLines(kNullHandler), c.nullHandlers);
    EXPECT_EQ(CheckLines(kBoolFalse), c.boolFalse);
    // The total must equal the two counts together, so an error line of another kind fails the
    // test too.
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.nullHandlers + c.boolFalse);
    QorCoreContainerDocuments::GetDocument.Reset();
  }
}

TEST_F(LayersAndFiltersTest, AFailedSearchIsRetriedAtTheNextCall) {
  QorBaseUnknown_var sheet = NewSheet();
  // Fails a single search. The second call below succeeds on the same sheet, which shows that a
  // failure is not remembered the way a found document is.
  QorCoreContainerDocuments::GetDocument.FailNext();
  QorBaseUnknown* definition = Sentinel();
  EXPECT_EQ(DefinitionOf(sheet, definition), E_UNEXPECTED);
  EXPECT_EQ(DefinitionOf(sheet, definition), S_OK);
  EXPECT_TRUE(definition && definition->IsAKindOf(QorDocument::ClassName()));
}

TEST_F(LayersAndFiltersTest, ASheetInstanceAnswersItsSheetsDocument) {
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
  QorIVynLayersAndFiltersDefinitionAccess_var access(instance);
  ASSERT_TRUE(access);
  EXPECT_STREQ(access->IsA(), "QorEVynSheetInstanceVynLayersAndFiltersDefinitionAccess");

  QorBaseUnknown* fromInstance = nullptr;
  QorBaseUnknown* fromSheet = nullptr;
  // The instance is asked first, so the sheet has not been asked directly when it has to supply
  // the document.
  ASSERT_EQ(access->GetLayersAndFiltersDefinition(fromInstance), S_OK);
  ASSERT_EQ(DefinitionOf(sheet, fromSheet), S_OK);
  EXPECT_EQ(fromInstance, fromSheet);

  // The instance keeps nothing: once the sheet's document is gone it answers the new one.
  QorCoreContainerDocuments::DropDocument(QorCoreTestHooks::FeatContainerOf(sheet));
  ASSERT_EQ(access->GetLayersAndFiltersDefinition(fromInstance), S_OK);
  EXPECT_EQ(QorCoreContainerDocuments::DocumentOf(QorCoreTestHooks::FeatContainerOf(sheet)).Get(), fromInstance);
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(LayersAndFiltersTest, AnInstanceWithoutAnAnsweringReferenceGivesUnexpected) {
  QorBaseUnknown_var layout = NewLayout();
  struct Case {
    const char* what;
    std::function<void(QorBaseUnknown* instance, QorBaseUnknown* sheet)> setup;
    // In the last row the sheet's own search already logs one null handler line, so a total of 1
    // means that the instance adds none of its own when its reference fails.
    int nullHandlers;
  } cases[] = {
      {"no PLM instance", [](QorBaseUnknown* instance, QorBaseUnknown*) { Withhold(instance, IID_QorIVynPLMInstance); },
       1},
      {"no reference",
       [](QorBaseUnknown* instance, QorBaseUnknown*) { QorPLMComponent::Of(instance)->SetReferenceLink(nullptr); }, 1},
      {"reference without the access",
       [](QorBaseUnknown* instance, QorBaseUnknown* sheet) {
         // The feature container stands in as a reference that exists but does not answer the
         // interface, unlike the row before, where the link is null.
         QorPLMComponent::Of(instance)->SetReferenceLink(QorCoreTestHooks::FeatContainerOf(sheet));
       },
       1},
      {"reference without a document",
       [](QorBaseUnknown*, QorBaseUnknown*) { QorCoreContainerDocuments::GetDocument.FailAlways(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last row needs a sheet that has not found its document yet; a cached one would be
    // answered without reaching the failing switch.
    QorBaseUnknown_var sheet = NewSheet();
    QorBaseUnknown_var instance = NewSheetInstance(sheet, layout);
    c.setup(instance, sheet);
    QorOMLog::Clear();
    QorBaseUnknown* definition = Sentinel();
    EXPECT_EQ(DefinitionOf(instance, definition), E_UNEXPECTED);
    EXPECT_EQ(definition, Sentinel());
    EXPECT_EQ(CheckLines(kNullHandler), c.nullHandlers);
    EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.nullHandlers);
    QorCoreContainerDocuments::GetDocument.Reset();
  }
}

}  // namespace
