#include "VynDoubles.h"
#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "interfaces/QorIVynBackgroundEditor.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewVisuBackground.h"
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "Qor3DRep.h"
#include "QorFrmEditor.h"
#include "QorI3DGeoVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorOMRecorder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings& Calls() {
  static Strings calls;
  return calls;
}
bool& EditorFails() {
  static bool fails = false;
  return fails;
}
/// Whether the background under test listens to its view's filter, as the editor sees it when told.
std::function<bool()>& Listening() {
  static std::function<bool()> listening;
  return listening;
}

/// The current editor of the session (a platform object).
class BgTestEditor : public QorIVynBackgroundEditor {
  QOR_DECLARE_CLASS(BgTestEditor)
 public:
  HRESULT ActivateBackground(QorPathElement* iPath) override { return Told("activate", iPath); }
  HRESULT DeactivateBackground(QorPathElement* iPath) override { return Told("deactivate", iPath); }
  HRESULT RefreshBackground(QorPathElement* iPath) override { return Told("refresh", iPath); }

 private:
  HRESULT Told(const char* iWhat, QorPathElement* iPath) {
    Calls().push_back(std::string("editor ") + iWhat + (iPath && iPath->GetSize() == 1 ? " path" : " no path") +
                      (Listening() && Listening()() ? ", listening" : ""));
    return EditorFails() ? E_FAIL : S_OK;
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(BgTestEditor, TypeOfClass_DataExtension, QorIVynBackgroundEditor, "BgTestEditor")

namespace {

/// A background over a placed instance of a view positioned on a product, the view showing through
/// a filter of the test.
class BackgroundTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    Calls().clear();
    EditorFails() = false;
    m_doubles.Add<QorIVynBackgroundEditor, BgTestEditor>("BgTestEditor");
    VynKit::PositionOnProduct(doc->view2, VynKit::NewProduct());
    context = VynKit::PlaceViewDegrees(doc->view2, doc->sheet2, 10, 20, 0, 2);
    filter = VynViewFilterAccess::New(filterHandle);
    ASSERT_EQ(QorIWxnViewVisuFilter_var(doc->view2)->SetVisuFilter(filterHandle), S_OK);
  }
  void TearDown() override {
    Listening() = nullptr;
    QorFrmEditor::SetCurrentEditor(QorBaseUnknown_var());
    // The context's background holds its context: the context lets it go.
    QorIVynViewAssocPlane3DBackgroundContextPriv_var(context)->DeactivateVisuBackground();
    context = filterHandle = nullptr;
    filter = nullptr;
    doc.reset();
    m_doubles.Clear();
    VynKitTest::TearDown();
  }
  /// The background of the context: the one its private context makes and connects.
  QorBaseUnknown_var ContextBackground() {
    return QorIVynViewAssocPlane3DBackgroundContextPriv_var(context)->GetVisuBackground(1);
  }
  /// A background over another context, held by a handle as its context holds it.
  static QorBaseUnknown_var NewBackground(QorBaseUnknown* iContext) {
    auto* background = new QorVynAssocPlaneBackground(QorIVynViewAssocPlane3DBackgroundContext_var(iContext));
    QorBaseUnknown_var held(background);
    background->Release();
    return held;
  }
  static QorVynAssocPlaneBackground* Of(const QorBaseUnknown_var& iBackground) {
    return static_cast<QorVynAssocPlaneBackground*>(iBackground.Get());
  }
  /// Whether the background listens to the filter of its view.
  bool ListensToTheFilter(const QorBaseUnknown_var& iBackground) const {
    const std::string label = QorOMRecorder::Label(iBackground);
    return std::find(filter->listeners.begin(), filter->listeners.end(), label) != filter->listeners.end();
  }
  /// A background whose representation is built: it is a mini-box provider of the context.
  QorBaseUnknown_var BuiltBackground() {
    QorBaseUnknown_var background = ContextBackground();
    Listening() = [this, label = QorOMRecorder::Label(background)] {
      return std::find(filter->listeners.begin(), filter->listeners.end(), label) != filter->listeners.end();
    };
    EXPECT_NE(QorI3DGeoVisu_var(background)->GiveRep(), nullptr);
    EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(context).Size(), 1);
    return background;
  }
  static void Unreference(const QorBaseUnknown_var& iBackground) { QorI3DGeoVisu_var(iBackground)->UnreferenceRep(); }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var context, filterHandle;
  VynViewFilterAccess* filter = nullptr;  // held by filterHandle
  VynKit::Doubles m_doubles;
};

TEST_F(BackgroundTest, ItFindsTheRootOccurrenceOfThePositioningProductAndAnswersItsInterfaces) {
  QorBaseUnknown_var background = ContextBackground();
  EXPECT_TRUE(Of(background)->GetRootOccurrence());
  EXPECT_TRUE(QorI3DGeoVisu_var(background));
  EXPECT_TRUE(QorIVynViewVisuBackground_var(background));
  EXPECT_TRUE(Of(background)->GetInstantiatedView());
  EXPECT_FALSE(Of(NewBackground(doc->view2))->GetInstantiatedView()) << "over the view itself";
  // Without a position reference the occurrence stays empty, logged.
  ClearTraces();
  QorBaseUnknown_var lost = NewBackground(doc->viewInstance1);
  EXPECT_FALSE(Of(lost)->GetRootOccurrence());
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
}

TEST_F(BackgroundTest, WithoutEditorActivationConnectsAndDeactivationWithdrawsTheMiniBoxProvider) {
  QorBaseUnknown_var background = BuiltBackground();
  QorIVynViewVisuBackground_var visu(background);
  ASSERT_TRUE(visu);
  EXPECT_EQ(visu->Activate(), S_OK);
  EXPECT_TRUE(ListensToTheFilter(background)) << "connected";
  EXPECT_EQ(visu->Deactivate(), S_OK);
  EXPECT_FALSE(ListensToTheFilter(background)) << "disconnected";
  EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(context).Size(), 0);
  Unreference(background);
}

TEST_F(BackgroundTest, TheCurrentEditorIsToldAndARefusalLeavesTheListenersAlone) {
  QorFrmEditor::SetCurrentEditor(doc->NewForeign("BgTestEditor"));
  QorBaseUnknown_var background = BuiltBackground();
  QorIVynViewVisuBackground_var visu(background);
  EXPECT_EQ(visu->Activate(), S_OK);
  EXPECT_TRUE(ListensToTheFilter(background));
  EXPECT_EQ(visu->Deactivate(), S_OK);
  // The editor is told before the listeners connect and after they disconnect.
  EXPECT_EQ(Calls(), (Strings{"editor activate path", "editor deactivate path"}));
  EXPECT_FALSE(ListensToTheFilter(background));
  EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(context).Size(), 0);
  Unreference(background);
  EXPECT_NE(QorI3DGeoVisu_var(background)->GiveRep(), nullptr);
  ASSERT_EQ(QorRyxFrameMiniBoxProviders::Of(context).Size(), 1) << "registered again by the next build";
  Calls().clear();
  EditorFails() = true;
  EXPECT_EQ(visu->Activate(), E_UNEXPECTED);
  EXPECT_FALSE(ListensToTheFilter(background)) << "a refused activation connects nothing";
  EXPECT_EQ(visu->Deactivate(), E_UNEXPECTED);
  // A refused deactivation keeps the mini-box provider registered.
  EXPECT_EQ(Calls(), (Strings{"editor activate path", "editor deactivate path"}));
  EXPECT_EQ(QorRyxFrameMiniBoxProviders::Of(context).Size(), 1);
  Unreference(background);
}

TEST_F(BackgroundTest, ShowAndHideFlipTheFlagAndTheRepresentationAndAnswerSFalseOnRepeats) {
  QorBaseUnknown_var background = ContextBackground();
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
