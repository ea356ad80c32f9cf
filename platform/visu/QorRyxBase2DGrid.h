// The drafting grid of the platform: spacing, subdivisions, origin and axes come from the hooks of
// the deriving class, read at every RefreshVisu.
#pragma once

#include "QorMathPoint2D.h"
#include "QorMathVector2D.h"
#include "QorOMTypes.h"

#include <vector>

using QorMathDirection2D = QorMathVector2D;

class QOR_OM_EXPORT QorRyxBase2DGrid {
 public:
  QorRyxBase2DGrid();
  virtual ~QorRyxBase2DGrid();
  QorRyxBase2DGrid(const QorRyxBase2DGrid&) = delete;
  QorRyxBase2DGrid& operator=(const QorRyxBase2DGrid&) = delete;

  virtual double GetFirstSpacing() = 0;
  virtual int GetFirstSubdivisionCount() = 0;
  virtual double GetSecondSpacing() = 0;
  virtual int GetSecondSubdivisionCount() = 0;
  /// The colour index of the grid lines (a pale grey).
  virtual int GetAttribute() { return 250; }
  virtual int GetPriority() { return 0; }
  virtual QorMathPoint2D GetGridOrigin() = 0;
  virtual QorMathDirection2D GetFirstDirection() = 0;
  virtual QorMathDirection2D GetSecondDirection() = 0;
  virtual int GetGridSpare() = 0;

  /// 1 shows the grid, 0 hides it.
  void SetShowMode(int iMode) { m_shown = iMode == 1; }
  bool IsShown() const { return m_shown; }
  /// Reads the hooks again into the values below.
  void RefreshVisu();
  /// Stops showing (the object stays until Release).
  void Destroy() { m_shown = false; }
  void Release() { delete this; }

  /// The values last read by RefreshVisu.
  double GetShownFirstSpacing() const { return m_firstSpacing; }
  int GetShownFirstSubdivisions() const { return m_firstSubdivisions; }
  double GetShownSecondSpacing() const { return m_secondSpacing; }
  int GetShownSecondSubdivisions() const { return m_secondSubdivisions; }
  QorMathPoint2D GetShownOrigin() const { return m_origin; }
  QorMathDirection2D GetShownFirstDirection() const { return m_first; }
  QorMathDirection2D GetShownSecondDirection() const { return m_second; }
  int GetRefreshCount() const { return m_refreshes; }

  /// The grids alive, oldest first (lent; tests).
  static std::vector<QorRyxBase2DGrid*> LiveGrids();

 private:
  bool m_shown = false;
  double m_firstSpacing = 0.0, m_secondSpacing = 0.0;
  int m_firstSubdivisions = 0, m_secondSubdivisions = 0;
  QorMathPoint2D m_origin;
  QorMathDirection2D m_first, m_second;
  int m_refreshes = 0;
};
