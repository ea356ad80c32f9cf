// The fixture's set-up of the background tests, and the child with a 3D display of its own that
// they add.
#include "visu3d/QorVynAssocPlaneBackgroundRepSupport_test.h"

#include "Qor3DRep.h"
#include "QorExtIVisu.h"

bool g_flag4 = false;

namespace {

/// A child with a 3D display of its own.
class BgRepChildVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(BgRepChildVisu)
 public:
  QorRep* BuildRep() override { return Qor3DPolylineRep::CreateRep({QorMathPoint()}, false); }
};

}  // namespace

QOR_IMPLEMENT_CLASS(BgRepChildVisu, TypeOfClass_DataExtension, QorExtIVisu, "BgRepChild")
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, BgRepChildVisu, TypeOfClass_LinkedTie)

void BackgroundRepTest::SetUp() {
  VynKitTest::SetUp();
  g_flag4 = false;
  doc = std::make_unique<VynTestDocument>();
  product = VynKit::NewProduct();
  doubles.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuBgRepChildVisu>("BgRepChild");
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
