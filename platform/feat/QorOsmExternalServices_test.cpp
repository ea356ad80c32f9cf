// The synchronisation of external links: statuses, the refresh and the holder told afterwards.
#include "QorOsmExternalServices.h"
#include "QorFeatAttributes.h"
#include "QorFeatObject.h"
#include "QorISpecAttrAccess.h"
#include "QorISynchronizeExternal.h"
#include "QorOMRecorder.h"
#include "QorOmbCuteUniversalLink.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

HRESULT g_holderResult = S_OK;
// A holder that follows its links: it records the attribute it is told of.
class SyncTestHolder : public QorISynchronizeExternal {
  QOR_DECLARE_CLASS(SyncTestHolder)
 public:
  HRESULT Synchronize(QorISpecAttrKey* iKey, int iFlag) override {
    QorUnicodeString name;
    if (iKey) iKey->GetAttributeName(name);
    QorOMRecorder::Record("sync", "told(" + name.str() + ", " + std::to_string(iFlag) + ")");
    return g_holderResult;
  }
};
QOR_IMPLEMENT_CLASS(SyncTestHolder, TypeOfClass_StatelessExtension, QorISynchronizeExternal, "SyncTestHolderFeature")
QOR_PLATFORM_REGISTER_BOA(QorISynchronizeExternal, SyncTestHolder)

bool DeclareTestAttributes() {
  for (const char* type : {"SyncTestHolderFeature", "SyncTestPlainFeature"}) {
    QorFeatAttributeCatalog::Declare(type, "Target", QorSpecAttrKind::ExternalLink);
    QorFeatAttributeCatalog::Declare(type, "Count", QorSpecAttrKind::Integer);
  }
  return true;
}
QOR_OM_STATIC_REGISTRATION(DeclareTestAttributes())

class ExternalServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    g_holderResult = S_OK;
    m_live = QorOMRuntime::LiveObjects();
    m_session = std::make_unique<QorPLMSession>();
    m_target = m_session->CreateReference("PCCMemTestProduct", "Product.1");
    QorOMRecorder::Clear();
  }
  void TearDown() override {
    m_target = nullptr;
    m_session.reset();
    QorFailureSwitch::ResetEverySwitch();
    QorOMRecorder::Clear();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  /// A feature of the type whose "Target" links the test's product.
  QorISpecAttrAccess_var Linked(const char* iType, const char* iLabel) {
    QorBaseUnknown_var feature = QorFeatObject::CreateFeature(iType, "", iLabel);
    QorListValQorBaseUnknown_var path;
    path.Append(m_target);
    QorBaseUnknown_var link;
    EXPECT_EQ(QorOmbCuteUniversalLink::Create(QorPLMVirtualObjectDescriptor::Create(path), link), S_OK);
    QorISpecAttrAccess_var access(feature);
    EXPECT_EQ(access->SetExternalObject(access->GetAttrKey("Target"), link, 0, 0), S_OK);
    return access;
  }
  static int Status(const QorISpecAttrAccess_var& iAccess, const char* iName = "Target") {
    int status = 4;
    EXPECT_EQ(QorOsmExternalServices::SynchronizeStatus(status, iAccess, iAccess->GetAttrKey(iName), 0), S_OK);
    return status;
  }
  long m_live = 0;
  std::unique_ptr<QorPLMSession> m_session;
  QorBaseUnknown_var m_target;
};

TEST_F(ExternalServicesTest, AChangedTargetIsSynchronisedAndTheHolderToldOnce) {
  QorISpecAttrAccess_var access = Linked("SyncTestHolderFeature", "Holder.1");
  EXPECT_EQ(Status(access), QorOsmExternalServices::kUpToDate);
  ASSERT_EQ(QorOsmExternalServices::MarkOutOfDate(access, "Target"), S_OK);
  EXPECT_EQ(Status(access), QorOsmExternalServices::kMustSynchronize);
  EXPECT_EQ(QorOsmExternalServices::Synchronize(access, access->GetAttrKey("Target"), 0), S_OK);
  EXPECT_EQ(Status(access), QorOsmExternalServices::kUpToDate);
  EXPECT_EQ(QorOMRecorder::Texts("sync"),
            (std::vector<std::string>{"SynchronizeStatus(Holder.1, Target) = 1",
                                      "SynchronizeStatus(Holder.1, Target) = 0", "Synchronize(Holder.1, Target)",
                                      "told(Target, 0)", "SynchronizeStatus(Holder.1, Target) = 1"}));
}

TEST_F(ExternalServicesTest, StatusesOfMissingLinksAndTargets) {
  QorISpecAttrAccess_var plain = Linked("SyncTestPlainFeature", "Plain.1");
  // No holder behaviour: the refresh alone.
  QorOsmExternalServices::MarkOutOfDate(plain, "Target");
  EXPECT_EQ(QorOsmExternalServices::Synchronize(plain, plain->GetAttrKey("Target"), 0), S_OK);
  EXPECT_EQ(Status(plain), QorOsmExternalServices::kUpToDate);
  // The target gone.
  m_target = nullptr;
  m_session->Clear();
  EXPECT_EQ(Status(plain), QorOsmExternalServices::kTargetNotLoaded);
  EXPECT_EQ(QorOsmExternalServices::Synchronize(plain, plain->GetAttrKey("Target"), 0), E_FAIL);
  // No link stored.
  plain->UnsetExternalObject(plain->GetAttrKey("Target"), 0);
  EXPECT_EQ(Status(plain), QorOsmExternalServices::kNoLink);
  EXPECT_EQ(QorOsmExternalServices::Synchronize(plain, plain->GetAttrKey("Target"), 0), S_FALSE);
  EXPECT_EQ(QorOsmExternalServices::MarkOutOfDate(plain, "Target"), E_INVALIDARG);
}

TEST_F(ExternalServicesTest, RefusalsAndSwitchesLeaveTheStatusUnwritten) {
  QorISpecAttrAccess_var access = Linked("SyncTestHolderFeature", "Holder.1");
  int status = 4;
  EXPECT_EQ(QorOsmExternalServices::SynchronizeStatus(status, nullptr, access->GetAttrKey("Target"), 0), E_INVALIDARG);
  EXPECT_EQ(QorOsmExternalServices::SynchronizeStatus(status, access, nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(QorOsmExternalServices::SynchronizeStatus(status, access, access->GetAttrKey("Count"), 0), E_INVALIDARG);
  QorOsmExternalServices::SynchronizeStatusSwitch.FailNext();
  EXPECT_EQ(QorOsmExternalServices::SynchronizeStatus(status, access, access->GetAttrKey("Target"), 0), E_FAIL);
  EXPECT_EQ(status, 4);
  QorOsmExternalServices::MarkOutOfDate(access, "Target");
  QorOsmExternalServices::SynchronizeSwitch.FailNext();
  EXPECT_EQ(QorOsmExternalServices::Synchronize(access, access->GetAttrKey("Target"), 0), E_FAIL);
  EXPECT_EQ(Status(access), QorOsmExternalServices::kMustSynchronize);
  // The holder's failure is answered; the link is refreshed all the same.
  g_holderResult = E_UNEXPECTED;
  EXPECT_EQ(QorOsmExternalServices::Synchronize(access, access->GetAttrKey("Target"), 0), E_UNEXPECTED);
  EXPECT_EQ(Status(access), QorOsmExternalServices::kUpToDate);
}

}  // namespace
