// The two-valued converters and the navigate factory of the modeler's navigate-factory types.
#include "factories/QorVynModelerServices.h"
#include "factories/QorEVynImmNavigateFactory.h"

#include "QorIImmNavigateFactory.h"
#include "QorOMClassKit.h"
#include "QorOMSystem.h"
#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ModelerServicesTest : public VynKitTest {};

// Counts the lines with an empty first text and "Illegal arg" as the second, the form in which a
// converter reports a refused value.
int IllegalArgLines() { return VynKit::CountCheckLines("", "Illegal arg"); }

// A bare platform component of a late type chosen by the test.
class NavigateComponent : public QorBaseUnknown {
  QOR_DECLARE_CLASS(NavigateComponent)
};
QOR_IMPLEMENT_CLASS(NavigateComponent, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorBaseUnknown_var MakeComponent(const char* iLateType) {
  QorBaseUnknown* raw = NavigateComponent::CreateItself();
  // The navigate factory is found through the late type, so it must be set before a test converts
  // the component to that interface.
  QorOMRuntime::SetLateType(raw, iLateType);
  QorBaseUnknown_var component(raw);
  // Drops the count from the creation and leaves the handle as the owner.
  raw->Release();
  return component;
}

}  // namespace

TEST_F(ModelerServicesTest, EveryConverterKeepsZeroAndOneAndRefusesAnythingElseAsZero) {
  using Converter = int (*)(int);
  const Converter converters[] = {
      &QorVynModelerServices::ConvertSheetOrientation, &QorVynModelerServices::ConvertSheetFrameValue,
      &QorVynModelerServices::ConvertViewFrameValue,   &QorVynModelerServices::ConvertSheetFormatValue,
      &QorVynModelerServices::ConvertCoreSheetValue,   &QorVynModelerServices::ConvertCoreViewValue};
  struct Case {
    int value, converted, illegal;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {-1, 0, 1}, {1000, 0, 1}};
  // Six converters times five values: they share one table because they must behave alike. For
  // example, 1 gives 1 without a line, while 2 and -1 give 0 with one line.
  for (Converter convert : converters) {
    for (const Case& c : cases) {
      QorOMLog::Clear();
      EXPECT_EQ(convert(c.value), c.converted) << c.value;
      EXPECT_EQ(IllegalArgLines(), c.illegal) << c.value;
      // The total number of errors equals the number of "Illegal arg" lines, so a converter may
      // log nothing else.
      EXPECT_EQ(static_cast<int>(QorOMLog::Errors().size()), c.illegal) << c.value;
    }
  }
}

TEST_F(ModelerServicesTest, TheNavigateFactoryAnswersOnEachOfItsThirteenTypes) {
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
    // A null component gets the same E_NOTIMPL as a real one, without a line in the log.
    EXPECT_EQ(factory->CreateNavigateObject(nullptr, made), E_NOTIMPL) << type;
    EXPECT_EQ(factory->IsNavigable(nullptr), 1) << type;
    EXPECT_STREQ(factory->IsA(), "QorEVynImmNavigateFactory");
  }
  // Ties the array above to the declared types: a fourteenth type declared on the extension fails
  // here until the list is extended.
  EXPECT_EQ(QorEVynImmNavigateFactory::MetaObject()->GetExtensionOf().size(), 13u);
  EXPECT_STREQ(QorEVynImmNavigateFactory::MetaObject()->GetLateType(), "VYNLayout_NavigateFactory");
  // The late type of a layout itself is not among the thirteen, so the conversion must give an
  // empty handle.
  EXPECT_FALSE(QorIImmNavigateFactory_var(MakeComponent("PCCMemVYNLayout")));
  EXPECT_TRUE(QorOMLog::Errors().empty());
}
