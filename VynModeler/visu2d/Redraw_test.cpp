// The redraw tree of the modeler's objects and the redraw channel of references.
#include "QorIRedrawEvent.h"
#include "QorIVynPLMReference.h"
#include "QorIZebRedrawNode.h"
#include "QorOMRecorder.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {

// Shared helpers that turn nodes, children and recorded redraws into label lists, so that each
// test compares content and order in one expectation.
class RedrawTest : public VynKitTest {
 protected:
  // The order of the list is kept, so a comparison of labels also checks the order in which
  // children were appended.
  static Strings Labels(const QorListValQorBaseUnknown_var& iList) {
    Strings labels;
    for (const QorBaseUnknown_var& item : iList) labels.push_back(QorOMRecorder::Label(item));
    return labels;
  }
  /// The node's children as labels, and its answer.
  static std::pair<HRESULT, Strings> ChildrenOf(QorBaseUnknown* iObject) {
    // An object without the node interface answers E_NOINTERFACE, which keeps it apart from a
    // leaf, whose answer is S_OK with an empty list.
    QorIZebRedrawNode_var node(iObject);
    if (!node) return {E_NOINTERFACE, {}};
    QorListValQorBaseUnknown_var children;
    HRESULT hr = node->GetChildren(children);
    return {hr, Labels(children)};
  }
  // Returns the redraws recorded since the traces were last cleared, in call order; clear them
  // first when only the next call matters.
  static Strings Redraws() { return QorOMRecorder::Texts("redraw"); }
};

// Checks one level of the tree per object: the layout gives sheet instances, those give view
// instances, and a view instance gives nothing.
TEST_F(RedrawTest, TheTreeRunsFromTheLayoutToTheViewInstances) {
  VynTestDocument doc;
  struct Case {
    const char* name;
    QorBaseUnknown* object;
    Strings children;
  };
  // The sheet and its instance expect the same two children, so a walk may enter at either one and
  // reach the same view instances.
  for (const Case& c : {
           Case{"layout", doc.layout, {"SheetInstance.1", "SheetInstance.2"}},
           Case{"sheet", doc.sheet1, {"ViewInstance.1", "CaptureInstance.2"}},
           Case{"sheet instance", doc.sheetInstance1, {"ViewInstance.1", "CaptureInstance.2"}},
           Case{"view", doc.view1, {}},
           Case{"view instance", doc.viewInstance1, {}},
           Case{"supplemental geometry", doc.supplementalGeometry, {}},
       }) {
    SCOPED_TRACE(c.name);
    auto [hr, children] = ChildrenOf(c.object);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(children, c.children);
  }
  // Children are appended: the list is never cleared.
  QorListValQorBaseUnknown_var list;
  // One entry is put in beforehand: with View.1 in the list, the layout's two sheet instances must
  // come out as entries two and three.
  list.Append(doc.view1);
  QorIZebRedrawNode_var(doc.layout)->GetChildren(list);
  EXPECT_EQ(Labels(list), (Strings{"View.1", "SheetInstance.1", "SheetInstance.2"}));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// Fixes the order of a capture's children: the supplemental geometry instance comes first, then
// the view instances in the order of the views container.
TEST_F(RedrawTest, ACaptureListsItsGeometriesThenItsViewInstances) {
  VynTestDocument doc;
  QorBaseUnknown_var onCapture = VynKit::NewSupplementalGeometryInstance(doc.supplementalGeometry, doc.capture);
  auto [hr, children] = ChildrenOf(doc.capture);
  EXPECT_EQ(hr, S_OK);
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.front(), QorOMRecorder::Label(onCapture));
  QorListValQorBaseUnknown_var views = QorIVynViewsContainer_var(doc.capture)->GetViewInstances();
  // Skipping the first label is valid only because the assertion above has ruled out an empty
  // list.
  EXPECT_EQ(Strings(children.begin() + 1, children.end()), Labels(views));
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// A capture treats a missing container as an error and logs it, while a capture instance without
// views container still succeeds silently; in both, what was appended before stays in the list.
TEST_F(RedrawTest, MissingContainersEndTheListWithWhatWasAppended) {
  struct Case {
    const char* name;
    bool captureInstance;
    bool geometries;
    HRESULT result;
    Strings children;
    int lines;
  };
  // A fresh document is made in each pass, which is why the geometry instance has the same label,
  // ending in 2, in the first and third cases.
  for (const Case& c : {
           Case{"capture without views container", false, true, E_UNEXPECTED, {"SupplementalGeometryInstance.2"}, 1},
           Case{"capture without geometries container", false, false, E_UNEXPECTED, {}, 1},
           Case{"instance without views container", true, true, S_OK, {"SupplementalGeometryInstance.2"}, 0},
       }) {
    SCOPED_TRACE(c.name);
    VynTestDocument doc;
    QorBaseUnknown_var onCapture = VynKit::NewSupplementalGeometryInstance(doc.supplementalGeometry, doc.capture);
    const char* type = c.captureInstance ? "PCCMemVYNCaptureInstance" : "PCCMemVYNCapture";
    VynKit::Doubles doubles;
    // The second case refuses both containers yet expects one check line, which shows that the
    // listing stops at the geometries and never asks for the views.
    if (!c.geometries) doubles.Refuse(type, IID_QorIVynSupplementalGeometriesContainer);
    doubles.Refuse(type, IID_QorIVynViewsContainer);
    // Cleared after the setup, so the lines counted below come from the listing alone.
    ClearTraces();
    auto [hr, children] = ChildrenOf(c.captureInstance ? doc.captureOnSheet.Get() : doc.capture.Get());
    EXPECT_EQ(hr, c.result);
    EXPECT_EQ(children, c.children);
    EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), c.lines);
  }
}

// A template that has no library is a valid leaf: S_OK, no children and no check line.
TEST_F(RedrawTest, ATemplateListsItsLibraryOnly) {
  VynTestSession session;
  QorBaseUnknown_var textTemplate = session.NewForeign("PCCMemVYNTextTemplate");
  auto [hr, children] = ChildrenOf(textTemplate);
  EXPECT_EQ(hr, S_OK);
  EXPECT_TRUE(children.empty()) << "no library";
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// A redraw on a reference is recorded for the reference itself first and then for its instances,
// in the order ListInstances gives them.
TEST_F(RedrawTest, ARedrawOfAReferenceReachesEveryInstanceWithAChannel) {
  VynTestDocument doc;
  QorListValQorBaseUnknown_var instances;
  QorIVynPLMReference_var(doc.capture)->ListInstances(instances);
  // The count is fixed here because later numbers rest on it: one reference plus two instances
  // make the three redraws expected further down.
  ASSERT_EQ(instances.Size(), 2);
  Strings expected{"Redraw(Capture.1)"};
  for (const QorBaseUnknown_var& instance : instances)
    expected.push_back("Redraw(" + QorOMRecorder::Label(instance) + ")");

  QorIRedrawEvent_var channel(doc.capture);
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->Redraw(), S_OK);
  EXPECT_EQ(Redraws(), expected);

  ClearTraces();
  EXPECT_EQ(channel->RedrawNodeVisu(), S_OK);
  ASSERT_EQ(Redraws().size(), 3u);
  EXPECT_EQ(Redraws()[0], "RedrawNodeVisu(Capture.1)");

  // Instances without channel are passed over, without a check.
  ClearTraces();
  // Kept in a named local so that the refusal lives through the calls below; a discarded temporary
  // would end before the redraw.
  auto noChannel = VynKit::Refusal("PCCMemVYNSheetInstance", IID_QorIRedrawEvent);
  EXPECT_EQ(QorIRedrawEvent_var(doc.sheet1)->Redraw(), S_OK);
  EXPECT_EQ(Redraws(), Strings{"Redraw(Sheet.1)"});
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

// The walk redraws the parent before its children: SheetInstance.1, then its two view instances,
// and nothing below them.
TEST_F(RedrawTest, RedrawingFromASheetInstanceStopsAtItsViewInstances) {
  VynTestDocument doc;
  ClearTraces();
  EXPECT_EQ(QorIZebRedrawNode_var(doc.sheetInstance1)->RedrawFromCurrentToLeaf(), S_OK);
  EXPECT_EQ(Redraws(), (Strings{"Redraw(SheetInstance.1)", "Redraw(ViewInstance.1)", "Redraw(CaptureInstance.2)"}));

  // A node whose object has no channel says so.
  ClearTraces();
  // Asking a node directly needs a channel on its own object, so this fails and logs one line,
  // unlike the instances passed over silently during a reference's redraw.
  EXPECT_EQ(QorIZebRedrawNode_var(doc.layout)->Redraw(), E_UNEXPECTED);
  EXPECT_EQ(VynKit::CountCheckLines("ON POINTER ", "NULL handler"), 1);
}

}  // namespace
