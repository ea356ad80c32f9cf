// The first half of the modeler's typical road, through the entry points only.
#include "QorVynFactoriesSupport_test.h"

#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorVynFactories.h"

// Prints and asserts nothing. The references come first because each instance needs both its
// reference and its parent: the sheet goes under the layout, the view and the capture under the
// sheet, the MBD view under the annotation set.
TEST_F(FactoriesTest, ExploreRoad) {
  StandInViewNeighbours();
  QorBaseUnknown_var layout = NewLayout();
  QorBaseUnknown_var sheet = NewSheet();
  QorBaseUnknown_var view = NewView();
  QorBaseUnknown_var capture = NewView("VYNCapture");
  QorBaseUnknown_var mbd = NewView("MBDView");
  QorBaseUnknown_var as = NewAnnotationSet();
  QorBaseUnknown_var si = NewSheetInstance(sheet, layout);
  QorBaseUnknown_var vi = NewViewInstance(view, sheet);
  QorBaseUnknown_var ci = NewViewInstance(capture, sheet);
  QorBaseUnknown_var mi = NewViewInstance(mbd, as);
  // Labels come out in build order, references before instances.
  for (auto* o : {&layout, &sheet, &view, &capture, &mbd, &as, &si, &vi, &ci, &mi})
    std::cout << QorOMRecorder::Label(*o) << "\n";
  for (auto& l : QorOMLog::Errors()) std::cout << "CHECK " << l;
  for (auto& e : FactoryEvents()) std::cout << "EVENT " << e << "\n";
}
