// The visualisation contract: its identity, its registration and the forwarding of its ties.
#include "QorIVisu.h"

#include "QorOMClassKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A component of the platform, typed per object.
class VisuTestComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(VisuTestComponent)
};

// A display answering the contract through a tie: each operation leaves its name in the trace.
class VisuTestDisplay : public QorBaseUnknown {
  QOR_DECLARE_CLASS(VisuTestDisplay)
 public:
  QorRep* BuildRep() { return Called("BuildRep", nullptr); }
  QorRep* GiveRep() { return Called("GiveRep", nullptr); }
  // Nulls the output and answers S_FALSE, so the test can tell that both the reference and an
  // unusual success code pass through the tie.
  HRESULT GiveContextualRep(QorVisRepContext&, QorRep*& oRep) {
    oRep = nullptr;
    return Called("GiveContextualRep", S_FALSE);
  }
  int ModifyRep(const QorNotification&) { return Called("ModifyRep", 1); }
  void UnreferenceRep() { Called("UnreferenceRep", 0); }
  HRESULT BuildRepPath(const QorPathElement&, QorRepPath&) { return Called("BuildRepPath", S_OK); }
  HRESULT BuildHighlightLook(const QorPathElement&, QorRepPath&) { return Called("BuildHighlightLook", S_OK); }
  HRESULT DecodeGraphic(const QorPickPath&, QorPathElement&) { return Called("DecodeGraphic", S_OK); }
  QorRep* GetRep() { return Called("GetRep", nullptr); }
  HRESULT IsHighlightValid(QorPathElement&) { return Called("IsHighlightValid", S_OK); }
  HRESULT SetVisuRep(QorRep*) { return Called("SetVisuRep", S_OK); }
  void SetRepNotUpToDate() { Called("SetRepNotUpToDate", 0); }
  // Answers 7 rather than 1, so a forwarder that reduced the result to a flag would be noticed.
  int IsRepUpToDate() { return Called("IsRepUpToDate", 7); }

  // One trace shared by all displays: the test never holds the display that the tie reaches, so it
  // reads the calls here. It outlives each test and must be cleared before the next.
  static std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
  }

 private:
  // R follows from the second argument: nullptr gives std::nullptr_t, which converts to QorRep* in
  // the caller's return, and the void operations pass a 0 that they drop.
  template <class R>
  static R Called(const char* iName, R iResult) {
    Trace().push_back(iName);
    return iResult;
  }
};

// The display extends the type name "VisuTestObject", not the class VisuTestComponent, so a
// component answers QorIVisu only once it carries that late type.
QOR_IMPLEMENT_CLASS(VisuTestComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")
QOR_IMPLEMENT_CLASS(VisuTestDisplay, TypeOfClass_DataExtension, QorBaseUnknown, "VisuTestObject")
QOR_PLATFORM_REGISTER_TIE(QorIVisu, VisuTestDisplay)

namespace {

class VisuTest : public ::testing::Test {
 protected:
  // The count is taken before the test creates anything, as the baseline for the leak check.
  void SetUp() override {
    m_live = QorOMRuntime::LiveObjects();
    VisuTestDisplay::Trace().clear();
  }
  // Runs after the test body's handles have gone out of scope, so whatever they held must already
  // be released.
  void TearDown() override { EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked"; }
  long m_live = 0;
};

TEST_F(VisuTest, TheContractIsKnownByNameAndIdentifier) {
  EXPECT_STREQ(QorIVisu::ClassName(), "QorIVisu");
  EXPECT_EQ(QorOMMeta::FindInterface(IID_QorIVisu), QorIVisu::MetaObject());
  EXPECT_EQ(QorIVisu::MetaObject()->GetBase(), QorBaseUnknown::MetaObject());
  EXPECT_STREQ(QorIVisu::MetaObject()->GetLibraryName(), "QorVisu");
  int registered = 0;
  // Counts the matches instead of stopping at the first, so a second registration of the interface
  // would fail the test too.
  for (const QorOMRegistration& r : QorOMRuntime::Registrations())
    if (r.kind == QorOMRegistration::Interface && r.interfaceMeta == QorIVisu::MetaObject()) ++registered;
  EXPECT_EQ(registered, 1);
}

TEST_F(VisuTest, ATieForwardsTheThirteenOperationsInOrder) {
  QorBaseUnknown* raw = VisuTestComponent::CreateItself();
  // The late type must be set before the interface is asked for below, since it links this object
  // to the display's extension.
  QorOMRuntime::SetLateType(raw, "VisuTestObject");
  QorBaseUnknown_var object(raw);
  // Gives up the creation reference; the handle keeps the object alive from here and frees it at
  // the end of the scope.
  raw->Release();
  QorIVisu_var visu(object);
  ASSERT_TRUE(visu);

  // The scene-graph types are only named by the contract: the forwarders pass the references
  // through untouched, so any storage stands for them here.
  alignas(16) unsigned char storage[64] = {};
  auto& context = reinterpret_cast<QorVisRepContext&>(storage);
  auto& notification = reinterpret_cast<const QorNotification&>(storage);
  auto& path = reinterpret_cast<QorPathElement&>(storage);
  auto& repPath = reinterpret_cast<QorRepPath&>(storage);
  auto& pick = reinterpret_cast<const QorPickPath&>(storage);
  // Starts non-null, so the null seen after GiveContextualRep proves that the callee wrote to this
  // very variable.
  QorRep* rep = reinterpret_cast<QorRep*>(storage);

  EXPECT_EQ(visu->BuildRep(), nullptr);
  EXPECT_EQ(visu->GiveRep(), nullptr);
  EXPECT_EQ(visu->GiveContextualRep(context, rep), S_FALSE);
  EXPECT_EQ(rep, nullptr);
  EXPECT_EQ(visu->ModifyRep(notification), 1);
  visu->UnreferenceRep();
  EXPECT_EQ(visu->BuildRepPath(path, repPath), S_OK);
  EXPECT_EQ(visu->BuildHighlightLook(path, repPath), S_OK);
  EXPECT_EQ(visu->DecodeGraphic(pick, path), S_OK);
  EXPECT_EQ(visu->GetRep(), nullptr);
  EXPECT_EQ(visu->IsHighlightValid(path), S_OK);
  EXPECT_EQ(visu->SetVisuRep(nullptr), S_OK);
  visu->SetRepNotUpToDate();
  EXPECT_EQ(visu->IsRepUpToDate(), 7);

  const std::vector<std::string> expected = {"BuildRep",           "GiveRep",        "GiveContextualRep",
                                             "ModifyRep",          "UnreferenceRep", "BuildRepPath",
                                             "BuildHighlightLook", "DecodeGraphic",  "GetRep",
                                             "IsHighlightValid",   "SetVisuRep",     "SetRepNotUpToDate",
                                             "IsRepUpToDate"};
  // Compares names, number and order at once. BuildRepPath and BuildHighlightLook have the same
  // signature and both answer S_OK, so only the trace would show them swapped.
  EXPECT_EQ(VisuTestDisplay::Trace(), expected);
}

}  // namespace
