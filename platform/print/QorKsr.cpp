// The KSR writer and reader (the format is described in QorKsr.h).
#include "QorKsr.h"

#include "QorFileReplace.h"
#include "QorPrintNumbers.h"
#include "QorPrintTestSwitches.h"

#include "Qor2DCustomRep.h"
#include "Qor2DMarkRep.h"
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorVyn3DBagReps.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Limits how deep the reader follows nested bags, since each level adds calls to the stack. The
// root is at depth 0, so depths 0 to 256 are accepted and a representation at depth 257 makes the
// read fail.
constexpr int kMaxDepth = 256;

// Builds the text by appending to one string. Rep picks the layout of a node and Children calls
// Rep again for what lies below it. KsrReader finds values by their position, so a change to the
// order of tokens here must be made there too.
class KsrWriter {
 public:
  std::string text;

  void Number(double iValue) {
    text.push_back(' ');
    QorPrintNumbers::AppendExact(text, iValue);
  }
  void Int(long long iValue) {
    text.push_back(' ');
    text.append(std::to_string(iValue));
  }
  // The separating space goes before a word and is left out at the start of a line.
  void Word(const char* iWord) {
    if (!text.empty() && text.back() != '\n') text.push_back(' ');
    text.append(iWord);
  }
  // Escapes what would hide the closing quote from the reader: a"b is written as "a\"b", and a
  // line break as a backslash and an n. Tabs and spaces go out unchanged, because the reader skips
  // no white space inside quotes.
  void Quoted(const std::string& iText) {
    text.append(" \"");
    for (char c : iText) {
      if (c == '"' || c == '\\') {
        text.push_back('\\');
        text.push_back(c);
      } else if (c == '\n') {
        text.append("\\n");
      } else {
        text.push_back(c);
      }
    }
    text.push_back('"');
  }
  // Writes eight integers in the order ReadAttributes expects. A shown red object of thickness 1
  // with colour index -1, pick mode 1 and priority 0 gives 255 0 0 1 1 -1 1 0.
  void Attributes(const QorRep& iRep) {
    const QorGraphicAttributes& a = iRep.GetGraphicAttributes();
    Int(a.red);
    Int(a.green);
    Int(a.blue);
    Int(a.thickness);
    Int(a.shown ? 1 : 0);
    Int(a.colorIndex);
    Int(iRep.GetPickMode());
    Int(iRep.GetVisualPriority());
  }
  // The first cast that fits decides the layout, so a class derived from another one in this chain
  // must be tested before its base. A null pointer fits none and adds no text.
  void Rep(const QorRep* iRep) {
    if (auto* bag2 = dynamic_cast<const Qor2DBagRep*>(iRep)) {
      Word("bag2");
      Attributes(*bag2);
      Word("matrix");
      for (int i = 1; i <= 6; ++i) Number(bag2->GetMatrix().GetCoefficient(i));
      Children(*bag2);
    } else if (auto* carrier = dynamic_cast<const Qor2DTo3DRep*>(iRep)) {
      Word("to3d");
      Attributes(*carrier);
      Word("matrix");
      double c[12] = {};
      carrier->GetMatrix().GetCoefficients(c, 12);
      for (double v : c) Number(v);
      Word("priorities");
      Int(carrier->Get2DPriorityAsZ());
      Int(carrier->Get2DAdvancedPriority());
      Children(*carrier);
    } else if (auto* bag3 = dynamic_cast<const Qor3DBagRep*>(iRep)) {
      Word("bag3");
      Attributes(*bag3);
      Word("matrix");
      double c[12] = {};
      bag3->GetMatrix().GetCoefficients(c, 12);
      for (double v : c) Number(v);
      Children(*bag3);
    } else if (auto* poly2 = dynamic_cast<const Qor2DPolylineRep*>(iRep)) {
      Word("poly2");
      Attributes(*poly2);
      Int(poly2->IsClosed() ? 1 : 0);
      Int(poly2->IsFilled() ? 1 : 0);
      Word("points");
      Int(static_cast<long long>(poly2->GetPoints().size()));
      for (const QorMathPoint2D& p : poly2->GetPoints()) {
        Number(p.GetX());
        Number(p.GetY());
      }
      text.push_back('\n');
    } else if (auto* poly3 = dynamic_cast<const Qor3DPolylineRep*>(iRep)) {
      Word("poly3");
      Attributes(*poly3);
      Int(poly3->IsClosed() ? 1 : 0);
      Word("points");
      Int(static_cast<long long>(poly3->GetPoints().size()));
      for (const QorMathPoint& p : poly3->GetPoints()) {
        Number(p.GetX());
        Number(p.GetY());
        Number(p.GetZ());
      }
      text.push_back('\n');
    } else if (auto* custom = dynamic_cast<const Qor2DCustomRep*>(iRep)) {
      Word("custom2");
      Attributes(*custom);
      // The count has to stand before the lines, so a first pass collects them. It covers line
      // primitives only, as the second pass writes no others: five primitives of which three are
      // lines give "gps 3".
      std::vector<const Qor2DLineGP*> lines;
      for (int i = 0; i < custom->GetGPSize(); ++i)
        if (auto* line = dynamic_cast<const Qor2DLineGP*>(custom->GetGP(i))) lines.push_back(line);
      Word("gps");
      Int(static_cast<long long>(lines.size()));
      text.push_back('\n');
      for (int i = 0, k = 0; i < custom->GetGPSize(); ++i) {
        auto* line = dynamic_cast<const Qor2DLineGP*>(custom->GetGP(i));
        if (!line) continue;
        QorGraphicAttributeSet set;
        // GetGP counts from 0 and GetAttribut from 1. The index is the rank among all primitives,
        // not among the lines, so the line at i = 4 takes attribute set 5 even when other kinds
        // before it were skipped.
        custom->GetAttribut(i + 1, set);
        Word("line");
        Int(line->GetType());
        Int(LineClosed(*line));
        Int(set.GetWord(0));
        Int(set.GetWord(1));
        Word("points");
        Int(line->GetPointCount());
        for (const QorMathPoint2D& p : line->GetPoints()) {
          Number(p.GetX());
          Number(p.GetY());
        }
        text.push_back('\n');
        ++k;
      }
    } else if (auto* point = dynamic_cast<const Qor2DPointRep*>(iRep)) {
      Word("point2");
      Attributes(*point);
      Number(point->GetPoint().GetX());
      Number(point->GetPoint().GetY());
      Int(point->GetSymbol());
      text.push_back('\n');
    } else if (auto* textRep = dynamic_cast<const Qor2DTextRep*>(iRep)) {
      Word("text2");
      Attributes(*textRep);
      Number(textRep->GetAnchor().GetX());
      Number(textRep->GetAnchor().GetY());
      Number(textRep->GetHeight());
      Quoted(textRep->GetFont());
      Quoted(textRep->GetText());
      text.push_back('\n');
    } else if (iRep) {
      // The class name stands in for the content, and the reader takes it as a single word.
      // Attributes and children of such a representation are not written.
      Word(iRep->GetDimension() == 3 ? "other3" : "other2");
      Word(iRep->IsA());
      text.push_back('\n');
    }
  }

 private:
  // A line primitive keeps its closed flag private; a closed polyline repeats no point, so the flag
  // is read back from what it draws.
  static int LineClosed(const Qor2DLineGP& iLine) {
    // Takes the drawing calls of Render in place of a real output and keeps only the flag, which
    // stays set once one polyline has been drawn closed.
    struct Probe : Qor2DRenderer {
      bool closed = false;
      void DrawPolyline(const std::vector<QorMathPoint2D>&, bool iClosed, const QorGraphicAttributes&) override {
        closed = closed || iClosed;
      }
      void FillPolygon(const std::vector<QorMathPoint2D>&, const QorGraphicAttributes&) override {}
    } probe;
    iLine.Render(probe, QorMathTransformation2D(), QorGraphicAttributes());
    return probe.closed ? 1 : 0;
  }
  // The count tells the reader how many representations to read next. Ranks of children start at
  // 1. The line break ends the bag's own line, so a bag without children finishes with "children
  // 0".
  void Children(const QorRep& iBag) {
    Word("children");
    Int(iBag.GetChildCount());
    text.push_back('\n');
    for (int i = 1; i <= iBag.GetChildCount(); ++i) Rep(iBag.GetChild(i));
  }
};

// A cursor over bytes it does not own, which must outlive it. The reading methods return false
// when the next token does not fit, and the cursor does not step back over what it has consumed,
// so a failure means giving up the whole read. The calls run in the order Head, Any for the root,
// Tail.
class KsrReader {
 public:
  KsrReader(const char* iBytes, std::size_t iSize) : m_p(iBytes), m_end(iBytes + iSize) {}

  // Accepts version 1 only, and sets oSetting only after the whole head has been read.
  bool Head(int& oSetting) {
    long long version = 0, setting = 0;
    if (!Expect("KSR") || !Integer(version) || version != 1 || !Integer(setting)) return false;
    oSetting = static_cast<int>(setting);
    return true;
  }
  bool Tail() { return Expect("end") && !Token(); }

 private:
  struct AttributeValues {
    long long r = 0, g = 0, b = 0, thickness = 1, shown = 1, index = -1, pick = 1, priority = 0;
  };
  bool ReadAttributes(AttributeValues& o) {
    return Integer(o.r) && Integer(o.g) && Integer(o.b) && Integer(o.thickness) && Integer(o.shown) &&
           Integer(o.index) && Integer(o.pick) && Integer(o.priority);
  }
  // Kept apart from ReadAttributes because most leaves can be made only once their points or texts
  // are known, while the attributes come earlier in the text. Bags exist from the start and use
  // Attributes, which does both steps.
  static void Apply(QorRep& ioRep, const AttributeValues& iValues) {
    QorGraphicAttributes a;
    a.red = static_cast<int>(iValues.r);
    a.green = static_cast<int>(iValues.g);
    a.blue = static_cast<int>(iValues.b);
    a.thickness = static_cast<int>(iValues.thickness);
    a.shown = iValues.shown != 0;
    a.colorIndex = static_cast<int>(iValues.index);
    ioRep.SetGraphicAttributes(a);
    ioRep.SetPickMode(static_cast<unsigned int>(iValues.pick));
    ioRep.SetVisualPriority(static_cast<int>(iValues.priority));
  }
  bool Attributes(QorRep& ioRep) {
    AttributeValues values;
    if (!ReadAttributes(values)) return false;
    Apply(ioRep, values);
    return true;
  }
  void Skip() {
    while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t' || *m_p == '\r')) ++m_p;
  }
  bool Token() {
    Skip();
    return m_p < m_end;
  }
  // Serves as a ceiling for counts: an announced item takes at least one byte, so a larger count
  // cannot be met. With 40 bytes left, "points 1000" is refused before its loop starts.
  long long Remaining() const { return static_cast<long long>(m_end - m_p); }
  bool Word(std::string& oWord) {
    Skip();
    const char* start = m_p;
    while (m_p < m_end && *m_p != ' ' && *m_p != '\n' && *m_p != '\t' && *m_p != '\r') ++m_p;
    oWord.assign(start, m_p);
    return !oWord.empty();
  }
  // The word is consumed even when it differs, so this cannot be used to try one keyword and then
  // another.
  bool Expect(const char* iWord) {
    std::string word;
    return Word(word) && word == iWord;
  }
  // std::from_chars skips no white space, hence the Skip. It stops at the first character outside
  // the number, so 1.5 read here gives 1 and leaves .5 for the next call. A value too large for
  // long long fails.
  bool Integer(long long& oValue) {
    Skip();
    auto result = std::from_chars(m_p, m_end, oValue);
    if (result.ec != std::errc() || result.ptr == m_p) return false;
    m_p = result.ptr;
    return true;
  }
  // std::from_chars ignores the locale and takes both fixed and exponent notation: 0.5 and 5e-1
  // give the same double.
  bool Number(double& oValue) {
    Skip();
    auto result = std::from_chars(m_p, m_end, oValue);
    if (result.ec != std::errc() || result.ptr == m_p) return false;
    m_p = result.ptr;
    return true;
  }
  // Reverses KsrWriter::Quoted: after a backslash, n gives a line break and another character
  // stands for itself. It fails when the text ends before the closing quote.
  bool Quoted(std::string& oText) {
    Skip();
    if (m_p >= m_end || *m_p != '"') return false;
    ++m_p;
    oText.clear();
    while (m_p < m_end && *m_p != '"') {
      if (*m_p == '\\') {
        if (++m_p >= m_end) return false;
        oText.push_back(*m_p == 'n' ? '\n' : *m_p);
      } else {
        oText.push_back(*m_p);
      }
      ++m_p;
    }
    if (m_p >= m_end) return false;
    ++m_p;
    return true;
  }

  const char* m_p;
  const char* m_end;

 public:
  QorRep* Leaf(const std::string& iKind, int iDimension);
  QorRep* Carrier(int iDimension, int iDepth);
  QorRep* Any(int iDimension, int iDepth);
};

// A new representation (one reference) or null when malformed.
QorRep* KsrReader::Any(int iDimension, int iDepth) {
  if (iDepth > kMaxDepth) return nullptr;
  std::string kind;
  if (!Word(kind)) return nullptr;
  if (kind == "to3d") return Carrier(iDimension, iDepth);
  if (kind != "bag2" && kind != "bag3") return Leaf(kind, iDimension);
  const bool is2D = kind == "bag2";
  // The root is read with dimension 0 and may be either kind. Inside a bag the child must match
  // its parent, so a bag3 within a bag2 is refused before anything is made.
  if (iDimension != 0 && iDimension != (is2D ? 2 : 3)) return nullptr;
  QorRep* bag = is2D ? static_cast<QorRep*>(Qor2DBagRep::CreateRep()) : Qor3DBagRep::CreateRep();
  if (!bag) return nullptr;
  double c[12] = {};
  long long count = 0;
  // From here ok carries the first failure: once it is false the later reads and loops are
  // skipped, and the code at the end destroys the bag.
  bool ok = Attributes(*bag) && Expect("matrix");
  for (int i = 0; ok && i < (is2D ? 6 : 12); ++i) ok = Number(c[i]);
  ok = ok && Expect("children") && Integer(count) && count >= 0 && count <= Remaining();
  if (ok) {
    if (is2D) {
      static_cast<Qor2DBagRep*>(bag)->SetMatrix(QorMathTransformation2D(c[0], c[1], c[2], c[3], c[4], c[5]));
    } else {
      QorMathTransformation m;
      // Coefficients that SetCoefficients refuses make the read fail, just as a bad token does.
      ok = SUCCEEDED(m.SetCoefficients(c, 12));
      static_cast<Qor3DBagRep*>(bag)->SetMatrix(m);
    }
  }
  for (long long i = 0; ok && i < count; ++i) {
    QorRep* child = Any(is2D ? 2 : 3, iDepth + 1);
    if (!child) {
      ok = false;
      break;
    }
    ok = is2D ? SUCCEEDED(static_cast<Qor2DBagRep*>(bag)->AddChild(child))
              : SUCCEEDED(static_cast<Qor3DBagRep*>(bag)->AddChild(child));
    // Gives up the reference that Any returned, whether or not the bag took the child.
    child->Release();
  }
  // Null makes the enclosing call fail as well, so one bad token deep in the tree discards the
  // whole of it.
  if (!ok) {
    bag->Destroy();
    return nullptr;
  }
  return bag;
}

// A 2D-to-3D representation: its 2D children in space.
QorRep* KsrReader::Carrier(int iDimension, int iDepth) {
  // The carrier counts as 3D for its parent, although its own children are read with dimension 2.
  if (iDimension != 0 && iDimension != 3) return nullptr;
  Qor2DTo3DRep* carrier = Qor2DTo3DRep::CreateRep();
  if (!carrier) return nullptr;
  double c[12] = {};
  long long asZ = 0, advanced = 0, count = 0;
  bool ok = Attributes(*carrier) && Expect("matrix");
  for (int i = 0; ok && i < 12; ++i) ok = Number(c[i]);
  ok = ok && Expect("priorities") && Integer(asZ) && Integer(advanced);
  ok = ok && Expect("children") && Integer(count) && count >= 0 && count <= Remaining();
  QorMathTransformation m;
  ok = ok && SUCCEEDED(m.SetCoefficients(c, 12));
  if (ok) {
    carrier->SetMatrix(m);
    carrier->Set2DPriorityAsZ(static_cast<int>(asZ));
    carrier->Set2DAdvancedPriority(static_cast<int>(advanced));
  }
  for (long long i = 0; ok && i < count; ++i) {
    QorRep* child = Any(2, iDepth + 1);
    ok = child && SUCCEEDED(carrier->AddChild(child));
    if (child) child->Release();
  }
  if (!ok) {
    carrier->Destroy();
    return nullptr;
  }
  return carrier;
}

// Reads the kinds that have no children. Except for custom2, the object is made after its values
// have been read, so malformed input leaves nothing to destroy. An unknown kind, or one whose
// dimension does not suit the parent, reaches the final null.
QorRep* KsrReader::Leaf(const std::string& iKind, int iDimension) {
  AttributeValues values;
  auto dimensionOk = [&](int d) { return iDimension == 0 || iDimension == d; };
  if (iKind == "poly2" && dimensionOk(2)) {
    long long closed = 0, filled = 0, count = 0;
    if (!ReadAttributes(values) || !Integer(closed) || !Integer(filled) || !Expect("points") || !Integer(count) ||
        count < 0 || count > Remaining())
      return nullptr;
    std::vector<QorMathPoint2D> points;
    for (long long i = 0; i < count; ++i) {
      double x = 0, y = 0;
      if (!Number(x) || !Number(y)) return nullptr;
      points.emplace_back(x, y);
    }
    Qor2DPolylineRep* rep = Qor2DPolylineRep::CreateRep(points, closed != 0, filled != 0);
    if (rep) Apply(*rep, values);
    return rep;
  }
  if (iKind == "poly3" && dimensionOk(3)) {
    long long closed = 0, count = 0;
    if (!ReadAttributes(values) || !Integer(closed) || !Expect("points") || !Integer(count) || count < 0 ||
        count > Remaining())
      return nullptr;
    std::vector<QorMathPoint> points;
    for (long long i = 0; i < count; ++i) {
      double x = 0, y = 0, z = 0;
      if (!Number(x) || !Number(y) || !Number(z)) return nullptr;
      points.emplace_back(x, y, z);
    }
    Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep(points, closed != 0);
    if (rep) Apply(*rep, values);
    return rep;
  }
  if (iKind == "custom2" && dimensionOk(2)) {
    long long count = 0;
    if (!ReadAttributes(values) || !Expect("gps") || !Integer(count) || count < 0 || count > Remaining())
      return nullptr;
    // Unlike the other leaves, this one is filled while its lines are being read, so the error
    // exits in the loop must destroy it.
    Qor2DCustomRep* rep = Qor2DCustomRep::CreateRep();
    if (!rep) return nullptr;
    Apply(*rep, values);
    for (long long i = 0; i < count; ++i) {
      long long type = 0, closed = 0, word1 = 0, word2 = 0, points = 0;
      if (!Expect("line") || !Integer(type) || !Integer(closed) || !Integer(word1) || !Integer(word2) ||
          !Expect("points") || !Integer(points) || points < 0 || points > Remaining()) {
        rep->Destroy();
        return nullptr;
      }
      // Holds x and y in turn, so 3 points need 6 numbers. The doubles of the text are narrowed to
      // the floats that Qor2DLineGP is given.
      std::vector<float> coordinates;
      for (long long k = 0; k < 2 * points; ++k) {
        double v = 0;
        if (!Number(v)) {
          rep->Destroy();
          return nullptr;
        }
        coordinates.push_back(static_cast<float>(v));
      }
      rep->AddGP(new Qor2DLineGP(coordinates.data(), static_cast<int>(points), static_cast<int>(type),
                                 static_cast<int>(closed)),
                 QorGraphicAttributeSet(static_cast<std::uint32_t>(word1), static_cast<std::uint32_t>(word2)));
    }
    return rep;
  }
  if (iKind == "point2" && dimensionOk(2)) {
    double x = 0, y = 0;
    long long symbol = 0;
    if (!ReadAttributes(values) || !Number(x) || !Number(y) || !Integer(symbol)) return nullptr;
    Qor2DPointRep* rep = Qor2DPointRep::CreateRep({x, y}, static_cast<int>(symbol));
    if (rep) Apply(*rep, values);
    return rep;
  }
  if (iKind == "text2" && dimensionOk(2)) {
    double x = 0, y = 0, height = 0;
    std::string font, text;
    if (!ReadAttributes(values) || !Number(x) || !Number(y) || !Number(height) || !Quoted(font) || !Quoted(text))
      return nullptr;
    Qor2DTextRep* rep = Qor2DTextRep::CreateRep({x, y}, text, height, font);
    if (rep) Apply(*rep, values);
    return rep;
  }
  if ((iKind == "other2" && dimensionOk(2)) || (iKind == "other3" && dimensionOk(3))) {
    std::string name;
    // The name is not used but must be consumed, or the next sibling would be read from it.
    if (!Word(name)) return nullptr;
    return iKind == "other2" ? static_cast<QorRep*>(Qor2DBagRep::CreateRep()) : Qor3DBagRep::CreateRep();
  }
  return nullptr;
}

}  // namespace

std::string QorKsrText(QorRep* iRep, int iSetting) {
  if (!iRep) return std::string();
  KsrWriter writer;
  // The head leaves the string ending in a line break, so the first word of the tree gets no
  // leading space.
  writer.text = "KSR 1 " + std::to_string(iSetting) + "\n";
  writer.Rep(iRep);
  if (writer.text.back() != '\n') writer.text.push_back('\n');
  writer.text.append("end\n");
  return writer.text;
}

int QorWriteKsr(QorRep* iRep, const char* iPath, const QorKSRSetting& iSetting, void*, int iAccessMode) {
  // The arguments are checked before the failure switch, so a bad call gives 1 even when the
  // switch is set.
  if (!iRep || iAccessMode != QorVizKSRCreateOrReplace) return 1;
  if (QorPrintTestSwitches::WriteKsr.ShouldFail()) return 3;
  const std::string text = QorKsrText(iRep, iSetting.GetValue());
  return SUCCEEDED(QorFileReplace::Write(iPath ? iPath : "", text.data(), text.size())) ? 0 : 2;
}

int QorWriteKsr(QorRep* iRep, char*& oBuffer, int& oSize, int iSetting, void*, int) {
  // Cleared before the checks, so a call that returns 1 or 3 leaves a null buffer and size 0.
  oBuffer = nullptr;
  oSize = 0;
  if (!iRep) return 1;
  if (QorPrintTestSwitches::WriteKsr.ShouldFail()) return 3;
  const std::string text = QorKsrText(iRep, iSetting);
  // Holds exactly oSize bytes with no terminating zero, so callers must go by the size.
  oBuffer = new char[text.size()];
  std::memcpy(oBuffer, text.data(), text.size());
  oSize = static_cast<int>(text.size());
  return 0;
}

void QorFreeKsrBuffer(char* iBuffer) { delete[] iBuffer; }

int QorReadKsr(const char* iBytes, std::size_t iSize, QorRep*& oRep, int* oSetting) {
  oRep = nullptr;
  if (!iBytes) return 1;
  KsrReader reader(iBytes, iSize);
  int setting = 0;
  if (!reader.Head(setting)) return 1;
  QorRep* rep = reader.Any(0, 0);
  if (!rep) return 1;
  // A complete tree followed by something other than "end" is refused too, and the tree already
  // built is destroyed.
  if (!reader.Tail()) {
    rep->Destroy();
    return 1;
  }
  oRep = rep;
  if (oSetting) *oSetting = setting;
  return 0;
}

int QorReadKsrFile(const char* iPath, QorRep*& oRep, int* oSetting) {
  oRep = nullptr;
  std::ifstream file(iPath ? iPath : "", std::ios::binary);
  // Only a file that does not open gives 2. An empty file opens, yields an empty text and gets 1
  // from QorReadKsr, because the head is missing.
  if (!file) return 2;
  std::ostringstream contents;
  contents << file.rdbuf();
  const std::string text = contents.str();
  return QorReadKsr(text.data(), text.size(), oRep, oSetting);
}
