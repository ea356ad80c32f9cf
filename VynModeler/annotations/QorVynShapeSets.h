// The 2D shape sets and shape containers of sheets, sheet instances, views, view instances and their
// kinds: each walks from the object it extends to the core object that holds the shapes and calls the
// same operation there. A walk with a missing link answers E_UNEXPECTED after a check ("NULL handler");
// the members marked normalised answer E_UNEXPECTED (after a check) for a failure of the target and
// S_OK for any success, QorVynViewShapeSet the target's result unchanged.
#pragma once

#include "QorIVyn2DShapeSet.h"
#include "QorIVynShapeContainer.h"

/// Sheets: the shape set of the sheet's background view (normalised).
class QorVynSheetExtIVyn2DShapeSet : public QorIVyn2DShapeSet {
  QOR_DECLARE_CLASS(QorVynSheetExtIVyn2DShapeSet)
 public:
  HRESULT List2DShapes(QorListValQorBaseUnknown_var& ioShapes) override;
  HRESULT Remove2DShape(QorBaseUnknown* iShape) override;

 private:
  QorIVyn2DShapeSet_var Target();
};

/// Sheet instances: the shape set of the instance's sheet, that is, the sheet's extension (normalised).
class QorVynSheetInstanceExtIVyn2DShapeSet : public QorIVyn2DShapeSet {
  QOR_DECLARE_CLASS(QorVynSheetInstanceExtIVyn2DShapeSet)
 public:
  HRESULT List2DShapes(QorListValQorBaseUnknown_var& ioShapes) override;
  HRESULT Remove2DShape(QorBaseUnknown* iShape) override;

 private:
  QorIVyn2DShapeSet_var Target();
};

/// View and diagram instances: the shape set of the core view feature of the instance's view (normalised).
class QorVynViewInstanceExtIVyn2DShapeSet : public QorIVyn2DShapeSet {
  QOR_DECLARE_CLASS(QorVynViewInstanceExtIVyn2DShapeSet)
 public:
  HRESULT List2DShapes(QorListValQorBaseUnknown_var& ioShapes) override;
  HRESULT Remove2DShape(QorBaseUnknown* iShape) override;

 private:
  QorIVyn2DShapeSet_var Target();
};

/// Views, diagrams and MBD views: the shape set of the single authored view the object lists; a list
/// of another size answers E_UNEXPECTED after a failed check. The target's result comes back unchanged.
class QorVynViewShapeSet : public QorIVyn2DShapeSet {
  QOR_DECLARE_CLASS(QorVynViewShapeSet)
 public:
  HRESULT List2DShapes(QorListValQorBaseUnknown_var& ioShapes) override;
  HRESULT Remove2DShape(QorBaseUnknown* iShape) override;

 private:
  QorIVyn2DShapeSet_var Target();
};

/// View, diagram, location-plan and capture instances: the shape container of the instance's view,
/// that is, the view-side extension below (normalised).
class QorEVynViewInstanceShapeContainer : public QorIVynShapeContainer {
  QOR_DECLARE_CLASS(QorEVynViewInstanceShapeContainer)
 public:
  HRESULT ListShapes(QorListValQorBaseUnknown_var& ioShapes) override;
};

/// Views, diagrams, location plans and captures: the shape container of the object's core view
/// feature (normalised).
class QorEVynViewShapeContainer : public QorIVynShapeContainer {
  QOR_DECLARE_CLASS(QorEVynViewShapeContainer)
 public:
  HRESULT ListShapes(QorListValQorBaseUnknown_var& ioShapes) override;
};
