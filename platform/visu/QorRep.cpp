// Representations of the scene graph: base, children of bags, 2D and 3D bags and polylines.
#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorVisuTestSwitches.h"

#include <algorithm>
#include <atomic>

namespace {
// Constructors and destructors of representations change this count; it is atomic, so counts made
// from several threads are not lost.
std::atomic<long> g_liveReps{0};
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorRep, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(Qor2DRep, TypeOfClass_Implementation, QorRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(Qor3DRep, TypeOfClass_Implementation, QorRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor2DBagRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor2DPolylineRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor3DBagRep, TypeOfClass_Implementation, Qor3DRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor3DPolylineRep, TypeOfClass_Implementation, Qor3DRep, "QorNull")

// ---- base ---------------------------------------------------------------------------------------

QorRep::QorRep() { ++g_liveReps; }
QorRep::~QorRep() { --g_liveReps; }

long QorRep::LiveReps() { return g_liveReps.load(); }

// Dropping the caller's reference may delete the object, so nothing may touch it after this call.
void QorRep::Destroy() { Release(); }

void QorRep::SetColor(int iRed, int iGreen, int iBlue) {
  // A colour given as RGB has no palette index, so -1 replaces an earlier one. SetColor(unsigned
  // int) relies on this order and writes its index afterwards.
  m_attributes.colorIndex = -1;
  m_attributes.red = std::clamp(iRed, 0, 255);
  m_attributes.green = std::clamp(iGreen, 0, 255);
  m_attributes.blue = std::clamp(iBlue, 0, 255);
}

// The raw values and the drawn colour part ways here: a red of 300 is kept as 300 for GetColorRGBA
// but drawn as 255.
void QorRep::SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) {
  m_rgba[0] = iRed, m_rgba[1] = iGreen, m_rgba[2] = iBlue, m_rgba[3] = iAlpha;
  m_rgbaGiven = true;
  SetColor(iRed, iGreen, iBlue);
}

bool QorRep::GetColorRGBA(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
  // The outputs stay untouched, so a caller may preset its defaults.
  if (!m_rgbaGiven) return false;
  oRed = m_rgba[0], oGreen = m_rgba[1], oBlue = m_rgba[2], oAlpha = m_rgba[3];
  return true;
}

void QorColorOfIndex(unsigned int iIndex, int& oRed, int& oGreen, int& oBlue) {
  static const int kBasic[8][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                   {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};
  if (iIndex < 8) {
    oRed = kBasic[iIndex][0];
    oGreen = kBasic[iIndex][1];
    oBlue = kBasic[iIndex][2];
    return;
  }
  // The grey falls as the index rises: 8 gives 247, 200 gives 55, 255 gives 0. The test comes
  // before the subtraction so that larger indexes cannot give a negative channel.
  int grey = iIndex > 255 ? 0 : 255 - static_cast<int>(iIndex);
  oRed = oGreen = oBlue = grey;
}

void QorRep::SetColor(unsigned int iIndex) {
  int r = 0, g = 0, b = 0;
  QorColorOfIndex(iIndex, r, g, b);
  SetColor(r, g, b);
  // Set after the RGB overload, which has just reset it to -1. The cap keeps a huge index from
  // turning negative in the cast: 0xffffffff would otherwise become -1, the mark of an RGB colour.
  m_attributes.colorIndex = iIndex > 0x7fffffffu ? 0x7fffffff : static_cast<int>(iIndex);
}

void QorRep::SetThickness(int iThickness) { m_attributes.thickness = std::clamp(iThickness, 1, 8); }

QorRep* QorRep::GetChild(int) const { return nullptr; }

void QorRep::BoxChanged() {
  // A copy: a parent that forgets its box does not change this list, but the walk stays sound if
  // one did.
  const std::vector<QorRep*> parents = m_parents;
  // ForgetBox answers true only for a bag that had kept a box. A bag reached by two routes is
  // therefore walked upwards once, since the second visit finds its box already forgotten.
  for (QorRep* parent : parents)
    if (parent->ForgetBox()) parent->BoxChanged();
}

// Searches depth first through the 1-based children. Add uses it to refuse cycles, and the
// recursion ends because the graph has none.
bool QorRep::Contains(const QorRep* iOther) const {
  if (!iOther) return false;
  if (iOther == this) return true;
  for (int i = 1; i <= GetChildCount(); ++i)
    if (QorRep* child = GetChild(i); child && child->Contains(iOther)) return true;
  return false;
}

// Depth first, so when a shared descendant can be reached by several routes the first one in child
// order is returned. With A holding B and B holding C, A's chain to C is {B, C}; its chain to
// itself is empty.
std::vector<QorRep*> QorRep::ChainTo(const QorRep* iDescendant) const {
  for (int i = 1; i <= GetChildCount(); ++i) {
    QorRep* child = GetChild(i);
    if (!child) continue;
    if (child == iDescendant) return {child};
    std::vector<QorRep*> below = child->ChainTo(iDescendant);
    if (!below.empty()) {
      // The chain is built from the bottom up: each level puts its own child in front as the
      // recursion returns.
      below.insert(below.begin(), child);
      return below;
    }
  }
  return {};
}

// ---- children of bags -----------------------------------------------------------------------------

QorRepChildren::~QorRepChildren() { RemoveAll(); }

// Erases one entry, which is enough because Add lists a bag once in each child.
void QorRepChildren::ForgetParent(QorRep* iChild) {
  auto& parents = iChild->m_parents;
  if (auto it = std::find(parents.begin(), parents.end(), m_bag); it != parents.end()) parents.erase(it);
}

HRESULT QorRepChildren::Add(QorRep* iBag, QorRep* iChild, int iDimension) {
  if (!iChild || iChild->GetDimension() != iDimension) return E_INVALIDARG;
  // A bag below its own child would make the graph a cycle. A bag no other bag holds lies below
  // nothing but itself: the walk down the child is needed only when the bag has parents (a bag
  // filled before it is placed, the usual order, has none).
  if (iChild == iBag || (iBag && !iBag->m_parents.empty() && iChild->Contains(iBag))) return E_INVALIDARG;
  // Each child lists this bag among its parents: a child that does not is not here yet, which its
  // parents, mostly fewer than the bag's children, tell first.
  const std::vector<QorRep*>& parents = iChild->m_parents;
  // Picks the shorter list to search first. For a bag of 100 children and a child with one parent,
  // one comparison usually settles that the child is new; with as many parents as children, the
  // bag's own list is searched directly.
  const bool maybeHere =
      parents.size() >= m_children.size() || std::find(parents.begin(), parents.end(), iBag) != parents.end();
  if (maybeHere && std::find(m_children.begin(), m_children.end(), iChild) != m_children.end()) return S_FALSE;
  m_bag = iBag;
  // Only the downward link counts a reference. The parent entry is a plain pointer, since a
  // reference in both directions would keep bag and child alive for ever; it must therefore be
  // erased before the bag goes.
  iChild->AddRef();
  m_children.push_back(iChild);
  iChild->m_parents.push_back(iBag);
  return S_OK;
}

HRESULT QorRepChildren::Remove(QorRep* iChild) {
  auto it = std::find(m_children.begin(), m_children.end(), iChild);
  if (!iChild || it == m_children.end()) return S_FALSE;
  m_children.erase(it);
  // The parent entry goes before the reference, because Release may delete the child.
  ForgetParent(iChild);
  iChild->Release();
  return S_OK;
}

void QorRepChildren::RemoveAll() {
  // The list is emptied before the first Release, so anything a child's deletion sets off finds a
  // bag without children rather than pointers to released ones.
  const QorVisInlineList<QorRep*, 2> children = m_children;
  m_children.clear();
  for (QorRep* child : children) {
    ForgetParent(child);
    child->Release();
  }
}

QorRep* QorRepChildren::Get(int iIndex) const {
  if (iIndex < 1 || iIndex > Size()) return nullptr;
  return m_children[static_cast<std::size_t>(iIndex - 1)];
}

// ---- 2D -----------------------------------------------------------------------------------------

Qor2DRenderer::~Qor2DRenderer() = default;

Qor2DRep::Qor2DRep() = default;
Qor2DRep::~Qor2DRep() = default;

// Stores the box as it is now; later changes reach the stored element only at the next call.
void Qor2DRep::ComputeBoundingElement(int) { m_boundingElement = GetBoundingBox(); }

Qor2DBagRep::Qor2DBagRep() = default;
Qor2DBagRep::~Qor2DBagRep() = default;

Qor2DBagRep* Qor2DBagRep::CreateRep() {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new Qor2DBagRep;
}

void Qor2DBagRep::Destroy() {
  m_children.RemoveAll();
  Release();
}

void Qor2DBagRep::ComputeBoundingElement(int iForce) {
  // A copy: a child's computation may change the bag's children (a frame it resizes stays).
  const QorVisInlineList<QorRep*, 2> children = m_children.All();
  for (QorRep* child : children) static_cast<Qor2DRep*>(child)->ComputeBoundingElement(iForce);
  // Runs after the children, so the bag's element takes in any size they changed during their own
  // computation.
  Qor2DRep::ComputeBoundingElement(iForce);
}

// Children are joined in the bag's own coordinates and the matrix is applied once to the whole.
// Nothing is kept, so each call measures again; hidden children count too.
Qor2DBoundingBox Qor2DBagRep::GetBoundingBox() const {
  Qor2DBoundingBox box;
  for (QorRep* child : m_children.All()) box.Add(static_cast<Qor2DRep*>(child)->GetBoundingBox());
  return box.Transformed(m_matrix);
}

void Qor2DBagRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown()) return;
  // The bag's matrix stands on the right, so it acts on a point first. With a bag moved by (10, 0)
  // and a support scaling by 2, the child point (1, 0) lands at (22, 0).
  QorMathTransformation2D toSupport = iToSupport * m_matrix;
  for (QorRep* child : m_children.All()) {
    auto* rep = static_cast<Qor2DRep*>(child);
    if (rep->IsShown()) rep->Render(ioRenderer, toSupport);
  }
}

Qor2DPolylineRep::Qor2DPolylineRep() = default;
Qor2DPolylineRep::~Qor2DPolylineRep() = default;

// Null is a possible answer, so callers must test it before use.
Qor2DPolylineRep* Qor2DPolylineRep::CreateRep(const std::vector<QorMathPoint2D>& iPoints, bool iClosed, bool iFilled) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  auto* rep = new Qor2DPolylineRep;
  if (!rep) return nullptr;
  rep->m_points = iPoints;
  rep->m_closed = iClosed;
  rep->m_filled = iFilled;
  return rep;
}

Qor2DPolylineRep* Qor2DPolylineRep::CreateRectangle(double iX1, double iY1, double iX2, double iY2, bool iFilled) {
  // The corners run around the outline and the closed flag joins the last to the first, so no
  // fifth point is needed. (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3).
  return CreateRep({{iX1, iY1}, {iX2, iY1}, {iX2, iY2}, {iX1, iY2}}, true, iFilled);
}

Qor2DBoundingBox Qor2DPolylineRep::GetBoundingBox() const {
  Qor2DBoundingBox box;
  for (const QorMathPoint2D& p : m_points) box.Add(p);
  return box;
}

void Qor2DPolylineRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown() || m_points.empty()) return;
  std::vector<QorMathPoint2D> points;
  points.reserve(m_points.size());
  for (const QorMathPoint2D& p : m_points) points.push_back(iToSupport * p);
  // The fill comes first so that the outline is drawn over its edge.
  if (IsFilled()) ioRenderer.FillPolygon(points, GetGraphicAttributes());
  ioRenderer.DrawPolyline(points, m_closed, GetGraphicAttributes());
}

// ---- 3D -----------------------------------------------------------------------------------------

Qor3DRep::Qor3DRep() = default;
Qor3DRep::~Qor3DRep() = default;

Qor3DBagRep::Qor3DBagRep() = default;
Qor3DBagRep::~Qor3DBagRep() = default;

Qor3DBagRep* Qor3DBagRep::CreateRep() {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new Qor3DBagRep;
}

void Qor3DBagRep::Destroy() {
  // Goes through RemoveAllChildren rather than straight to the list: bags that still hold this one
  // must forget boxes that counted its children.
  RemoveAllChildren();
  Release();
}

HRESULT Qor3DBagRep::AddChild(QorRep* iChild) {
  const HRESULT added = m_children.Add(this, iChild, 3);
  // Only a real addition changes the box; a refused or repeated child leaves it kept. The walk
  // upwards starts only if this bag had kept a box, as otherwise no bag above has one.
  if (added == S_OK && ForgetBox()) BoxChanged();
  return added;
}

HRESULT Qor3DBagRep::RemoveChild(QorRep* iChild) {
  const HRESULT removed = m_children.Remove(iChild);
  if (removed == S_OK && ForgetBox()) BoxChanged();
  return removed;
}

void Qor3DBagRep::RemoveAllChildren() {
  m_children.RemoveAll();
  if (ForgetBox()) BoxChanged();
}

void Qor3DBagRep::SetMatrix(const QorMathTransformation& iMatrix) {
  m_matrix = iMatrix;
  // The kept box already includes the matrix, so a new matrix makes it stale here and in the bags
  // above.
  if (ForgetBox()) BoxChanged();
}

// Clears the flag and reports its former value; m_box itself stays but is not read until it is
// measured again.
bool Qor3DBagRep::ForgetBox() {
  const bool kept = m_boxKept;
  m_boxKept = false;
  return kept;
}

Qor3DBoundingBox Qor3DBagRep::GetBoundingBox() const {
  if (m_boxKept) return m_box;
  Qor3DBoundingBox box;
  bool tracked = true;
  for (QorRep* child : m_children.All()) {
    // The cast holds because AddChild admits only children of dimension 3.
    auto* rep = static_cast<Qor3DRep*>(child);
    box.Add(rep->GetBoundingBox());
    // Asked after the child measured itself: a bag below keeps its box only then.
    tracked = tracked && rep->HasTrackedBox();
  }
  m_box = box.Transformed(m_matrix);
  // One untracked child is enough to stop the keeping, since it may change without telling its
  // parents. An empty bag stays tracked and keeps its box.
  m_boxKept = tracked;
  return m_box;
}

Qor3DPolylineRep::Qor3DPolylineRep() = default;
Qor3DPolylineRep::~Qor3DPolylineRep() = default;

Qor3DPolylineRep* Qor3DPolylineRep::CreateRep(const std::vector<QorMathPoint>& iPoints, bool iClosed) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  auto* rep = new Qor3DPolylineRep;
  if (!rep) return nullptr;
  rep->m_points = iPoints;
  rep->m_closed = iClosed;
  return rep;
}

// Measured from the points at each call; without points the box stays as constructed.
Qor3DBoundingBox Qor3DPolylineRep::GetBoundingBox() const {
  Qor3DBoundingBox box;
  for (const QorMathPoint& p : m_points) box.Add(p);
  return box;
}
