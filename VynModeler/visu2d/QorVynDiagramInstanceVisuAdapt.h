// Base of the 2D visualisation of instances placed on a sheet (view, diagram, capture, result-view
// and background-view instances): the instance's content placed by its core view instance, a frame
// around it with a margin, a drafting grid while its look is activated, and its 2D boxes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorBoundingBox.h"
#include "QorZebVisuAdapt.h"

class QorVynInstanceGrid;

class ExportedByVynModeler QorVynDiagramInstanceVisuAdapt : public QorZebVisuAdapt {
  QOR_DECLARE_CLASS(QorVynDiagramInstanceVisuAdapt)
 public:
  QorVynDiagramInstanceVisuAdapt();
  explicit QorVynDiagramInstanceVisuAdapt(const IID& iInterface);
  ~QorVynDiagramInstanceVisuAdapt() override;

  /// The platform build, then the frame (red while the look is activated, else blue) and the grid.
  QorRep* BuildRep() override;
  /// A matrix modification places the bag again and is sent on to the view's 3D background; a
  /// view-frame status modification resizes the frame; anything else goes to the base.
  int ModifyRep(const QorNotification& iNotification) override;
  /// The base's, then the grid goes.
  void UnreferenceRep() override;

  double GetFirstGridStep() const { return m_firstGridStep; }
  double GetSecondGridStep() const { return m_secondGridStep; }
  /// Only a step above 0.1 is kept; else "BOOL IS FALSE" and E_UNEXPECTED, the step unchanged.
  HRESULT SetFirstGridStep(double iStep);
  HRESULT SetSecondGridStep(double iStep);

  /// The box of the frame with its margins (new), or null.
  Qor2DBoundingBox* GetFrameBoundingBox();
  /// The box of the referenced capture's content (new), or null.
  Qor2DBoundingBox* GetCaptureBoundingBox();
  Qor2DBoundingBox* GetComplementBoundingBox() { return nullptr; }
  /// The union of the two above (new), or null.
  Qor2DBoundingBox* GetTotalBoundingBox();

  virtual bool HasGrid() { return true; }
  virtual bool IsFrameShown() { return true; }
  virtual bool IsGenericInstance() { return true; }
  virtual bool IsLookActivated() { return true; }
  /// The instance's reference, or null ("NULL handler").
  virtual QorBaseUnknown_var GetInstanceReference();
  virtual void ConnectBoxObserver() {}

  /// The grid shown, or null (lent; tests).
  const QorVynInstanceGrid* GetGrid() const { return m_grid; }

 protected:
  void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) override;
  bool HasPosition() override { return true; }
  double GetX() override;
  double GetY() override;
  double GetScale() override;
  /// The core angle brought into [0, 2π).
  double GetAngle() override;
  Qor2DBagRep* CreateMy2DBagRep() override;

  bool m_boxObserverConnected = false;

 private:
  friend class QorVynInstanceGrid;
  double m_firstGridStep = 10.0;
  double m_secondGridStep = 10.0;
  QorVynInstanceGrid* m_grid = nullptr;
  QorRep* m_built = nullptr;
};
