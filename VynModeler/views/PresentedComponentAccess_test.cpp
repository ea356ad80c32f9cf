// The component a view presents: a universal link kept in "RepresentedComponent" of the view's
// authoring feature, read back as a new descriptor of the same PLM object.
#include "views/QorEVynViewPresentedComponentAccess.h"

#include "QorCoreTestSwitches.h"
#include "QorFeatObject.h"
#include "QorFeatTestSwitches.h"
#include "QorISpecAttrAccess.h"
#include "QorIVynAuthView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "VynTestKit.h"
#include "interfaces/QorIVynPresentedComponentAccess.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class PresentedComponentTest : public VynSessionTest {
 protected:
  void SetUp() override {
    VynSessionTest::SetUp();
    m_view = VynKit::NewView();
    m_access = QorIVynPresentedComponentAccess_var(m_view);
    ASSERT_TRUE(m_access);
    m_product = Session().CreateReference("PCCMemTestProduct");
    m_other = Session().CreateReference("PCCMemTestProduct");
  }
  void TearDown() override {
    m_access = nullptr;
    m_view = m_product = m_other = nullptr;
    VynSessionTest::TearDown();
  }
  static PLMIOmbVirtualObjectDescriptor_var DescriptorOf(QorBaseUnknown* iObject) {
    QorListValQorBaseUnknown_var path;
    path.Append(iObject);
    return QorPLMVirtualObjectDescriptor::Create(path);
  }
  // The object the stored link designates, or null.
  QorBaseUnknown* Presented() {
    PLMIOmbVirtualObjectDescriptor_var descriptor = m_access->GetPresentedComponent();
    return descriptor ? descriptor->GetDescribedObject().Get() : nullptr;
  }
  QorBaseUnknown_var m_view, m_product, m_other;
  QorIVynPresentedComponentAccess_var m_access;
};

TEST_F(PresentedComponentTest, AViewPresentsNothingUntilALinkIsStored) {
  EXPECT_FALSE(m_access->GetPresentedComponent());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentedComponentTest, ASetComponentReadsBackAsANewDescriptorOfTheSameObject) {
  struct Case {
    const char* creationType;
  } cases[] = {
      {nullptr},          {"VYNCapture"},          {"MBDView"},        {"LocationPlanView"},  {"SequenceDiagram"},
      {"UseCaseDiagram"}, {"StateMachineDiagram"}, {"ContextDiagram"}, {"AllocationDiagram"}, {"ActivityDiagram"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.creationType ? c.creationType : "VYNView");
    QorBaseUnknown_var view = VynKit::NewView(c.creationType);
    QorIVynPresentedComponentAccess_var access(view);
    ASSERT_TRUE(access);
    PLMIOmbVirtualObjectDescriptor_var given = DescriptorOf(m_product);
    EXPECT_EQ(access->SetPresentedComponent(given), S_OK);
    PLMIOmbVirtualObjectDescriptor_var read = access->GetPresentedComponent();
    ASSERT_TRUE(read);
    EXPECT_NE(read.Get(), given.Get());
    EXPECT_EQ(read->GetDescribedObject().Get(), m_product.Get());
    // Kept on the authoring feature, in its link attribute.
    QorISpecAttrAccess_var attributes(QorCoreTestHooks::CoreViewFeatureOf(view));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->IsValuated(attributes->GetAttrKey("RepresentedComponent")), 1);
  }
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentedComponentTest, ANewLinkReplacesTheOldAndRemovingClearsIt) {
  ASSERT_EQ(m_access->SetPresentedComponent(DescriptorOf(m_product)), S_OK);
  ASSERT_EQ(m_access->SetPresentedComponent(DescriptorOf(m_other)), S_OK);
  EXPECT_EQ(Presented(), m_other.Get());
  EXPECT_EQ(m_access->RemovePresentedComponent(), S_OK);
  EXPECT_FALSE(m_access->GetPresentedComponent());
  EXPECT_EQ(m_access->RemovePresentedComponent(), S_OK);  // nothing stored: the reset still succeeds
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

TEST_F(PresentedComponentTest, TheLinkDoesNotKeepTheComponentLoaded) {
  ASSERT_EQ(m_access->SetPresentedComponent(DescriptorOf(m_product)), S_OK);
  QorBaseUnknown_WR watch(m_product);
  ASSERT_EQ(Session().Delete(m_product), S_OK);
  m_product = nullptr;
  EXPECT_TRUE(watch.IsNull());
  PLMIOmbVirtualObjectDescriptor_var read = m_access->GetPresentedComponent();
  ASSERT_TRUE(read);  // the link is still there, its object is not loaded
  EXPECT_FALSE(read->GetDescribedObject());
}

TEST_F(PresentedComponentTest, ABadArgumentIsRefusedAndTheStoredLinkKept) {
  ASSERT_EQ(m_access->SetPresentedComponent(DescriptorOf(m_product)), S_OK);
  struct Case {
    const char* what;
    QorBaseUnknown* argument;
    const char* line;
  } cases[] = {
      {"null", nullptr, VynKit::kNullHandler},
      {"no descriptor", m_other.Get(), VynKit::kNullHandler},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QorOMLog::Clear();
    EXPECT_EQ(m_access->SetPresentedComponent(c.argument), E_UNEXPECTED);
    EXPECT_EQ(VynKit::CheckLines(c.line), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_EQ(Presented(), m_product.Get());
  }
  // A descriptor of nothing loaded makes no link: a pointer check with an empty text.
  QorOMLog::Clear();
  EXPECT_EQ(m_access->SetPresentedComponent(QorPLMVirtualObjectDescriptor::Create(QorListValQorBaseUnknown_var())),
            E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullPointer), 1);
  EXPECT_EQ(Presented(), m_product.Get());
}

TEST_F(PresentedComponentTest, PlatformFailuresAreChecksAndChangeNothing) {
  ASSERT_EQ(m_access->SetPresentedComponent(DescriptorOf(m_product)), S_OK);
  struct Case {
    QorFailureSwitch& which;
    std::function<bool()> failed;
    const char* line;
  } cases[] = {
      {QorFeatTestSwitches::CreateUniversalLink,
       [&] { return m_access->SetPresentedComponent(DescriptorOf(m_other)) == E_UNEXPECTED; }, VynKit::kNullPointer},
      {QorFeatTestSwitches::SetExternalObject,
       [&] { return m_access->SetPresentedComponent(DescriptorOf(m_other)) == E_UNEXPECTED; }, VynKit::kBoolFalse},
      {QorFeatTestSwitches::UnsetExternalObject, [&] { return m_access->RemovePresentedComponent() == E_UNEXPECTED; },
       VynKit::kBoolFalse},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.which.Name());
    QorOMLog::Clear();
    c.which.FailNext();
    EXPECT_TRUE(c.failed());
    EXPECT_EQ(VynKit::CheckLines(c.line), 1);
    EXPECT_EQ(QorOMLog::Errors().size(), 1u);
    EXPECT_EQ(Presented(), m_product.Get());
  }
  // A descriptor that cannot be read back is no answer, without a check.
  QorOMLog::Clear();
  QorFeatTestSwitches::GetVODescriptor.FailNext();
  EXPECT_FALSE(m_access->GetPresentedComponent());
  EXPECT_TRUE(QorOMLog::Errors().empty());
}

// The three operations fail: null or E_UNEXPECTED, each with the number of "NULL handler" lines given.
void ExpectNoLinkAttribute(const QorIVynPresentedComponentAccess_var& iAccess, QorBaseUnknown* iDescriptor,
                           int iLinesPerCall) {
  QorOMLog::Clear();
  EXPECT_FALSE(iAccess->GetPresentedComponent());
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), iLinesPerCall);
  QorOMLog::Clear();
  EXPECT_EQ(iAccess->SetPresentedComponent(iDescriptor), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), iLinesPerCall);
  QorOMLog::Clear();
  EXPECT_EQ(iAccess->RemovePresentedComponent(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CheckLines(VynKit::kNullHandler), iLinesPerCall);
  EXPECT_EQ(QorOMLog::Errors().size(), static_cast<std::size_t>(iLinesPerCall));
}

TEST_F(PresentedComponentTest, WithoutItsAuthoringFeatureAViewCannotPresent) {
  PLMIOmbVirtualObjectDescriptor_var descriptor = DescriptorOf(m_product);
  {
    SCOPED_TRACE("no core view feature");  // the feature lookup and the operation both check
    ASSERT_EQ(QorCoreTestHooks::RemoveCoreViewFeature(m_view), S_OK);
    ExpectNoLinkAttribute(m_access, descriptor, 2);
  }
  {
    SCOPED_TRACE("no core view feature access");
    auto noAccess = VynKit::Refusal("PCCMemVYNView", IID_QorIVynCoreViewFeatAccess);
    ExpectNoLinkAttribute(QorIVynPresentedComponentAccess_var(VynKit::NewView()), descriptor, 2);
  }
  {
    SCOPED_TRACE("a core view feature that is no authored view");
    QorBaseUnknown_var view = VynKit::NewView();
    QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(view))->Withhold(IID_QorIVynAuthView);
    ExpectNoLinkAttribute(QorIVynPresentedComponentAccess_var(view), descriptor, 2);
  }
  {
    SCOPED_TRACE("an authoring feature without attribute access");
    QorBaseUnknown_var view = VynKit::NewView();
    QorFeatObject::Of(QorCoreTestHooks::CoreViewFeatureOf(view))->Withhold(IID_QorISpecAttrAccess);
    ExpectNoLinkAttribute(QorIVynPresentedComponentAccess_var(view), descriptor, 1);
  }
}

}  // namespace
