// The 2D side of a sheet and of a sheet instance in a 3D viewer. A sheet's 2D side is a 3D bag
// holding its 2D content carried into 3D, together with the 3D backgrounds of the views placed on
// it; the 2D content is moved down to the lowest depth of the bag. A sheet instance's 2D side is a
// 3D bag holding its sheet's 3D visualisation, built with the instance's layout as current context.
#pragma once

#include "visu2d/QorVynSheetVisuAdapt.h"

#include "QorMathFloat.h"

class Qor2DBagRep;
class Qor2DTo3DRep;
class Qor3DBagRep;

class ExportedByVynModeler QorEVynSheetVyn2DSideVisu : public QorVynSheetVisuAdapt {
  QOR_DECLARE_CLASS(QorEVynSheetVyn2DSideVisu)
 public:
  QorEVynSheetVyn2DSideVisu();
  ~QorEVynSheetVyn2DSideVisu() override;

  /// A new 3D bag with the sheet's 2D content and its views' backgrounds (the caller owns it); null
  /// when the 2D content or the bag cannot be made.
  QorRep* BuildRep() override;
  /// An added child joins the 2D content and its view's background the bag (no new depth); 1 when
  /// handled here, 0 when a step failed. Other notifications go to the platform's base.
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  /// The decoded path; without its sheets when the pick went through a capture instance.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;
  bool IsForPrint() override;
  QorBaseUnknown_var GetSheet() override;

  /// The 3D box of a representation as drawn; S_FALSE (points unchanged) when nothing is drawn.
  static HRESULT GetRepBoundingBox(QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax);

 private:
  /// Adds the background of the view instance's view (when it has one) to the bag and connects it
  /// to the sheet; S_FALSE when there is none, E_FAIL when it cannot be added, E_UNEXPECTED when
  /// the sheet has no model events.
  HRESULT AddViewBackground(const QorBaseUnknown_var& iViewInstance, Qor3DBagRep* iBag);

  Qor2DBagRep* m_2DRep = nullptr;  // the sheet's 2D content of the last build, lent
};

class ExportedByVynModeler QorEVynSheetInstanceVyn2DSideVisu : public QorVynSheetVisuAdapt {
  QOR_DECLARE_CLASS(QorEVynSheetInstanceVyn2DSideVisu)
 public:
  QorEVynSheetInstanceVyn2DSideVisu();
  ~QorEVynSheetInstanceVyn2DSideVisu() override;

  /// A new 3D bag with the sheet's 3D visualisation, built while the layout is the current
  /// context; the bag alone (with a check) when a step fails.
  QorRep* BuildRep() override;
  /// The decoded path, headed by the layout unless it starts with a layout, a layout view
  /// background or an occurrence.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;
  bool IsForPrint() override;
  /// The sheet of the instance.
  QorBaseUnknown_var GetSheet() override;
};
