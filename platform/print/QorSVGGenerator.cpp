// The "SVG" generator and the file device.
#include "QorFileReplace.h"
#include "QorPrintEngine.h"
#include "QorPrintNumbers.h"
#include "QorPrintTestSwitches.h"

#include "Qor2DCustomRep.h"
#include "Qor2DMarkRep.h"
#include "Qor2DRep.h"

#include <cstdio>
#include <mutex>

QorFailureSwitch QorPrintTestSwitches::GetGenerator("QorPrintDriverManager::GetGenerator");
QorFailureSwitch QorPrintTestSwitches::Print("QorPrintFileDevice::Print");
QorFailureSwitch QorPrintTestSwitches::WriteKsr("QorWriteKsr");

namespace {

// Atomic, so generators may be created and released on different threads without taking
// g_recordMutex.
std::atomic<long> g_liveGenerators{0};
// Guards g_hasRecord and g_record together, so a reader never sees the flag of one print with half
// the fields of another.
std::mutex g_recordMutex;
bool g_hasRecord = false;
QorPrintRecord g_record;

/// Buffered output into the temporary file.
class SvgOut {
 public:
  // The file is only lent and is never closed here. The reserve is twice the threshold in Check,
  // so the buffer has to grow again only when a single append is longer than about 64 KB.
  explicit SvgOut(std::FILE* iFile) : m_file(iFile) { m_text.reserve(1 << 17); }
  // The result of this last flush is lost, which is why Print calls Flush itself before it commits
  // the file.
  ~SvgOut() { Flush(); }
  SvgOut& operator<<(const char* iText) {
    m_text.append(iText);
    return Check();
  }
  SvgOut& operator<<(const std::string& iText) {
    m_text.append(iText);
    return Check();
  }
  SvgOut& operator<<(double iValue) {
    QorPrintNumbers::AppendG(m_text, iValue);
    return Check();
  }
  SvgOut& operator<<(int iValue) {
    m_text.append(std::to_string(iValue));
    return Check();
  }
  // Works character by character, so the ampersand of an entity just written is not escaped again:
  // a<b&c becomes a&lt;b&amp;c. Bytes from 0x80 up pass unchanged; without the cast to unsigned
  // they would be negative where char is signed, and would turn into spaces.
  void Escaped(const std::string& iText) {
    for (char c : iText) switch (c) {
        case '&':
          m_text.append("&amp;");
          break;
        case '<':
          m_text.append("&lt;");
          break;
        case '>':
          m_text.append("&gt;");
          break;
        case '"':
          m_text.append("&quot;");
          break;
        case '\'':
          m_text.append("&apos;");
          break;
        default:
          // Control characters other than tab and line ends are not allowed in XML 1.0.
          if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            m_text.push_back(' ');
          else
            m_text.push_back(c);
      }
    Check();
  }
  bool Flush() {
    // A short write sets m_failed for good, while the text is dropped either way. A later Flush
    // therefore still reports an earlier failure, and the writer needs no check after each output.
    if (!m_text.empty() && std::fwrite(m_text.data(), 1, m_text.size(), m_file) != m_text.size()) m_failed = true;
    m_text.clear();
    return !m_failed;
  }
  bool Failed() const { return m_failed; }

 private:
  SvgOut& Check() {
    if (m_text.size() > (1 << 16)) Flush();
    return *this;
  }
  std::FILE* m_file;
  std::string m_text;
  bool m_failed = false;
};

class SvgWriter {
 public:
  SvgWriter(SvgOut& ioOut, const QorPrintParameters& iParameters, const QorPrintSVGProperties& iProperties)
      : m_out(ioOut), m_parameters(iParameters), m_properties(iProperties) {}

  // Dispatches on the dynamic type. Other must stay last, because the types tested before it are
  // Qor2DRep too and would be caught by it. A hidden bag hides its whole subtree, since its
  // children are never visited.
  void Rep(const QorRep* iRep) {
    if (!iRep || !iRep->IsShown()) return;
    if (auto* bag = dynamic_cast<const Qor2DBagRep*>(iRep)) return Bag(*bag);
    if (auto* polyline = dynamic_cast<const Qor2DPolylineRep*>(iRep)) return Polyline(*polyline);
    if (auto* custom = dynamic_cast<const Qor2DCustomRep*>(iRep)) return Custom(*custom);
    if (auto* point = dynamic_cast<const Qor2DPointRep*>(iRep)) return Point(*point);
    if (auto* text = dynamic_cast<const Qor2DTextRep*>(iRep)) return Text(*text);
    if (auto* other = dynamic_cast<const Qor2DRep*>(iRep)) return Other(*other);
  }
  int Primitives() const { return m_primitives; }

 private:
  void Color(const QorGraphicAttributes& iAttributes) {
    int r = iAttributes.red, g = iAttributes.green, b = iAttributes.blue;
    // Only exact white is turned to black, as it would vanish on white paper; 254, 255, 255 stays
    // as it is.
    if (m_parameters.GetWhitePixel() != 0 && r == 255 && g == 255 && b == 255) r = g = b = 0;
    // Eight characters hold the hash sign, six digits and the terminator; the masks keep each
    // component to two digits. Red 255, green 0, blue 16 gives #ff0010.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r & 0xFF, g & 0xFF, b & 0xFF);
    m_out << text;
  }
  void Stroke(const QorGraphicAttributes& iAttributes, bool iFilled) {
    m_out << " fill=\"";
    if (iFilled)
      Color(iAttributes);
    else
      m_out << "none";
    m_out << "\" stroke=\"";
    Color(iAttributes);
    // Thickness 1 gives 0.35 and thickness 2 gives 0.7, in the units of the enclosing group, so
    // the matrix of a bag scales the stroke as well.
    m_out << "\" stroke-width=\"" << 0.35 * iAttributes.thickness << "\"";
  }
  void Points(const std::vector<QorMathPoint2D>& iPoints) {
    m_out << " points=\"";
    bool first = true;
    for (const QorMathPoint2D& p : iPoints) {
      if (!first) m_out << " ";
      first = false;
      m_out << p.GetX() << "," << p.GetY();
    }
    m_out << "\"";
  }
  void Bag(const Qor2DBagRep& iBag) {
    const QorMathTransformation2D& m = iBag.GetMatrix();
    m_out << "<g";
    // Children are written in their own coordinates and the nested groups compose the matrices, so
    // no transformation is accumulated here. An identity matrix is left out to keep the file
    // short.
    if (!m.IsIdentity()) {
      m_out << " transform=\"matrix(";
      for (int i = 1; i <= 6; ++i) m_out << (i > 1 ? " " : "") << m.GetCoefficient(i);
      m_out << ")\"";
    }
    m_out << ">\n";
    for (int i = 1; i <= iBag.GetChildCount(); ++i) Rep(iBag.GetChild(i));
    m_out << "</g>\n";
  }
  void Polyline(const Qor2DPolylineRep& iPolyline) {
    // An empty polyline writes nothing and is not counted.
    if (iPolyline.GetPoints().empty()) return;
    m_out << (iPolyline.IsClosed() ? "<polygon" : "<polyline");
    Points(iPolyline.GetPoints());
    Stroke(iPolyline.GetGraphicAttributes(), iPolyline.IsFilled());
    m_out << "/>\n";
    ++m_primitives;
  }
  void Custom(const Qor2DCustomRep& iCustom) {
    m_out << "<g>\n";
    for (int i = 0; i < iCustom.GetGPSize(); ++i) {
      const Qor2DGP* gp = iCustom.GetGP(i);
      // A fresh copy for each primitive, so the palette colour of one does not leak into the next.
      QorGraphicAttributes attributes = iCustom.GetGraphicAttributes();
      QorGraphicAttributeSet set;
      // Primitives are indexed from 0 but their attribute sets from 1, hence i + 1. The set's
      // colour applies only when the representation has no colour index of its own. Index 0xFD,
      // which a default set carries in the high byte of 0xFD040400, also keeps the
      // representation's colour.
      if (iCustom.GetAttribut(i + 1, set) == S_OK && attributes.colorIndex < 0 && set.GetColorIndex() != 0xFD)
        QorColorOfIndex(set.GetColorIndex(), attributes.red, attributes.green, attributes.blue);
      if (auto* line = dynamic_cast<const Qor2DLineGP*>(gp)) {
        const std::vector<QorMathPoint2D>& points = line->GetPoints();
        if (points.empty()) continue;
        if (line->GetType() == 1) {
          m_out << "<path d=\"";
          // Takes the points in pairs: four points give two separate segments, and the odd point
          // of five is dropped. All segments share one path and count as one primitive.
          for (std::size_t k = 0; k + 1 < points.size(); k += 2)
            m_out << "M" << points[k].GetX() << " " << points[k].GetY() << "L" << points[k + 1].GetX() << " "
                  << points[k + 1].GetY();
          m_out << "\"";
          Stroke(attributes, false);
          m_out << "/>\n";
        } else {
          m_out << "<polyline";
          Points(points);
          Stroke(attributes, false);
          m_out << "/>\n";
        }
        ++m_primitives;
      } else if (gp) {
        // Primitives of other kinds draw themselves through the collector, which counts each
        // figure it receives.
        Path(*gp, attributes);
      }
    }
    m_out << "</g>\n";
  }
  void Point(const Qor2DPointRep& iPoint) {
    const double x = iPoint.GetPoint().GetX(), y = iPoint.GetPoint().GetY(), d = 0.5;
    // Both strokes of the cross go into one path. A point at (10, 20) runs from 9.5 to 10.5 across
    // and from 19.5 to 20.5 upwards.
    m_out << "<path d=\"M" << x - d << " " << y << "L" << x + d << " " << y << "M" << x << " " << y - d << "L" << x
          << " " << y + d << "\"";
    Stroke(iPoint.GetGraphicAttributes(), false);
    m_out << "/>\n";
    ++m_primitives;
  }
  std::string FontOf(const Qor2DTextRep& iText) const {
    std::vector<QorUnicodeString> actions;
    m_properties.GetSVGListOfAction(actions);
    // Maps the font to its place in the action list: 0 for Stroke, 2 for Symbol, 1 for any other
    // font.
    const std::size_t kind = iText.GetFont() == "Stroke" ? 0 : iText.GetFont() == "Symbol" ? 2 : 1;
    // The size test covers a list shorter than three entries; a font without an action is
    // substituted.
    if (kind < actions.size() && actions[kind] == "Not Substituted") return iText.GetFont();
    return "sans-serif";
  }
  void Text(const Qor2DTextRep& iText) {
    const Qor2DBoundingBox box = iText.GetBoundingBox();
    // The blanking box must come before the text, because SVG paints later elements over earlier
    // ones. It also hides whatever was already drawn under the text.
    if (m_parameters.GetTextBlanking() != 0) {
      m_out << "<rect x=\"" << box.GetXMin() << "\" y=\"" << box.GetYMin() << "\" width=\"" << box.GetWidth()
            << "\" height=\"" << box.GetHeight() << "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
    }
    if (m_properties.GetSVGDiscretizedText() != 0) {
      m_out << "<polygon points=\"" << box.GetXMin() << "," << box.GetYMin() << " " << box.GetXMax() << ","
            << box.GetYMin() << " " << box.GetXMax() << "," << box.GetYMax() << " " << box.GetXMin() << ","
            << box.GetYMax() << "\"";
      Stroke(iText.GetGraphicAttributes(), false);
      m_out << "/>\n";
    } else {
      // The drawing's y axis points up: the text is turned back upright around its anchor.
      m_out << "<text transform=\"matrix(1 0 0 -1 " << iText.GetAnchor().GetX() << " " << iText.GetAnchor().GetY()
            << ")\" x=\"0\" y=\"0\" font-size=\"" << iText.GetHeight() << "\" font-family=\"";
      // The font name lands inside a quoted attribute, so a quote in it would end the attribute
      // early if it were not escaped.
      m_out.Escaped(FontOf(iText));
      m_out << "\" fill=\"";
      Color(iText.GetGraphicAttributes());
      m_out << "\">";
      m_out.Escaped(iText.GetText());
      m_out << "</text>\n";
    }
    ++m_primitives;
  }
  /// What a representation of another kind draws, as paths in its own coordinates.
  class PathCollector : public Qor2DRenderer {
   public:
    explicit PathCollector(SvgWriter& ioWriter) : m_writer(ioWriter) {}
    void DrawPolyline(const std::vector<QorMathPoint2D>& iPoints, bool iClosed,
                      const QorGraphicAttributes& iAttributes) override {
      if (iPoints.empty()) return;
      m_writer.m_out << (iClosed ? "<polygon" : "<polyline");
      m_writer.Points(iPoints);
      m_writer.Stroke(iAttributes, false);
      m_writer.m_out << "/>\n";
      ++m_writer.m_primitives;
    }
    void FillPolygon(const std::vector<QorMathPoint2D>& iPoints, const QorGraphicAttributes& iAttributes) override {
      if (iPoints.empty()) return;
      m_writer.m_out << "<polygon";
      m_writer.Points(iPoints);
      m_writer.Stroke(iAttributes, true);
      m_writer.m_out << "/>\n";
      ++m_writer.m_primitives;
    }

   private:
    SvgWriter& m_writer;
  };
  // Rendered with the identity, because the enclosing groups already carry the bags' matrices;
  // passing those here would apply them twice.
  void Path(const Qor2DGP& iGP, const QorGraphicAttributes& iAttributes) {
    PathCollector collector(*this);
    iGP.Render(collector, QorMathTransformation2D(), iAttributes);
  }
  void Other(const Qor2DRep& iRep) {
    PathCollector collector(*this);
    m_out << "<g>\n";
    iRep.Render(collector, QorMathTransformation2D());
    m_out << "</g>\n";
  }

  SvgOut& m_out;
  const QorPrintParameters& m_parameters;
  const QorPrintSVGProperties& m_properties;
  // Counts shapes written, not groups or blanking boxes; Print stores it in the record.
  int m_primitives = 0;
};

}  // namespace

// One action for each font kind that FontOf tells apart, in the same order.
QorPrintSVGProperties::QorPrintSVGProperties() : m_actions{"Substituted", "Substituted", "Substituted"} {}

QorPrintGenerator::QorPrintGenerator(std::string iName) : m_name(std::move(iName)) { ++g_liveGenerators; }
QorPrintGenerator::~QorPrintGenerator() { --g_liveGenerators; }
long QorPrintGenerator::LiveGenerators() { return g_liveGenerators.load(); }

QorPrintGenerator* QorPrintDriverManager::GetGenerator(const char* iName) {
  // Null is tested first, since a std::string cannot be built from it. The name must match
  // exactly, including case.
  if (!iName || std::string(iName) != "SVG") return nullptr;
  if (QorPrintTestSwitches::GetGenerator.ShouldFail()) return nullptr;
  return new QorPrintGenerator(iName);
}

bool QorPrintDriverManager::GetLastPrint(QorPrintRecord& oRecord) {
  std::lock_guard<std::mutex> lock(g_recordMutex);
  // Without a record, oRecord keeps what the caller had in it.
  if (g_hasRecord) oRecord = g_record;
  return g_hasRecord;
}

void QorPrintDriverManager::ResetLastPrint() {
  std::lock_guard<std::mutex> lock(g_recordMutex);
  g_hasRecord = false;
  g_record = QorPrintRecord();
}

QorPrintDevice::~QorPrintDevice() = default;

QorPrintFileDevice::QorPrintFileDevice(const QorUnicodeString& iPath, QorPrintGenerator* iGenerator)
    : m_path(iPath.str()), m_generator(iGenerator) {
  // The device holds its own reference until its destructor, so the caller may release the
  // generator while the device lives.
  if (m_generator) m_generator->AddRef();
}

QorPrintFileDevice::~QorPrintFileDevice() {
  if (m_generator) m_generator->Release();
}

// Returns 1 on success, or 0 with the reason in m_lastError. The record of the last print changes
// only after a successful commit.
int QorPrintFileDevice::Print(QorRep* iRep, const QorPrintParameters& iParameters) {
  // The cast yields null both for a null argument and for a representation that is not of the
  // plane, so both end as E_INVALIDARG.
  auto* rep = dynamic_cast<Qor2DRep*>(iRep);
  if (!rep || !m_generator || !m_generator->GetSVGProperties()) {
    m_lastError = E_INVALIDARG;
    return 0;
  }
  if (QorPrintTestSwitches::Print.ShouldFail()) {
    m_lastError = E_FAIL;
    return 0;
  }
  QorFileReplace file;
  m_lastError = file.Open(m_path);
  if (FAILED(m_lastError)) return 0;

  const QorPrintSVGProperties& properties = *m_generator->GetSVGProperties();
  Qor2DBoundingBox box = rep->GetBoundingBox();
  double width = 210.0, height = 297.0;
  if (iParameters.GetImageFormatUse() != 0) {
    // The sheet reaches from the origin to the far edge of the shifted drawing: a box ending at x
    // = 400 with position 10 gives a width of 410. The lower bounds are not considered, so
    // anything left of or below the origin falls outside the sheet.
    width = box.IsEmpty() ? 0.0 : box.GetXMax() + iParameters.GetPositionX();
    height = box.IsEmpty() ? 0.0 : box.GetYMax() + iParameters.GetPositionY();
    // An empty box or a drawing wholly on the negative side would give a size of zero or less, and
    // SVG renders nothing for a zero-sized viewBox.
    if (width <= 0.0) width = 1.0;
    if (height <= 0.0) height = 1.0;
  }
  int primitives = 0;
  {
    SvgOut out(file.File());
    // The inner translation applies first, then the outer matrix flips the y axis, so y ends at
    // height - (y + positionY). On a sheet 297 high with position 0, y = 0 lands at 297, the
    // bottom edge.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
        << "<g transform=\"matrix(1 0 0 -1 0 " << height << ")\">\n"
        << "<g transform=\"translate(" << static_cast<double>(iParameters.GetPositionX()) << " "
        << static_cast<double>(iParameters.GetPositionY())
        << ")\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    SvgWriter writer(out, iParameters, properties);
    writer.Rep(rep);
    primitives = writer.Primitives();
    out << "</g>\n</g>\n</svg>\n";
    // Must come before Commit: it writes the rest of the buffer and reports any failure since the
    // start, so an incomplete drawing is never committed.
    if (!out.Flush()) {
      m_lastError = E_FAIL;
      return 0;
    }
  }
  // The block above has ended, so nothing is left in the buffer when the file is committed.
  m_lastError = file.Commit();
  if (FAILED(m_lastError)) return 0;

  // Locked only now, so that slow file work does not hold up other threads. When several devices
  // print at once, the last one to get here owns the record.
  std::lock_guard<std::mutex> lock(g_recordMutex);
  g_hasRecord = true;
  g_record.path = m_path;
  g_record.generator = m_generator->GetName();
  g_record.positionX = iParameters.GetPositionX();
  g_record.positionY = iParameters.GetPositionY();
  g_record.imageFormatUse = iParameters.GetImageFormatUse();
  g_record.whitePixel = iParameters.GetWhitePixel();
  g_record.textBlanking = iParameters.GetTextBlanking();
  g_record.bitmapSaveMode = properties.GetSVGBitmapSaveMode();
  g_record.discretizedText = properties.GetSVGDiscretizedText();
  properties.GetSVGListOfAction(g_record.actions);
  g_record.primitives = primitives;
  return 1;
}
