#include "VynBackgroundContextDouble.h"
#include "VynDoubles.h"
#include "VynInterfaceStubs.h"
#include "VynTestKit.h"

#include "interfaces/QorIVynBackgroundEditor.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "Qor3DRep.h"
#include "QorFrmEditor.h"
#include "QorI3DGeoVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIWxnFilterStrategy.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorZebPLMComponentsToolbox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings& Calls() {
  static Strings calls;
  return calls;
}
QorBaseUnknown_var& PositionReference() {
  static QorBaseUnknown_var reference;
  return reference;
}
bool& EditorFails() {
  static bool fails = false;
  return fails;
}

class BgTestPublicStub : public QorIVynViewAssocPlane3DBackgroundContext {
  VYN_STUB_OPERATIONS(QorIVynViewAssocPlane3DBackgroundContext)
};
class BgTestPublic : public BgTestPublicStub {
  QOR_DECLARE_CLASS(BgTestPublic)
};

class BgTestStrategyStub : public QorIWxnFilterStrategy {
  VYN_STUB_OPERATIONS(QorIWxnFilterStrategy)
};
class BgTestStrategy : public BgTestStrategyStub {
  QOR_DECLARE_CLASS(BgTestStrategy)
};

class BgTestController : public QorIRyxFrameMiniBoxController {
  QOR_DECLARE_CLASS(BgTestController)
 public:
  HRESULT AddMiniBoxProvider(const QorBaseUnknown_var&) override { return S_OK; }
  HRESULT RemoveMiniBoxProvider(const QorBaseUnknown_var& iProvider) override {
    Calls().push_back(iProvider ? "remove provider" : "remove nothing");
    return S_OK;
  }
};

class BgTestEditor : public QorIVynBackgroundEditor {
  QOR_DECLARE_CLASS(BgTestEditor)
 public:
  HRESULT ActivateBackground(QorPathElement* iPath) override { return Told("activate", iPath); }
  HRESULT DeactivateBackground(QorPathElement* iPath) override { return Told("deactivate", iPath); }
  HRESULT RefreshBackground(QorPathElement* iPath) override { return Told("refresh", iPath); }

 private:
  HRESULT Told(const char* iWhat, QorPathElement* iPath) {
    Calls().push_back(std::string("editor ") + iWhat + (iPath && iPath->GetSize() == 1 ? " path" : " no path"));
    return EditorFails() ? E_FAIL : S_OK;
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(BgTestPublic, TypeOfClass_DataExtension, QorIVynViewAssocPlane3DBackgroundContext, "BgTestContext")
QOR_IMPLEMENT_CLASS(BgTestStrategy, TypeOfClass_DataExtension, QorIWxnFilterStrategy, "BgTestContext")
QOR_IMPLEMENT_CLASS(BgTestController, TypeOfClass_DataExtension, QorIRyxFrameMiniBoxController, "BgTestContext")
QOR_IMPLEMENT_CLASS(BgTestEditor, TypeOfClass_DataExtension, QorIVynBackgroundEditor, "BgTestEditor")

namespace {

class BackgroundTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    session = std::make_unique<VynTestSession>();
    Calls().clear();
    EditorFails() = false;
    m_doubles.Add<QorIVynViewAssocPlane3DBackgroundContext, BgTestPublic>("BgTestContext");
    // The private context tells of its connections and gives the position reference's identifier.
    m_context.emplace(std::initializer_list<const char*>{"BgTestContext"});
    m_context->script.call = [](const char* iCall, QorBaseUnknown*) -> HRESULT {
      const std::string call(iCall);
      if (call != "connect" && call != "disconnect") return E_NOTIMPL;
      Calls().push_back(call);
      return S_OK;
    };
    m_context->script.positionReference = [](QorBaseUnknown*, QorIAdpPLMIdentificator_var& oId) -> HRESULT {
      if (!PositionReference()) return E_FAIL;
      oId = QorZebPLMComponentsToolbox::GetAdpId(PositionReference());
      return S_OK;
    };
    m_doubles.Add<QorIWxnFilterStrategy, BgTestStrategy>("BgTestContext");
    m_doubles.Add<QorIRyxFrameMiniBoxController, BgTestController>("BgTestContext");
    m_doubles.Add<QorIVynBackgroundEditor, BgTestEditor>("BgTestEditor");
    PositionReference() = session->Session().CreateReference("PCCMemNMVReference");
    context = session->NewForeign("BgTestContext");
  }
  void TearDown() override {
    QorFrmEditor::SetCurrentEditor(QorBaseUnknown_var());
    context = nullptr;
    PositionReference() = nullptr;
    session.reset();
    m_doubles.Clear();
    m_context.reset();
    VynKitTest::TearDown();
  }
  /// A background over the test context, held by a handle as its context holds it.
  QorBaseUnknown_var NewBackground() {
    auto* background = new QorVynAssocPlaneBackground(QorIVynViewAssocPlane3DBackgroundContext_var(context));
    QorBaseUnknown_var held(background);
    background->Release();
    return held;
  }
  static QorVynAssocPlaneBackground* Of(const QorBaseUnknown_var& iBackground) {
    return static_cast<QorVynAssocPlaneBackground*>(iBackground.Get());
  }

  std::unique_ptr<VynTestSession> session;
  QorBaseUnknown_var context;
  VynKit::Doubles m_doubles;
  std::optional<VynScriptedBackgroundContext> m_context;
};

TEST_F(BackgroundTest, ItFindsTheRootOccurrenceOfThePositioningProductAndAnswersItsInterfaces) {
  QorBaseUnknown_var background = NewBackground();
  EXPECT_TRUE(Of(background)->GetRootOccurrence());
  EXPECT_TRUE(QorI3DGeoVisu_var(background));
  EXPECT_TRUE(QorIVynViewVisuBackground_var(background));
  EXPECT_FALSE(Of(background)->GetInstantiatedView());
  // Without a position reference the occurrence stays empty, logged.
  PositionReference() = nullptr;
  QorBaseUnknown_var lost = NewBackground();
  EXPECT_FALSE(Of(lost)->GetRootOccurrence());
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(BackgroundTest, WithoutEditorActivationConnectsAndDeactivationWithdrawsTheMiniBoxProvider) {
  QorBaseUnknown_var background = NewBackground();
  QorIVynViewVisuBackground_var visu(background);
  ASSERT_TRUE(visu);
  EXPECT_EQ(visu->Activate(), S_OK);
  EXPECT_EQ(visu->Deactivate(), S_OK);
  EXPECT_EQ(Calls(), (Strings{"connect", "disconnect", "remove provider"}));
}

TEST_F(BackgroundTest, TheCurrentEditorIsToldAndARefusalLeavesTheListenersAlone) {
  QorFrmEditor::SetCurrentEditor(session->NewForeign("BgTestEditor"));
  QorBaseUnknown_var background = NewBackground();
  QorIVynViewVisuBackground_var visu(background);
  EXPECT_EQ(visu->Activate(), S_OK);
  EXPECT_EQ(visu->Deactivate(), S_OK);
  EXPECT_EQ(Calls(),
            (Strings{"editor activate path", "connect", "disconnect", "editor deactivate path", "remove provider"}));
  Calls().clear();
  EditorFails() = true;
  EXPECT_EQ(visu->Activate(), E_UNEXPECTED);
  EXPECT_EQ(visu->Deactivate(), E_UNEXPECTED);
  // A refused deactivation keeps the mini-box provider registered.
  EXPECT_EQ(Calls(), (Strings{"editor activate path", "disconnect", "editor deactivate path"}));
}

TEST_F(BackgroundTest, ShowAndHideFlipTheFlagAndTheRepresentationAndAnswerSFalseOnRepeats) {
  QorBaseUnknown_var background = NewBackground();
  QorIVynViewVisuBackground_var visu(background);
  // Before any representation: only the flag.
  EXPECT_EQ(visu->Hide(), S_OK);
  EXPECT_FALSE(Of(background)->IsShown());
  EXPECT_EQ(visu->Hide(), S_FALSE);
  EXPECT_EQ(visu->Show(), S_OK);
  EXPECT_EQ(visu->Show(), S_FALSE);
  Qor3DBagRep* rep = Qor3DBagRep::CreateRep();
  ASSERT_EQ(Of(background)->SetVisuRep(rep), S_OK);
  rep->Release();
  EXPECT_EQ(visu->Hide(), S_OK);
  EXPECT_FALSE(rep->IsShown());
  EXPECT_EQ(visu->Show(), S_OK);
  EXPECT_TRUE(rep->IsShown());
  Of(background)->UnreferenceRep();
}

}  // namespace
