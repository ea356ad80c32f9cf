// The process-wide registry of navigation providers and the empty expand hooks of view instances.
#include "QorIPLMNavExpandUI.h"
#include "interfaces/QorIVynNavigateProviderManager.h"
#include "visu2d/QorVynNavigateProviderManager.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

namespace {

class NavigateProviderManagerTest : public VynSessionTest {
 protected:
  void SetUp() override {
    // The manager and its registry live for the process: made before the fixture counts what a
    // test leaves alive.
    m_registry = QorIVynNavigateProviderManager_var(QorVynNavigateProviderManager::GetProviderManager());
    VynSessionTest::SetUp();
  }
  void TearDown() override {
    // Providers are components of the test's session: the registry lets them go before the count.
    if (m_registry)
      for (const QorBaseUnknown_var& provider : m_registry->GetProviders()) m_registry->RemoveProvider(provider);
    VynSessionTest::TearDown();
  }
  QorIVynNavigateProviderManager_var m_registry;
};

TEST_F(NavigateProviderManagerTest, OneManagerForTheProcess) {
  QorVynNavigateProviderManager* first = QorVynNavigateProviderManager::GetProviderManager();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QorVynNavigateProviderManager::GetProviderManager(), first);
  EXPECT_EQ(QorVynNavigateProviderManager::PtrManager, first);
  EXPECT_STREQ(first->IsA(), "QorVynNavigateProviderManager");
  EXPECT_EQ(QorVynNavigateProviderManager::CreateItself(), nullptr) << "only GetProviderManager makes it";
  ASSERT_TRUE(m_registry);
  EXPECT_STREQ(m_registry->IsA(), "QorEVynNavigateProviderManager");
  EXPECT_EQ(QorIVynNavigateProviderManager_var(first).Get(), m_registry.Get()) << "one registry";
}

TEST_F(NavigateProviderManagerTest, ProvidersAreKeptInOrderWithDuplicates) {
  QorBaseUnknown_var a = Session().CreateForeign("NavProviderA");
  QorBaseUnknown_var b = Session().CreateForeign("NavProviderB");
  EXPECT_EQ(m_registry->AddProvider(a), S_OK);
  EXPECT_EQ(m_registry->AddProvider(b), S_OK);
  EXPECT_EQ(m_registry->AddProvider(a), S_OK);
  QorListValQorBaseUnknown_var listed = m_registry->GetProviders();
  ASSERT_EQ(listed.Size(), 3);
  EXPECT_EQ(listed[1], a);
  EXPECT_EQ(listed[2], b);
  EXPECT_EQ(listed[3], a);

  // A list handed out is a copy: later changes do not reach it.
  QorBaseUnknown_var c = Session().CreateForeign("NavProviderC");
  m_registry->AddProvider(c);
  EXPECT_EQ(listed.Size(), 3);
  EXPECT_EQ(m_registry->GetProviders().Size(), 4);

  // Removing a provider that was never added succeeds and changes nothing.
  QorBaseUnknown_var stranger = Session().CreateForeign("NavProviderD");
  EXPECT_EQ(m_registry->RemoveProvider(stranger), S_OK);
  EXPECT_EQ(m_registry->GetProviders().Size(), 4);
  EXPECT_EQ(m_registry->RemoveProvider(QorBaseUnknown_var()), S_OK);

  // Removing by value takes every entry of that provider.
  EXPECT_EQ(m_registry->RemoveProvider(a), S_OK);
  QorListValQorBaseUnknown_var left = m_registry->GetProviders();
  ASSERT_EQ(left.Size(), 2);
  EXPECT_EQ(left[1], b);
  EXPECT_EQ(left[2], c);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(NavigateProviderManagerTest, ViewInstanceExpandHooksAddNothing) {
  QorBaseUnknown_var hooked = Session().CreateForeign("VYNViewInstance_ExpandUI");
  QorIPLMNavExpandUI_var expand(hooked);
  ASSERT_TRUE(expand);
  EXPECT_STREQ(expand->IsA(), "QorEVynViewPLMExpandUI");
  QorBaseUnknown_var other = Session().CreateForeign("NavProviderA");
  QorListValQorBaseUnknown_var entries;
  entries.Append(other);
  for (QorBaseUnknown* argument : {static_cast<QorBaseUnknown*>(nullptr), hooked.Get(), other.Get()}) {
    EXPECT_EQ(expand->CanExpand(argument), 0);
    EXPECT_EQ(expand->Expand(argument, entries), 0);
  }
  EXPECT_EQ(entries.Size(), 1) << "nothing appended";
}

}  // namespace
