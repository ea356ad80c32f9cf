// Connections made again, by a second wiring or a second build, add no listener: a change still
// reaches each listener once.
#include "QorI2DGeoVisu.h"
#include "QorIModelEvents.h"
#include "QorModify.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorRep.h"
#include "QorZebModelEventsAutoConnectAdapt.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ConnectOnceTest : public VynKitTest {};

/// How many listeners the object's channel holds.
int ListenerCount(QorBaseUnknown* iObject) {
  QorIModelEvents_var channel(iObject);
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iObject))
    if (auto* events = dynamic_cast<QorZebModelEventsAutoConnectAdapt*>(extension)) return events->Connections().Size();
  return -1;
}

TEST_F(ConnectOnceTest, ASecondConnectionOrBuildAddsNoListener) {
  VynTestDocument doc;
  // The sheet's listeners after its channel is wired and its 2D representation built once.
  QorI2DGeoVisu_var visu(doc.sheet1);
  ASSERT_TRUE(visu);
  ASSERT_NE(visu->GiveRep(), nullptr);
  const int listeners = ListenerCount(doc.sheet1);
  ASSERT_GE(listeners, 0);

  // A second build, and connecting an existing listener again, change nothing.
  visu->UnreferenceRep();
  ASSERT_NE(visu->GiveRep(), nullptr);
  EXPECT_EQ(ListenerCount(doc.sheet1), listeners);
  QorIModelEvents_var listener(doc.sheetInstance1);
  ASSERT_TRUE(listener);
  listener->ConnectTo(QorIModelEvents_var(doc.sheet1));
  const int connected = ListenerCount(doc.sheet1);
  listener->ConnectTo(QorIModelEvents_var(doc.sheet1));
  EXPECT_EQ(ListenerCount(doc.sheet1), connected);
  EXPECT_LE(connected, listeners + 1);

  // A change of the sheet reaches the listener once.
  QorOMRecorder::Clear();
  QorModify modification(doc.sheet1);
  QorIModelEvents_var(doc.sheet1)->Dispatch(modification);
  const std::vector<std::string> events = QorOMRecorder::Texts("modelevent");
  const std::string received =
      "Receive(" + QorOMRecorder::Label(doc.sheetInstance1) + ", QorModify, " + QorOMRecorder::Label(doc.sheet1) + ")";
  EXPECT_EQ(std::count(events.begin(), events.end(), received), 1) << received;
  visu->UnreferenceRep();
}

}  // namespace
