// The test kit builds its document through the core stand-in and drops it cleanly.
#include "VynTestKit.h"
#include "QorCoreTestSwitches.h"
#include "QorIVynCoreContainers.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorOMRecorder.h"
#include "VynModelerDefinitions.h"

namespace {

using Strings = std::vector<std::string>;

Strings Labels(const QorListValQorBaseUnknown_var& iList) {
  Strings labels;
  for (const QorBaseUnknown_var& o : iList) labels.push_back(QorOMRecorder::Label(o));
  return labels;
}

TEST_F(VynKitTest, TheDocumentHasItsStructureAndBuildingItRecordsNothing) {
  VynTestDocument doc;
  EXPECT_TRUE(QorOMRecorder::Events().empty());
  EXPECT_EQ(Labels(QorIVynCoreSheetsContainer_var(doc.layout)->ListSheetInstances()),
            (Strings{"SheetInstance.1", "SheetInstance.2"}));
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.sheet1)->ListViewInstances()),
            (Strings{"ViewInstance.1", "CaptureInstance.2"}));
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.sheet2)->ListViewInstances()), (Strings{"ViewInstance.2"}));
  EXPECT_EQ(Labels(QorIVynCoreViewsContainer_var(doc.annotationSet)->ListViewInstances()),
            (Strings{"CaptureInstance.1", "MBDViewInstance.1"}));
  QorListValQorBaseUnknown_var geometries;
  QorIVynPLMReference_var(doc.annotationSet)
      ->ListChildren(VynModelerDefinitions::VYNSupplementalGeometryInstance.GetCoreType(), geometries);
  EXPECT_EQ(Labels(geometries), (Strings{"CaptureInstance.1", "MBDViewInstance.1", "SupplementalGeometryInstance.1"}));

  struct Link {
    QorBaseUnknown* instance;
    QorBaseUnknown* reference;
    QorBaseUnknown* father;
  } links[] = {{doc.sheetInstance2, doc.sheet2, doc.layout},
               {doc.viewInstance1, doc.view1, doc.sheet1},
               {doc.captureOnSheet, doc.capture, doc.sheet1},
               {doc.mbdViewInstance, doc.mbdView, doc.annotationSet},
               {doc.supplementalGeometryInstance, doc.supplementalGeometry, doc.annotationSet}};
  for (const Link& l : links) {
    QorIVynPLMInstance_var instance(l.instance);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetReference().Get(), l.reference);
    EXPECT_EQ(instance->GetFather().Get(), l.father);
  }
  EXPECT_EQ(QorIVynCoreViewInstance_var(doc.viewInstance2)->GetScale(), 0.5);
  EXPECT_STREQ(QorOMRuntime::LateTypeOf(doc.mbdView), "PCCMemMBDView");
  EXPECT_TRUE(QorIVynCoreFeatContAccess_var(doc.supplementalGeometry)->GetFeatContainer());
}

TEST_F(VynKitTest, DroppingTheDocumentLeavesNothingAlive) {
  QorBaseUnknown_WR weakLayout, weakInstance;
  long before = QorOMRuntime::LiveObjects();
  {
    VynTestDocument doc;
    weakLayout = doc.layout;
    weakInstance = doc.supplementalGeometryInstance;
    EXPECT_GT(QorOMRuntime::LiveObjects(), before);
    EXPECT_EQ(QorPLMSession::Current(), &doc.Session());
  }
  EXPECT_TRUE(weakLayout.IsNull());
  EXPECT_TRUE(weakInstance.IsNull());
  EXPECT_EQ(QorOMRuntime::LiveObjects(), before);
}

TEST_F(VynKitTest, TheFixtureStartsWithEverySwitchOff) {
  EXPECT_FALSE(QorCoreTestSwitches::SetOrientation.IsSet());
  QorCoreTestSwitches::SetOrientation.FailAlways();  // reset again by the fixture's end
  VynTestDocument first, second;                     // documents nest: each its own session
  EXPECT_EQ(QorPLMSession::Current(), &second.Session());
  EXPECT_EQ(second.Session().CountOf("PCCMemVYNSheet"), 2);
}

}  // namespace
