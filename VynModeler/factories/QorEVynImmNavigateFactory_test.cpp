// The navigate factory of the modeler's navigate-factory types.
#include "factories/QorEVynImmNavigateFactory.h"

#include "QorIImmNavigateFactory.h"
#include "QorOMClassKit.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NavigateFactoryTest : public VynKitTest {};

// A bare platform component of a late type chosen by the test.
class NavigateComponent : public QorBaseUnknown {
  // One class can pose as each type in turn, because the late type is set on the object and not
  // fixed by the class.
  QOR_DECLARE_CLASS(NavigateComponent)
};
QOR_IMPLEMENT_CLASS(NavigateComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBaseUnknown_var MakeComponent(const char* iLateType) {
  QorBaseUnknown* raw = NavigateComponent::CreateItself();
  // Set before any interface is asked for, since the late type decides which extensions answer.
  QorOMRuntime::SetLateType(raw, iLateType);
  QorBaseUnknown_var component(raw);
  // Gives back the reference of creation once the handle has its own; released any earlier, the
  // component would be gone before the handle could hold it.
  raw->Release();
  return component;
}

}  // namespace

TEST_F(NavigateFactoryTest, TheNavigateFactoryAnswersOnEachOfItsThirteenTypes) {
  const char* const types[] = {
      "VYNLayout_NavigateFactory",       "VYNSheet_NavigateFactory",         "VYNTableTemplate_NavigateFactory",
      "VYNTextTemplate_NavigateFactory", "VYNLabelTemplate_NavigateFactory", "VYNDetailTemplate_NavigateFactory",
      "RYXSheet_NavigateFactory",        "VYNSheetInstance_NavigateFactory", "RYXSheetInstance_NavigateFactory",
      "VYNView_NavigateFactory",         "VYNViewInstance_NavigateFactory",  "VYNShapeRep_NavigateFactory",
      "VYNAnnotationSet_NavigateFactory"};
  for (const char* type : types) {
    QorBaseUnknown_var component = MakeComponent(type);
    QorIImmNavigateFactory_var factory(component);
    ASSERT_TRUE(factory) << type;
    QorBaseUnknown_var made;
    EXPECT_EQ(factory->CreateNavigateObject(component, made), E_NOTIMPL) << type;
    EXPECT_TRUE(!made);
    // A null object gets the same answer, as the factory does not look at it.
    EXPECT_EQ(factory->CreateNavigateObject(nullptr, made), E_NOTIMPL) << type;
    EXPECT_EQ(factory->IsNavigable(nullptr), 1) << type;
    EXPECT_STREQ(factory->IsA(), "QorEVynImmNavigateFactory");
  }
  // Ties the list above to the registration: a type registered without being added here changes
  // the count and fails the test.
  EXPECT_EQ(QorEVynImmNavigateFactory::MetaObject()->GetExtensionOf().size(), 13u);
  EXPECT_STREQ(QorEVynImmNavigateFactory::MetaObject()->GetLateType(), "VYNLayout_NavigateFactory");
  // The layout's own type is not its navigate-factory type and must find no factory.
  EXPECT_FALSE(QorIImmNavigateFactory_var(MakeComponent("PCCMemVYNLayout")));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}
