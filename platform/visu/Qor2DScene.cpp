// Custom reps and their primitives, the final bag, the frames of the drawing infrastructure, the
// drafting grid, the 2D visualisation adapter and the current context of builds.
#include "Qor2DCustomRep.h"
#include "QorI2DGeoVisu.h"
#include "QorIVisu.h"
#include "QorRyxBase2DGrid.h"
#include "QorVisManager.h"
#include "QorVisuTestSwitches.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebFrameReps.h"
#include "QorZebVisuAdapt.h"
#include "QorZebVisuToolbox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <new>

// Draws lines and frames on a 2D support and gathers children's representations into bags. A
// custom representation owns its primitives and passes each one the support transformation and the
// attributes to draw with; the frames either fill such a list or draw their rectangles directly.
// The adapter builds a bag, places it if it has a position, then asks its children for
// representations. Two pieces of state live outside the objects: a process-wide list of live grids
// under a lock, and a per-thread stack of context objects with its recorders.
QOR_IMPLEMENT_CLASS(Qor2DCustomRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")
QOR_IMPLEMENT_CLASS(Qor2DFinalBagRep, TypeOfClass_Implementation, Qor2DBagRep, "QorNull")
QOR_IMPLEMENT_CLASS(QorZebSheetFrameRep, TypeOfClass_Implementation, Qor2DRep, "QorNull")
QOR_IMPLEMENT_CLASS(QorZebSheetFrameGradient, TypeOfClass_Implementation, Qor2DCustomRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebViewFrameRep, TypeOfClass_Implementation, Qor2DCustomRep, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebVisuAdapt, TypeOfClass_DataExtension, QorExtIVisu, "QorNull")

// ---- primitives -----------------------------------------------------------------------------------

Qor2DGP::~Qor2DGP() = default;

// The floats are x, y pairs, so the caller must supply twice iPointCount of them: 4 points read 8
// floats. They are copied, and a null array gives a line without points.
Qor2DLineGP::Qor2DLineGP(const float* iPoints, int iPointCount, int iType, int iClosed)
    : m_type(iType), m_closed(iClosed) {
  for (int i = 0; iPoints && i < iPointCount; ++i) m_points.emplace_back(iPoints[2 * i], iPoints[2 * i + 1]);
}

Qor2DLineGP::~Qor2DLineGP() = default;

Qor2DBoundingBox Qor2DLineGP::GetBoundingBox() const {
  Qor2DBoundingBox box;
  for (const QorMathPoint2D& p : m_points) box.Add(p);
  return box;
}

void Qor2DLineGP::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport,
                         const QorGraphicAttributes& iAttributes) const {
  std::vector<QorMathPoint2D> points;
  for (const QorMathPoint2D& p : m_points) points.push_back(iToSupport * p);
  // Type 1 draws separate segments and ignores the closed flag: points 0-1, then 2-3. With 5
  // points the last one has no partner and is not drawn.
  if (m_type == 1) {
    // Comparing i + 1 with the size avoids size() - 1, which would wrap to a huge unsigned value
    // for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
      ioRenderer.DrawPolyline({points[i], points[i + 1]}, false, iAttributes);
    return;
  }
  // Only the exact value 1 closes the line; another non-zero value leaves it open.
  ioRenderer.DrawPolyline(points, m_closed == 1, iAttributes);
}

// ---- custom rep -----------------------------------------------------------------------------------

Qor2DCustomRep::Qor2DCustomRep() = default;
// The representation owns its primitives, so they are destroyed with it.
Qor2DCustomRep::~Qor2DCustomRep() { RemoveAllGPs(); }

Qor2DCustomRep* Qor2DCustomRep::CreateRep() {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  return new Qor2DCustomRep;
}

Qor2DGP* Qor2DCustomRep::GetGP(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetGPSize()) return nullptr;
  return m_gps[static_cast<std::size_t>(iIndex)].gp;
}

// Takes over the primitive on success. Refusing null here lets the drawing, box and removal loops
// use each entry without a test.
HRESULT Qor2DCustomRep::AddGP(Qor2DGP* iGP, const QorGraphicAttributeSet& iAttributes) {
  if (!iGP) return E_INVALIDARG;
  m_gps.push_back({iGP, iAttributes});
  return S_OK;
}

HRESULT Qor2DCustomRep::Modify(Qor2DGP* iOld, Qor2DGP* iNew, const QorGraphicAttributeSet& iAttributes) {
  if (!iNew) return E_INVALIDARG;
  for (Entry& e : m_gps)
    if (e.gp == iOld) {
      // The new primitive takes the old one's place, so the drawing order is kept. The old one
      // leaves the list without being destroyed, and RemoveAllGPs no longer reaches it.
      e.gp = iNew;
      e.attributes = iAttributes;
      return S_OK;
    }
  return E_INVALIDARG;
}

HRESULT Qor2DCustomRep::GetAttribut(int iIndex, QorGraphicAttributeSet& oAttributes) const {
  // Attribute indices start at 1, while GetGP counts from 0: index 1 here names the primitive that
  // GetGP(0) returns.
  if (iIndex < 1 || iIndex > GetGPSize()) return E_INVALIDARG;
  oAttributes = m_gps[static_cast<std::size_t>(iIndex - 1)].attributes;
  return S_OK;
}

HRESULT Qor2DCustomRep::SetAttribut(int iIndex, const QorGraphicAttributeSet& iAttributes) {
  if (iIndex < 1 || iIndex > GetGPSize()) return E_INVALIDARG;
  m_gps[static_cast<std::size_t>(iIndex - 1)].attributes = iAttributes;
  return S_OK;
}

void Qor2DCustomRep::RemoveAllGPs() {
  std::vector<Entry> gps;
  // The list is emptied before the first Destroy, so code reached from a destruction finds no
  // entry pointing to a destroyed primitive.
  gps.swap(m_gps);
  for (Entry& e : gps) e.gp->Destroy();
}

Qor2DBoundingBox Qor2DCustomRep::GetBoundingBox() const {
  Qor2DBoundingBox box;
  for (const Entry& e : m_gps) box.Add(e.gp->GetBoundingBox());
  return box;
}

void Qor2DCustomRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown()) return;
  for (const Entry& e : m_gps) {
    // A fresh copy for each primitive keeps one primitive's colour from passing to the next.
    QorGraphicAttributes attributes = GetGraphicAttributes();
    // Without RGB the entry's colour index replaces just the three colour values; the other
    // attributes still come from the representation.
    if (!m_useRGB) QorColorOfIndex(e.attributes.GetColorIndex(), attributes.red, attributes.green, attributes.blue);
    e.gp->Render(ioRenderer, iToSupport, attributes);
  }
}

Qor2DFinalBagRep::Qor2DFinalBagRep() = default;
Qor2DFinalBagRep::~Qor2DFinalBagRep() = default;

// ---- sheet frames ---------------------------------------------------------------------------------

namespace {
constexpr float kInnerBorder = 10.0f;

// The corners go round the rectangle so that the closed line does not cross itself. The result is
// null when memory runs out, which the caller must test.
Qor2DLineGP* Rectangle(float iX1, float iY1, float iX2, float iY2) {
  const float points[8] = {iX1, iY1, iX2, iY1, iX2, iY2, iX1, iY2};
  return new (std::nothrow) Qor2DLineGP(points, 4, 0, 1);
}
}  // namespace

QorZebSheetFrameRep::QorZebSheetFrameRep() = default;
QorZebSheetFrameRep::~QorZebSheetFrameRep() = default;

QorZebSheetFrameRep* QorZebSheetFrameRep::CreateRep(float iWidth, float iHeight) {
  // Written as a negated comparison so that a NaN size is refused along with zero and negative
  // ones.
  if (QorVisuTestSwitches::CreateRep.ShouldFail() || !(iWidth > 0.0f) || !(iHeight > 0.0f)) return nullptr;
  auto* rep = new QorZebSheetFrameRep;
  if (!rep) return nullptr;
  rep->m_width = iWidth;
  rep->m_height = iHeight;
  return rep;
}

Qor2DBoundingBox QorZebSheetFrameRep::GetBoundingBox() const { return {0.0, 0.0, m_width, m_height}; }

void QorZebSheetFrameRep::Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const {
  if (!IsShown()) return;
  // The margin is at most a quarter of the smaller side, so the inner rectangle keeps at least
  // half of each dimension. A 400 x 300 sheet gets 10; a 20 x 100 sheet gets 5, and its inner
  // rectangle runs from 5 to 15 across.
  const float inner = std::min({kInnerBorder, m_width / 4.0f, m_height / 4.0f});
  for (auto [x1, y1, x2, y2] : {std::array<float, 4>{0.0f, 0.0f, m_width, m_height},
                                std::array<float, 4>{inner, inner, m_width - inner, m_height - inner}}) {
    // Each corner is transformed on its own because a rotated rectangle no longer has sides
    // parallel to the axes.
    std::vector<QorMathPoint2D> points = {iToSupport * QorMathPoint2D(x1, y1), iToSupport * QorMathPoint2D(x2, y1),
                                          iToSupport * QorMathPoint2D(x2, y2), iToSupport * QorMathPoint2D(x1, y2)};
    ioRenderer.DrawPolyline(points, true, GetGraphicAttributes());
  }
}

QorZebSheetFrameGradient::QorZebSheetFrameGradient() = default;
QorZebSheetFrameGradient::~QorZebSheetFrameGradient() = default;

QorZebSheetFrameGradient* QorZebSheetFrameGradient::CreateRep(float iWidth, float iHeight) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail() || !(iWidth > 0.0f) || !(iHeight > 0.0f)) return nullptr;
  auto* rep = new QorZebSheetFrameGradient;
  if (!rep) return nullptr;
  rep->m_width = iWidth;
  rep->m_height = iHeight;
  const float inner = std::min({kInnerBorder, iWidth / 4.0f, iHeight / 4.0f});
  // Halfway between the outer and inner borders: with a margin of 10 the third rectangle lies 5
  // inside the sheet's edge.
  const float shade = inner / 2.0f;
  for (Qor2DLineGP* gp :
       {Rectangle(0.0f, 0.0f, iWidth, iHeight), Rectangle(inner, inner, iWidth - inner, iHeight - inner),
        Rectangle(shade, shade, iWidth - shade, iHeight - shade)})
    if (!gp || FAILED(rep->AddGP(gp, QorGraphicAttributeSet(0xFD040400u, 0x000000FFu)))) {
      delete gp;
      rep->Release();
      return nullptr;
    }
  return rep;
}

// ---- view frame -----------------------------------------------------------------------------------

QorZebViewFrameRep::QorZebViewFrameRep(bool iFirst, bool iSecond) : m_flags{iFirst, iSecond} {
  SetBoundingElement(Qor2DBoundingBox());
}

QorZebViewFrameRep::~QorZebViewFrameRep() = default;

// The corners are opposite ones, given before iMatrix is applied. Each call rebuilds the
// primitive, since its points already include the matrix.
void QorZebViewFrameRep::SetFrameSize(const QorMathPoint2D& iCorner1, const QorMathPoint2D& iCorner2,
                                      const QorMathTransformation2D& iMatrix) {
  m_corner1 = iCorner1;
  m_corner2 = iCorner2;
  m_matrix = iMatrix;
  AddOrReplaceGP();
}

void QorZebViewFrameRep::SetNormalFrameColor(const ColorRGB& iColor) {
  m_color = iColor;
  SetColor(iColor.red, iColor.green, iColor.blue);
  // With RGB in use, Render skips the colour index, so a new colour needs no new primitive.
  UseRGBColor(true);
}

void QorZebViewFrameRep::AddOrReplaceGP() {
  // Two corners are completed to four, in order round the frame, and all are transformed. With the
  // identity matrix, (0,0) and (4,2) give (0,0), (4,0), (4,2), (0,2).
  QorMathPoint2D c[4] = {m_matrix * m_corner1, m_matrix * QorMathPoint2D(m_corner2.GetX(), m_corner1.GetY()),
                         m_matrix * m_corner2, m_matrix * QorMathPoint2D(m_corner1.GetX(), m_corner2.GetY())};
  float points[8];
  for (int i = 0; i < 4; ++i) {
    points[2 * i] = static_cast<float>(c[i].GetX());
    points[2 * i + 1] = static_cast<float>(c[i].GetY());
  }
  auto* gp = new (std::nothrow) Qor2DLineGP(points, 4, 0, 1);
  // The new primitive is made before the old one is removed, so a failed allocation leaves the
  // previous frame in place.
  if (!gp) return;
  RemoveAllGPs();
  AddGP(gp, FrameAttributes());
}

// ---- grid -----------------------------------------------------------------------------------------

namespace {
std::mutex g_gridsLock;
// Callers must hold g_gridsLock. The list is created at first use and is not deleted, so grids
// built or destroyed during static initialisation and program exit still find it.
std::vector<QorRyxBase2DGrid*>& Grids() {
  static auto* grids = new std::vector<QorRyxBase2DGrid*>;
  return *grids;
}
}  // namespace

QorRyxBase2DGrid::QorRyxBase2DGrid() {
  std::lock_guard<std::mutex> lock(g_gridsLock);
  Grids().push_back(this);
}

QorRyxBase2DGrid::~QorRyxBase2DGrid() {
  std::lock_guard<std::mutex> lock(g_gridsLock);
  auto& grids = Grids();
  grids.erase(std::remove(grids.begin(), grids.end(), this), grids.end());
}

// Returns a copy taken under the lock, so the caller can walk it without holding the lock. The
// pointers are lent: the copy does not keep a grid alive.
std::vector<QorRyxBase2DGrid*> QorRyxBase2DGrid::LiveGrids() {
  std::lock_guard<std::mutex> lock(g_gridsLock);
  return Grids();
}

// Copies the getters' answers into the members, so a later change in an answer reaches them only
// at the next call. m_refreshes counts the calls.
void QorRyxBase2DGrid::RefreshVisu() {
  ++m_refreshes;
  m_firstSpacing = GetFirstSpacing();
  m_firstSubdivisions = GetFirstSubdivisionCount();
  m_secondSpacing = GetSecondSpacing();
  m_secondSubdivisions = GetSecondSubdivisionCount();
  m_origin = GetGridOrigin();
  m_first = GetFirstDirection();
  m_second = GetSecondDirection();
}

// ---- 2D visualisation adapter ---------------------------------------------------------------------

QorZebVisuAdapt::QorZebVisuAdapt() : m_interface(IID_QorI2DGeoVisu) {}
QorZebVisuAdapt::QorZebVisuAdapt(const IID& iInterface) : m_interface(iInterface) {}
QorZebVisuAdapt::~QorZebVisuAdapt() = default;

// With these defaults BuildRep gives a bag with no children and the identity matrix.
void QorZebVisuAdapt::GetVisuChildren(QorListValQorBaseUnknown_var&) {}
bool QorZebVisuAdapt::HasPosition() { return false; }
double QorZebVisuAdapt::GetX() { return 0.0; }
double QorZebVisuAdapt::GetY() { return 0.0; }
double QorZebVisuAdapt::GetScale() { return 1.0; }
double QorZebVisuAdapt::GetAngle() { return 0.0; }
bool QorZebVisuAdapt::IsInPrintTransaction() { return false; }
Qor2DBagRep* QorZebVisuAdapt::CreateMy2DBagRep() { return Qor2DBagRep::CreateRep(); }

namespace {
/// The 2D representation of a child through the interface given, lent; null when it gives none.
QorRep* ChildRep(QorBaseUnknown* iChild, const IID& iInterface) {
  void* answer = nullptr;
  if (FAILED(iChild->QueryInterface(iInterface, &answer)) || !answer) return nullptr;
  QorBaseUnknown_var held(static_cast<QorBaseUnknown*>(answer));
  // The query's reference is given back because held has its own, which keeps the child's
  // interface alive until the return.
  static_cast<QorBaseUnknown*>(answer)->Release();
  auto* visu = dynamic_cast<QorIVisu*>(held.Get());
  QorRep* rep = visu ? visu->GiveRep() : nullptr;
  // A 3D representation counts as none, since a 2D bag accepts only 2D children.
  return rep && rep->GetDimension() == 2 ? rep : nullptr;
}
}  // namespace

// The caller receives the bag's creation reference; QorExtIVisu::GiveRep releases it once it holds
// the bag itself.
QorRep* QorZebVisuAdapt::BuildRep() {
  Qor2DBagRep* bag = CreateMy2DBagRep();
  if (!bag) return nullptr;
  if (HasPosition()) {
    // The angle is in radians. Scale 2 and angle pi/2 give about 0, 2, -2, 0 for the first four
    // values, followed by X and Y. Without a position, scale and angle are not read.
    const double s = GetScale(), a = GetAngle();
    bag->SetMatrix(
        QorMathTransformation2D(s * std::cos(a), s * std::sin(a), -s * std::sin(a), s * std::cos(a), GetX(), GetY()));
  }
  QorListValQorBaseUnknown_var children;
  GetVisuChildren(children);
  // The list is indexed from 1. Its order becomes the bag's order, which is also the drawing
  // order.
  for (int i = 1; i <= children.Size(); ++i) {
    QorBaseUnknown_var child = children[i];
    if (!child) continue;
    if (QorRep* rep = ChildRep(child.Get(), m_interface)) {
      bag->AddChild(rep);
      continue;
    }
    // A child that gives no 2D representation through the interface is left to the toolbox, which
    // receives the bag.
    QorZebVisuToolbox::AddDelegatedVisuObject(child, bag);
  }
  return bag;
}

// ---- current context ------------------------------------------------------------------------------

namespace {
// One stack per thread, so builds running in parallel do not see each other's context. Each entry
// holds a reference to its object.
std::vector<QorBaseUnknown_var>& ContextStack() {
  thread_local std::vector<QorBaseUnknown_var> stack;
  return stack;
}
QorZebContextPushes*& ContextPushes() {
  thread_local QorZebContextPushes* pushes = nullptr;
  return pushes;
}
}  // namespace

// Recorders form a chain through m_previous, and only the newest one records. They must be
// destroyed on the same thread in the reverse order of creation, because the destructor puts back
// the saved predecessor.
QorZebContextPushes::QorZebContextPushes() : m_previous(ContextPushes()) { ContextPushes() = this; }
QorZebContextPushes::~QorZebContextPushes() { ContextPushes() = m_previous; }

HRESULT QorZebCurrentContextServices::PushObjectInContext(const QorBaseUnknown_var& iObject) {
  if (QorVisuTestSwitches::PushObjectInContext.ShouldFail()) return E_FAIL;
  if (!iObject) return E_INVALIDARG;
  ContextStack().push_back(iObject);
  if (QorZebContextPushes* pushes = ContextPushes()) {
    std::vector<QorBaseUnknown*> stack;
    // Records the whole stack, innermost object first: pushing A then B records [A], then [B, A].
    // The recorded pointers hold no reference, and pops are not recorded.
    for (auto it = ContextStack().rbegin(); it != ContextStack().rend(); ++it) stack.push_back((*it)->GetImpl());
    pushes->m_stacks.push_back(stack);
  }
  return S_OK;
}

// Each successful push needs one pop, which makes the object below current again. An empty stack
// gives E_FAIL.
HRESULT QorZebCurrentContextServices::PopObjectInContext() {
  if (QorVisuTestSwitches::PopObjectInContext.ShouldFail()) return E_FAIL;
  if (ContextStack().empty()) return E_FAIL;
  ContextStack().pop_back();
  return S_OK;
}

QorBaseUnknown_var QorZebCurrentContextServices::GetCurrentObject() {
  return ContextStack().empty() ? QorBaseUnknown_var() : ContextStack().back();
}

int QorZebCurrentContextServices::GetDepth() { return static_cast<int>(ContextStack().size()); }
