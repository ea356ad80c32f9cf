// The fixture's set-up of the background tests, and the child with a 3D display of its own that
// they add.
#include "visu3d/QorVynAssocPlaneBackgroundRepSupport_test.h"

#include "VynVisuDoubles.h"

bool g_flag4 = false;

void BackgroundRepTest::SetUp() {
  VynKitTest::SetUp();
  g_flag4 = false;
  doc = std::make_unique<VynTestDocument>();
  product = VynKit::NewProduct();
  VynKit::AddVisu(doubles, VynVisu::ThreeD, "BgRepChild");  // a child with a 3D display of its own
  // The view's filter access: flags 0 and 2 set (read negated), the fourth as the test sets it.
  filter = VynViewFilterAccess::New(accessHandle);
  filter->AnswerEveryObject([](int iIndex) { return iIndex == 4 ? g_flag4 : iIndex == 1; }, {4, 0, 0}, 9);
  // The views that the tests place show through that filter.
  for (QorBaseUnknown* view : {doc->view2.Get(), doc->capture.Get()})
    ASSERT_EQ(QorIWxnViewVisuFilter_var(view)->SetVisuFilter(accessHandle), S_OK);
}

void BackgroundRepTest::TearDown() {
  Close();
  filter = nullptr;
  accessHandle = nullptr;
  product = nullptr;
  doc.reset();
  doubles.Clear();
  VynKitTest::TearDown();
}
