// What the application's 3D viewer adds to the platform's visualisation: the sheets' and layouts'
// 2D sides shown in 3D. While a VynSheetsIn3D lives, QorZebVisuToolbox::Add3DVisuObject takes a
// component's QorIVyn2DSideVisu when it has no 3D geometry visualisation, so a sheet instance's 2D
// side shows its sheet's own.
//
//   VynKit::SheetsIn3D sides;
//   QorIVyn2DSideVisu_var(sheetInstance)->GiveRep();   // holds the sheet's 2D side
#pragma once

namespace VynKit {

class SheetsIn3D {
 public:
  SheetsIn3D();
  ~SheetsIn3D();
  SheetsIn3D(const SheetsIn3D&) = delete;
  SheetsIn3D& operator=(const SheetsIn3D&) = delete;
};

}  // namespace VynKit
