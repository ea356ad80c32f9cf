// Supports: the surfaces viewpoints are drawn on. A support has a size in support units (pixels),
// a background colour, a view mode and a table of line thicknesses; an off-screen support draws a
// support into a pixel image.
#pragma once

#include "QorOMTypes.h"
#include "QorVisInlineList.h"

#include <vector>

class QorPixelImage;
class QorViewpoint;

/// View modes of a support, as bits: edges (lines) and faces (filled areas).
enum QorSupportViewMode : int { QorSupportViewMode_Edges = 1, QorSupportViewMode_Faces = 8 };

class QOR_OM_EXPORT QorSupport {
 public:
  /// Millimetres per support unit of a support without a window (96 units per inch).
  static constexpr float kOffScreenMMInSupportUnit = 25.4f / 96.0f;

  /// A support of the size; a window of the platform, or null for none. Negative sizes count as 0.
  QorSupport(int iWidth, int iHeight, void* iWindow);
  /// Leaves the viewpoints it shows (they are not destroyed).
  virtual ~QorSupport();
  QorSupport(const QorSupport&) = delete;
  QorSupport& operator=(const QorSupport&) = delete;

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  void* GetWindow() const { return m_window; }
  /// Width over height; 1 when the height is 0.
  float GetRatioWH() const;
  float GetMMInSupportUnit() const { return kOffScreenMMInSupportUnit; }

  /// Shows a viewpoint (not owned; a viewpoint that goes leaves its supports). The flag 1 makes it
  /// the main viewpoint (drawn first). E_INVALIDARG for null; S_FALSE when shown already.
  HRESULT AddViewpoint(QorViewpoint* iViewpoint, int iFlag);
  /// S_FALSE when it was not shown.
  HRESULT RemoveViewpoint(QorViewpoint* iViewpoint);
  const QorVisInlineList<QorViewpoint*, 2>& GetViewpoints() const { return m_viewpoints; }

  /// Sets (iOn 1) or clears (iOn 0) the bits of a view mode (QorSupportViewMode); edges only by
  /// default, so filled areas show only once the faces bit is set.
  void SetViewMode(int iMode, int iOn);
  int GetViewMode() const { return m_viewMode; }

  /// Each channel clamped to [0, 1]; white by default.
  void SetBackgroundColor(float iRed, float iGreen, float iBlue);
  void GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const;

  /// Line thicknesses in millimetres, index 1 first; empty by default (every line one unit wide).
  void SetThicknessTable(const std::vector<float>& iMillimetres) { m_thicknesses = iMillimetres; }
  const std::vector<float>& GetThicknessTable() const { return m_thicknesses; }
  /// The width in support units of a thickness index: its millimetres over the millimetres per
  /// support unit, rounded, from 1 to 64; 1 for an index outside the table.
  int GetThicknessInSupportUnits(int iIndex) const;

  /// How a print support shows 2D layouts (the print engine's mode; -1 until set): the one support of
  /// a composed print, or the 3D or the 2D support of a print that mixes both.
  static constexpr int kLayoutPrintComposed = 0;
  static constexpr int kLayoutPrint3DSupport = 1;
  static constexpr int kLayoutPrint2DSupport = 2;
  void Set2DLayoutPrintMode(int iMode) { m_layoutPrintMode = iMode; }
  int Get2DLayoutPrintMode() const { return m_layoutPrintMode; }
  /// The precision below which the print engine culls small elements (-1 until set).
  void SetCullingPrecision(int iPrecision) { m_cullingPrecision = iPrecision; }
  int GetCullingPrecision() const { return m_cullingPrecision; }
  /// What the print toolbox prepared the support for: 2 or 3 (0 until prepared), with the paper
  /// size in millimetres of the printed object.
  void SetPrintDimension(int iDimension) { m_printDimension = iDimension; }
  int GetPrintDimension() const { return m_printDimension; }
  void SetPrintPaper(double iWidth, double iHeight) {
    m_paper[0] = iWidth;
    m_paper[1] = iHeight;
  }
  double GetPrintPaperWidth() const { return m_paper[0]; }
  double GetPrintPaperHeight() const { return m_paper[1]; }

 private:
  friend class QorViewpoint;
  int m_width = 0;
  int m_height = 0;
  void* m_window = nullptr;
  QorVisInlineList<QorViewpoint*, 2> m_viewpoints;  // mostly the framing and the space
  int m_viewMode = QorSupportViewMode_Edges;
  float m_background[3] = {1.0f, 1.0f, 1.0f};
  std::vector<float> m_thicknesses;
  int m_layoutPrintMode = -1;
  int m_cullingPrecision = -1;
  int m_printDimension = 0;
  double m_paper[2] = {0.0, 0.0};
};

/// A support drawn into a pixel image of its size. Made by `createSupport`; `Release` frees it.
class QOR_OM_EXPORT QorOffScreenSupport {
 public:
  /// Draws the support: the image is filled with the background colour, then each 2D viewpoint's
  /// shown representations are drawn in order, framed as the viewpoint says.
  HRESULT Draw();
  /// Number of draws so far.
  int GetDrawCount() const { return m_draws; }
  void Release();

 private:
  friend QorOffScreenSupport* createSupport(QorSupport* iSupport, QorPixelImage* iImage, void* iData);
  QorOffScreenSupport(QorSupport* iSupport, QorPixelImage* iImage) : m_support(iSupport), m_image(iImage) {}
  ~QorOffScreenSupport() = default;
  QorSupport* m_support;
  QorPixelImage* m_image;
  int m_draws = 0;
};

/// The off-screen support that draws a support into an image of the same size; null for a null or
/// empty argument, sizes that differ, or the failure switch QorVisuTestSwitches::CreateSupport.
/// The data argument is not used. Both arguments must outlive the off-screen support.
QOR_OM_EXPORT QorOffScreenSupport* createSupport(QorSupport* iSupport, QorPixelImage* iImage, void* iData);
