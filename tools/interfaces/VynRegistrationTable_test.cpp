#include "VynRegistrationTable.h"

#include "frame/QorVynRegistration.h"

#include "QorOMDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<VynRegistrationTable::Entry> LibraryEntries() {
  QorOMRuntime::LoadPendingModules();
  std::vector<VynRegistrationTable::Entry> entries;
  for (int module :
       VynRegistrationTable::ModulesOfObjectHolding(reinterpret_cast<const void*>(&QorVynModelerFrameworkMarker)))
    for (auto& entry : VynRegistrationTable::Read(module)) entries.push_back(entry);
  return entries;
}

const VynRegistrationTable::Entry* Find(const std::vector<VynRegistrationTable::Entry>& iEntries,
                                        const std::string& iInterface, const std::string& iClass) {
  auto found = std::find_if(iEntries.begin(), iEntries.end(), [&](const VynRegistrationTable::Entry& e) {
    return e.interfaceName == iInterface && e.className == iClass;
  });
  return found == iEntries.end() ? nullptr : &*found;
}

int LocalFunction() { return 0; }

}  // namespace

TEST(VynRegistrationTableTest, TheLibraryHasOneModuleAndEveryOneOfItsEntriesIsRead) {
  QorOMRuntime::LoadPendingModules();
  const std::vector<int> modules =
      VynRegistrationTable::ModulesOfObjectHolding(reinterpret_cast<const void*>(&QorVynModelerFrameworkMarker));
  ASSERT_EQ(modules.size(), 1u);
  const auto registrations = QorOMRuntime::Registrations();
  const auto expected = std::count_if(registrations.begin(), registrations.end(),
                                      [&](const QorOMRegistration& r) { return r.module == modules.front(); });
  const auto entries = VynRegistrationTable::Read(modules.front());
  EXPECT_EQ(static_cast<long>(entries.size()), static_cast<long>(expected));
  EXPECT_TRUE(
      std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; }));
}

TEST(VynRegistrationTableTest, TheCreatorTellsHowAnExtensionAnswers) {
  const auto entries = LibraryEntries();
  struct Case {
    const char* interfaceName;
    const char* className;
    const char* kind;
    VynRegistrationTable::How how;
  };
  for (const Case& c : {
           Case{"QorIRyxViewPositioning", "QorVynCaptureInstanceExtIViewPositioning", "extension-boa",
                VynRegistrationTable::How::BOA},
           Case{"QorIVynSheetFactory", "QorVynSheetFactory", "extension-tie", VynRegistrationTable::How::TIE},
           Case{"QorIZebLayoutViewBackground", "QorEZebLayoutViewBackground", "extension",
                VynRegistrationTable::How::Own},
       }) {
    SCOPED_TRACE(c.className);
    const VynRegistrationTable::Entry* entry = Find(entries, c.interfaceName, c.className);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->how, c.how);
    EXPECT_FALSE(entry->lateTypes.empty());
  }
}

TEST(VynRegistrationTableTest, LateTypesAreTheClassesOwnOrItsNullOne) {
  const auto entries = LibraryEntries();
  const VynRegistrationTable::Entry* own = Find(entries, "QorIZebLayoutViewBackground", "QorEZebLayoutViewBackground");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->lateTypes, std::vector<std::string>{"QorNull"});
  EXPECT_EQ(VynRegistrationTable::LateTypesText(*own), "QorNull");

  const VynRegistrationTable::Entry* instance =
      Find(entries, "QorIRyxViewPositioning", "QorVynCaptureInstanceExtIViewPositioning");
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(std::find(instance->lateTypes.begin(), instance->lateTypes.end(), "PCCMemVYNCaptureInstance"),
            instance->lateTypes.end());
}

TEST(VynRegistrationTableTest, FunctionsAndInterfacesHaveNoLateTypes) {
  const auto entries = LibraryEntries();
  const VynRegistrationTable::Entry* function = Find(entries, "-", "VynExporter");
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->kind, "function");
  EXPECT_EQ(function->how, VynRegistrationTable::How::None);
  EXPECT_EQ(VynRegistrationTable::LateTypesText(*function), "-");

  auto interface = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.kind == "interface"; });
  ASSERT_NE(interface, entries.end());
  EXPECT_EQ(interface->className, "-");
  EXPECT_NE(interface->interfaceName, "-");
  EXPECT_TRUE(interface->lateTypes.empty());
}

TEST(VynRegistrationTableTest, NoModuleGivesNoEntries) {
  QorOMRuntime::LoadPendingModules();
  EXPECT_TRUE(VynRegistrationTable::Read(-1).empty());
  EXPECT_TRUE(VynRegistrationTable::Read(1 << 20).empty());
  EXPECT_TRUE(VynRegistrationTable::ModulesOfObjectHolding(nullptr).empty());
  // This program has no table of its own.
  EXPECT_TRUE(VynRegistrationTable::ModulesOfObjectHolding(reinterpret_cast<const void*>(&LocalFunction)).empty());
  EXPECT_EQ(LocalFunction(), 0);
}
