// The print engine: generators found by name, print parameters, the SVG properties of the "SVG"
// generator, and the file device that prints a 2D representation into a file through a generator.
//
// The "SVG" generator writes SVG 1.1: the root carries width, height (plain numbers, the extent of
// the drawing in model units) and a matching viewBox; one group turns the model's y axis
// downwards, one places the drawing at the parameters' position; bags become groups (with their
// matrix as transform), polylines polyline or polygon elements, line primitives paths or polylines,
// points small cross paths, texts text elements (upright), and any other representation a path of
// what it draws. Numbers are written with a decimal point whatever the locale.
#pragma once

#include "QorOMHandle.h"
#include "QorPrintSettings.h"
#include "QorUnicodeString.h"

#include <atomic>
#include <string>
#include <vector>

class QorRep;

class QOR_OM_EXPORT QorPrintParameters {
 public:
  QorPrintParameters() = default;
  /// The offset added to every model coordinate: a drawing whose box starts at (xmin, ymin) lands at
  /// the origin with the position (-xmin, -ymin).
  void SetPosition(float iX, float iY) {
    m_x = iX;
    m_y = iY;
  }
  float GetPositionX() const { return m_x; }
  float GetPositionY() const { return m_y; }
  /// 1: the image takes the size of the drawing (from its position to its far corner); 0: an A4
  /// sheet, 210 by 297.
  void SetImageFormatUse(int iUse) { m_imageFormatUse = iUse; }
  int GetImageFormatUse() const { return m_imageFormatUse; }
  /// 1: white strokes are drawn black, as on white paper; 0: colours stay as they are.
  void SetWhitePixel(int iWhite) { m_whitePixel = iWhite; }
  int GetWhitePixel() const { return m_whitePixel; }
  /// 1: each text is drawn over a white box that hides what lies below it.
  void SetTextBlanking(int iBlanking) { m_textBlanking = iBlanking; }
  int GetTextBlanking() const { return m_textBlanking; }

  /// 1: the drawing is fitted to the paper; 0 (default): printed at the scale.
  void SetMapToPaper(int iMap) { m_mapToPaper = iMap; }
  int GetMapToPaper() const { return m_mapToPaper; }
  /// The print scale (1.0 by default).
  void SetScale(float iScale) { m_scale = iScale; }
  float GetScale() const { return m_scale; }
  void SetMargins(float iLeft, float iTop, float iRight, float iBottom) { m_margins = {iLeft, iTop, iRight, iBottom}; }
  const QorPrintMargins& GetMargins() const { return m_margins; }
  /// The paper form printed on (lent; lives as long as the parameters).
  QorPrintForm* GetCurrentForm() { return &m_form; }
  const QorPrintForm* GetCurrentForm() const { return &m_form; }
  /// The visualisation part (lent; lives as long as the parameters).
  QorPrintVisuParameters* GetVisuParameters() { return &m_visu; }
  const QorPrintVisuParameters* GetVisuParameters() const { return &m_visu; }

 private:
  int m_mapToPaper = 0;
  float m_scale = 1.0f;
  QorPrintMargins m_margins;
  QorPrintForm m_form;
  QorPrintVisuParameters m_visu;
  float m_x = 0.0f;
  float m_y = 0.0f;
  int m_imageFormatUse = 0;
  int m_whitePixel = 1;
  int m_textBlanking = 0;
};

/// Texts of the list of actions: one entry per font kind, in the order stroke fonts, outline
/// fonts, symbol fonts. "Substituted" draws the kind with the generic font "sans-serif"; "Not
/// Substituted" keeps the text's own font name.
class QOR_OM_EXPORT QorPrintSVGProperties {
 public:
  QorPrintSVGProperties();
  /// 1: bitmaps are embedded in the file; 0: written beside it (the drawings here hold none).
  void SetSVGBitmapSaveMode(int iMode) { m_bitmapSaveMode = iMode; }
  int GetSVGBitmapSaveMode() const { return m_bitmapSaveMode; }
  /// 1: texts are drawn as paths of their boxes; 0: as text elements.
  void SetSVGDiscretizedText(int iDiscretized) { m_discretizedText = iDiscretized; }
  int GetSVGDiscretizedText() const { return m_discretizedText; }
  void GetSVGListOfAction(std::vector<QorUnicodeString>& oActions) const { oActions = m_actions; }
  void SetSVGListOfAction(const std::vector<QorUnicodeString>& iActions) { m_actions = iActions; }

 private:
  int m_bitmapSaveMode = 0;
  int m_discretizedText = 1;
  std::vector<QorUnicodeString> m_actions;
};

/// A generator of a file format; counted (GetGenerator gives one reference).
class QOR_OM_EXPORT QorPrintGenerator {
 public:
  void AddRef() { ++m_count; }
  void Release() {
    if (--m_count == 0) delete this;
  }
  const std::string& GetName() const { return m_name; }
  /// The SVG properties of an "SVG" generator (lent); null for other generators.
  QorPrintSVGProperties* GetSVGProperties() { return m_name == "SVG" ? &m_svg : nullptr; }
  /// Number of generators alive (tests).
  static long LiveGenerators();

 private:
  friend class QorPrintDriverManager;
  explicit QorPrintGenerator(std::string iName);
  ~QorPrintGenerator();
  std::atomic<int> m_count{1};
  std::string m_name;
  QorPrintSVGProperties m_svg;
};

/// What the last print of the process applied (tests read it to see the values the caller gave).
struct QOR_OM_EXPORT QorPrintRecord {
  std::string path;
  std::string generator;
  float positionX = 0.0f, positionY = 0.0f;
  int imageFormatUse = 0, whitePixel = 0, textBlanking = 0;
  int bitmapSaveMode = 0, discretizedText = 0;
  std::vector<QorUnicodeString> actions;
  int primitives = 0;  // elements written
};

class QOR_OM_EXPORT QorPrintDriverManager {
 public:
  /// A new generator of the name ("SVG" is the one known), with fresh properties, or null (unknown
  /// name; failure switch QorPrintTestSwitches::GetGenerator).
  static QorPrintGenerator* GetGenerator(const char* iName);
  /// The record of the last successful print, and whether there was one since the last reset.
  static bool GetLastPrint(QorPrintRecord& oRecord);
  static void ResetLastPrint();
};

class QOR_OM_EXPORT QorPrintDevice {
 public:
  virtual ~QorPrintDevice();
  /// Prints the representation with the parameters: non-zero when printed, 0 when nothing was.
  virtual int Print(QorRep* iRep, const QorPrintParameters& iParameters) = 0;
};

/// Prints into a file, which is replaced whole or left as it was (QorFileReplace).
class QOR_OM_EXPORT QorPrintFileDevice : public QorPrintDevice {
 public:
  /// Keeps a reference on the generator.
  QorPrintFileDevice(const QorUnicodeString& iPath, QorPrintGenerator* iGenerator);
  ~QorPrintFileDevice() override;
  QorPrintFileDevice(const QorPrintFileDevice&) = delete;
  QorPrintFileDevice& operator=(const QorPrintFileDevice&) = delete;
  /// 0 for a null or non-2D representation, a missing generator, a refused target (see
  /// QorFileReplace), a failed write, and under the failure switch QorPrintTestSwitches::Print.
  int Print(QorRep* iRep, const QorPrintParameters& iParameters) override;
  /// The code of the last failure (S_OK after a print).
  HRESULT GetLastError() const { return m_lastError; }

 private:
  std::string m_path;
  QorPrintGenerator* m_generator = nullptr;
  HRESULT m_lastError = S_OK;
};
