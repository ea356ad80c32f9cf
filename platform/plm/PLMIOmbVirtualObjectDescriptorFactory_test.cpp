// Instantiation of platform components by name, and the descriptor factory reached that way.
#include "PLMIOmbVirtualObjectDescriptorFactory.h"
#include "QorInstantiateComponent.h"
#include "QorPLMVirtualObjectDescriptor.h"

#include <gtest/gtest.h>

namespace {

class DescriptorFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QorFailureSwitch::ResetEverySwitch();
    m_live = QorOMRuntime::LiveObjects();
  }
  void TearDown() override {
    QorFailureSwitch::ResetEverySwitch();
    EXPECT_EQ(QorOMRuntime::LiveObjects(), m_live) << "objects leaked";
  }
  /// The factory component as the platform hands it out; null when it does not.
  static PLMIOmbVirtualObjectDescriptorFactory_var Factory(HRESULT& oResult) {
    void* answer = reinterpret_cast<void*>(0x1);
    oResult = QorInstantiateComponent(kPLMOmbVirtualObjectDescriptorFactory, IID_PLMIOmbVirtualObjectDescriptorFactory,
                                      &answer);
    auto* object = static_cast<QorBaseUnknown*>(answer);
    PLMIOmbVirtualObjectDescriptorFactory_var factory(object);
    if (object) object->Release();
    return factory;
  }
  long m_live = 0;
};

}  // namespace

TEST_F(DescriptorFactoryTest, TheNamedComponentGivesEmptyDescriptorsOneFactoryPerInstantiation) {
  HRESULT hr = E_FAIL;
  PLMIOmbVirtualObjectDescriptorFactory_var first = Factory(hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_TRUE(first);
  PLMIOmbVirtualObjectDescriptorFactory_var second = Factory(hr);
  ASSERT_TRUE(second);
  EXPECT_FALSE(first->IsEqual(second));

  PLMIOmbVirtualObjectDescriptor_var descriptor;
  ASSERT_EQ(first->CreateDescriptor(descriptor), S_OK);
  ASSERT_TRUE(descriptor);
  QorPLMVirtualObjectDescriptor* made = QorPLMVirtualObjectDescriptor::Of(descriptor);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->CountDesignated(), 0);
  QorBaseUnknown_var nothing;
  EXPECT_EQ(descriptor->GetPLMObject(nothing), E_FAIL);
  PLMIOmbVirtualObjectDescriptor_var other;
  ASSERT_EQ(first->CreateDescriptor(other), S_OK);
  EXPECT_FALSE(descriptor->IsEqual(other));
}

TEST_F(DescriptorFactoryTest, InstantiationRefusesUnknownNamesMissingInterfacesAndBadArguments) {
  struct Case {
    const char* name;
    const IID* iid;
    bool withOutput;
    HRESULT expected;
  };
  const Case cases[] = {
      {"NoSuchPlatformComponent", &IID_PLMIOmbVirtualObjectDescriptorFactory, true, E_FAIL},
      {kPLMOmbVirtualObjectDescriptorFactory, &IID_PLMIOmbVirtualObjectDescriptor, true, E_NOINTERFACE},
      {nullptr, &IID_PLMIOmbVirtualObjectDescriptorFactory, true, E_INVALIDARG},
      {kPLMOmbVirtualObjectDescriptorFactory, &IID_PLMIOmbVirtualObjectDescriptorFactory, false, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    void* answer = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(QorInstantiateComponent(c.name, *c.iid, c.withOutput ? &answer : nullptr), c.expected);
    if (c.withOutput) EXPECT_EQ(answer, nullptr);
  }
}

TEST_F(DescriptorFactoryTest, TheSwitchesMakeInstantiationAndCreationFail) {
  QorInstantiateComponentSwitches::Instantiate.FailNext();
  HRESULT hr = S_OK;
  EXPECT_FALSE(Factory(hr));
  EXPECT_EQ(hr, E_FAIL);
  PLMIOmbVirtualObjectDescriptorFactory_var factory = Factory(hr);
  ASSERT_TRUE(factory);

  QorPLMVirtualObjectDescriptorFactory::CreateDescriptorSwitch.FailNext();
  PLMIOmbVirtualObjectDescriptor_var descriptor = QorPLMVirtualObjectDescriptor::Create(QorListValQorBaseUnknown_var());
  EXPECT_EQ(factory->CreateDescriptor(descriptor), E_FAIL);
  EXPECT_FALSE(descriptor);
  EXPECT_EQ(factory->CreateDescriptor(descriptor), S_OK);
  EXPECT_TRUE(descriptor);
}
