/*
 * Draws an instance placed on a sheet and measures it. BuildRep lets the base build the bag, then
 * adds the frame and drafting grid the instance asks for, coloured or hidden by whether it is
 * activated. Later notifications go through ModifyRep, which resets the bag's matrix from the
 * instance's position, scale and angle, or recomputes the bag's box, which in turn resizes the
 * frame. The built representation is remembered in m_built for GetFrameBoundingBox until
 * UnreferenceRep clears it. The grid points back to the adapter, so the adapter destroys it in
 * UnreferenceRep or, at the latest, in its destructor.
 */
#include "visu2d/QorVynDiagramInstanceVisuAdapt.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "Qor2DCustomRep.h"
#include "Qor3DBoundingBoxRender.h"
#include "QorIModelEvents.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynView.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DViewFrameComputation.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorIZebPosition2D.h"
#include "QorRyxBase2DGrid.h"
#include "QorZebFrameReps.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "QorZebPositioningToolbox.h"
#include "VYNI3DVisu.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// One whole turn in radians: GetAngle brings angles below it and ModifyRep refuses angles that
// reach it.
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
}

/// The frame around a placed instance's content.
class MyFrameRep : public QorZebViewFrameRep {
  QOR_DECLARE_CLASS(MyFrameRep)
 public:
  // Gives a new frame whose first reference belongs to the caller, who releases it once a bag
  // holds the frame.
  static MyFrameRep* Create(QorBaseUnknown* iInstance) { return new MyFrameRep(iInstance); }
  ~MyFrameRep() override = default;

  /// Sizes the frame from its bag's box (with the 3D mini-box of a capture's content) and margins.
  void UpdateFrameSize();
  // Order is xmin, xmax, ymin, ymax, margins included, and all zero until the first
  // UpdateFrameSize. The box constructor takes both minima first, so GetFrameBoundingBox swaps the
  // middle two.
  const float* GetFrameBox() const { return m_frameBox; }

  const ColorRGB m_activatedColor{213, 65, 65};
  const ColorRGB m_normalColor{65, 173, 213};

 protected:
  /// A capture instance's frame is a plain rectangle of four separate segments.
  void AddOrReplaceGP() override;

 private:
  // The frame is given an empty box of its own because it is sized from its bag's box. Were the
  // frame counted there, it would grow at each computation: a width of 100 would give 120, then
  // 144.
  explicit MyFrameRep(QorBaseUnknown* iInstance)
      : QorZebViewFrameRep(false, false), m_storedBox(0.0, 0.0, 10.0, 10.0), m_instance(iInstance) {
    SetBoundingElement(Qor2DBoundingBox());
  }
  float m_frameBox[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  Qor2DBoundingBox m_storedBox;
  QorBaseUnknown_WR m_instance;
};
QOR_IMPLEMENT_CLASS_NULL_CREATOR(MyFrameRep, TypeOfClass_Implementation, QorZebViewFrameRep, "QorNull")

/// The root bag of a placed instance; it may carry the frame.
class MyBagRep : public Qor2DFinalBagRep {
  QOR_DECLARE_CLASS(MyBagRep)
 public:
  static MyBagRep* Create(QorBaseUnknown* iInstance) { return new MyBagRep(iInstance); }
  ~MyBagRep() override = default;

  // The pointer is cleared before the base destroys the bag, so that a box computation during or
  // after it cannot reach a frame that is gone.
  void Destroy() override {
    m_frameRep = nullptr;
    Qor2DFinalBagRep::Destroy();
  }
  // The base goes first: UpdateFrameSize reads the box that this call has just refreshed.
  void ComputeBoundingElement(int iForce) override {
    Qor2DFinalBagRep::ComputeBoundingElement(iForce);
    if (m_frameRep) m_frameRep->UpdateFrameSize();
  }
  void ShowFrame(bool iShow);
  MyFrameRep* GetFrameRep() const { return m_frameRep; }

 private:
  explicit MyBagRep(QorBaseUnknown* iInstance) : m_instance(iInstance) {}
  bool m_frameShown = false;
  // Lent: the bag's reference to its child keeps the frame alive. Null while no frame is shown.
  MyFrameRep* m_frameRep = nullptr;
  QorBaseUnknown_WR m_instance;
};
QOR_IMPLEMENT_CLASS_NULL_CREATOR(MyBagRep, TypeOfClass_Implementation, Qor2DFinalBagRep, "QorNull")

/// The drafting grid of a placed instance, following the instance's placement and grid steps.
class QorVynInstanceGrid : public QorRyxBase2DGrid {
 public:
  // Keeps a plain pointer to the adapter, read at each query, so the grid follows the instance's
  // current placement without being told of changes. The adapter must destroy the grid before it
  // goes.
  explicit QorVynInstanceGrid(QorVynDiagramInstanceVisuAdapt* iOwner) : m_owner(iOwner) {}
  double GetFirstSpacing() override {
    if (VYN_NULL(m_owner, "")) return 10.0;
    return 10.0 * m_owner->GetScale();
  }
  // The step is cut to a whole number, so 4.7 gives 4 subdivisions.
  int GetFirstSubdivisionCount() override {
    if (VYN_NULL(m_owner, "")) return 10;
    return static_cast<int>(m_owner->GetFirstGridStep());
  }
  double GetSecondSpacing() override {
    if (VYN_NULL(m_owner, "")) return 10.0;
    return 10.0 * m_owner->GetScale();
  }
  int GetSecondSubdivisionCount() override {
    if (VYN_NULL(m_owner, "")) return 10;
    return static_cast<int>(m_owner->GetSecondGridStep());
  }
  QorMathPoint2D GetGridOrigin() override {
    if (VYN_NULL(m_owner, "")) return {0.0, 0.0};
    return {m_owner->GetX(), m_owner->GetY()};
  }
  QorMathDirection2D GetFirstDirection() override {
    if (VYN_NULL(m_owner, "")) return {1.0, 0.0};
    const double a = m_owner->GetAngle();
    return {std::cos(a), std::sin(a)};
  }
  // The first direction turned a quarter turn: at an angle of 90 degrees the first is (0, 1) and
  // this one (-1, 0).
  QorMathDirection2D GetSecondDirection() override {
    if (VYN_NULL(m_owner, "")) return {0.0, 1.0};
    const double a = m_owner->GetAngle();
    return {-std::sin(a), std::cos(a)};
  }
  int GetGridSpare() override { return 0; }

 private:
  QorVynDiagramInstanceVisuAdapt* m_owner;
};

// ---- the bag and its frame -----------------------------------------------------------------------

void MyBagRep::ShowFrame(bool iShow) {
  // A repeated request changes nothing, so a rebuild cannot add a second frame to the same bag.
  if (iShow == m_frameShown) return;
  m_frameShown = iShow;
  if (iShow) {
    QorBaseUnknown_var instance(m_instance.Get());
    if (VYN_NULL(instance, "NULL handler")) return;
    m_frameRep = MyFrameRep::Create(instance.Get());
    if (VYN_NULL(m_frameRep, "")) return;
    AddChild(m_frameRep);
    m_frameRep->Release();  // the bag holds it
    return;
  }
  if (VYN_NULL(m_frameRep, "")) return;
  MyFrameRep* frame = m_frameRep;
  // Cleared before the removal, which may release the last reference to the frame, so the bag
  // never keeps a pointer to a deleted one.
  m_frameRep = nullptr;
  RemoveChild(frame);
}

// Takes the bag's box, adds a capture's 3D content where there is some, then widens each side by a
// tenth of the size, at least 4. Content from 0 to 100 by 0 to 20 gets margins of 10 and 4, so the
// frame runs from -10 to 110 and from -4 to 24.
void MyFrameRep::UpdateFrameSize() {
  Qor2DBoundingBox box;
  QorMathTransformation2D inverse, translation;
  const std::vector<QorRep*>& parents = GetParents();
  auto* parent = parents.empty() ? nullptr : dynamic_cast<Qor2DBagRep*>(parents.front());
  if (VYN_NULL(parent, "")) return;
  box = parent->GetBoundingElement();
  const QorMathTransformation2D& matrix = parent->GetMatrix();
  // With several parents no single bag matrix applies, so the stored box is used and both
  // transformations stay at their defaults.
  if (parents.size() > 1) {
    box = m_storedBox;
  } else {
    QorMathTransformation2D computed;
    if (SUCCEEDED(matrix.ComputeInverse(computed))) inverse = computed;
    translation = QorMathTransformation2D::Translation(matrix.GetTranslation());
  }
  // An empty bag still gets a visible frame, moved to the bag's place but neither scaled nor
  // turned. A bag at (50, 20) gives 50 to 60 by 20 to 30, and with margins of 4 the frame runs
  // from 46 to 64 and from 16 to 34.
  if (box.IsEmpty()) box = m_storedBox.Transformed(translation);

  QorBaseUnknown_var instance(m_instance.Get());
  // Only instances that compute their frame from a 3D view take this part. A missing provider or
  // context ends the update with the previous frame size kept, while a view matrix that cannot be
  // read just leaves the 3D content out.
  if (instance && QorIVynView3DViewFrameComputation_var(instance)) {
    QorIRyxFrameMiniBoxProvider_var provider(instance);
    if (VYN_NULL(provider, "NULL handler")) return;
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(provider);
    if (VYN_NULL(context, "NULL handler")) return;
    QorMathTransformation view3D;
    if (SUCCEEDED(context->GetView3DMatrix(view3D))) {
      if (Qor2DBoundingBox* mini = provider->GetFrameMiniBoxInMatrix(view3D)) {
        // The bag's matrix brings the mini-box into the coordinates of the bag's box before the
        // two are joined. The mini-box is owned here and deleted after use.
        box.Add(mini->Transformed(matrix));
        delete mini;
      }
    }
  }

  const auto xmin = static_cast<float>(box.GetXMin()), xmax = static_cast<float>(box.GetXMax());
  const auto ymin = static_cast<float>(box.GetYMin()), ymax = static_cast<float>(box.GetYMax());
  const float mx = std::max(4.0f, 0.1f * (xmax - xmin));
  const float my = std::max(4.0f, 0.1f * (ymax - ymin));
  m_frameBox[0] = xmin - mx;
  m_frameBox[1] = xmax + mx;
  m_frameBox[2] = ymin - my;
  m_frameBox[3] = ymax + my;
  // The frame is a child of the bag, whose matrix will be applied to it. Passing the inverse
  // cancels that, since the corners already include the bag's placement.
  SetFrameSize({m_frameBox[0], m_frameBox[2]}, {m_frameBox[1], m_frameBox[3]}, inverse);
}

void MyFrameRep::AddOrReplaceGP() {
  QorBaseUnknown_var instance(m_instance.Get());
  if (VYN_NULL(instance, "NULL handler")) return;
  if (!QorIVynCaptureInstance_var(instance)) {
    QorZebViewFrameRep::AddOrReplaceGP();
    return;
  }
  // The frame holds at most one primitive: none means a first drawing, one means a replacement,
  // and more is refused.
  const int count = GetGPSize();
  if (VYN_FALSE(count <= 1, "")) return;
  const QorMathPoint2D c1 = GetFrameMatrix() * GetFirstCorner(), c2 = GetFrameMatrix() * GetSecondCorner();
  const auto x1 = static_cast<float>(c1.GetX()), y1 = static_cast<float>(c1.GetY());
  const auto x2 = static_cast<float>(c2.GetX()), y2 = static_cast<float>(c2.GetY());
  // Eight points taken in pairs, each corner appearing twice. Corners (0, 0) and (10, 5) give the
  // segments (0,0)-(0,5), (0,5)-(10,5), (10,5)-(10,0) and (10,0)-(0,0).
  const float points[16] = {x1, y1, x1, y2, x1, y2, x2, y2, x2, y2, x2, y1, x2, y1, x1, y1};
  auto* gp = new (std::nothrow) Qor2DLineGP(points, 8, 1, 0);
  if (VYN_NULL(gp, "")) return;
  if (count == 1) {
    Qor2DGP* old = GetGP(0);
    if (VYN_NULL(old, "")) {
      // The new primitive has not been given to the frame yet, so it must be freed here.
      delete gp;
      return;
    }
    // The new primitive takes the old one's place before the old one is destroyed, so the frame
    // never refers to a destroyed primitive.
    Modify(old, gp, FrameAttributes());
    old->Destroy();
    return;
  }
  AddGP(gp, FrameAttributes());
}

// ---- the adapter ---------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynDiagramInstanceVisuAdapt, TypeOfClass_DataExtension, QorZebVisuAdapt, "QorNull")

QorVynDiagramInstanceVisuAdapt::QorVynDiagramInstanceVisuAdapt() = default;
QorVynDiagramInstanceVisuAdapt::QorVynDiagramInstanceVisuAdapt(const IID& iInterface) : QorZebVisuAdapt(iInterface) {}

QorVynDiagramInstanceVisuAdapt::~QorVynDiagramInstanceVisuAdapt() {
  // Covers an adapter that goes without UnreferenceRep having been called; the grid would
  // otherwise keep a pointer to it.
  if (m_grid) {
    m_grid->Destroy();
    m_grid->Release();
    m_grid = nullptr;
  }
}

HRESULT QorVynDiagramInstanceVisuAdapt::SetFirstGridStep(double iStep) {
  // The step must be above 0.1, so 0.1 itself is refused, and a refused value leaves the former
  // step in place.
  if (VYN_FALSE(iStep > 0.1, "")) return E_UNEXPECTED;
  m_firstGridStep = iStep;
  return S_OK;
}

HRESULT QorVynDiagramInstanceVisuAdapt::SetSecondGridStep(double iStep) {
  if (VYN_FALSE(iStep > 0.1, "")) return E_UNEXPECTED;
  m_secondGridStep = iStep;
  return S_OK;
}

QorBaseUnknown_var QorVynDiagramInstanceVisuAdapt::GetInstanceReference() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorBaseUnknown_var();
  return instance->GetReference();
}

// The only child is the referenced view: the content is drawn from the reference, and the instance
// contributes its placement. Nothing is appended when the reference is no view.
void QorVynDiagramInstanceVisuAdapt::GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) {
  QorIVynView_var view(GetInstanceReference());
  if (VYN_NULL(view, "NULL handler")) return;
  ioChildren.Append(QorBaseUnknown_var(view));
}

double QorVynDiagramInstanceVisuAdapt::GetX() {
  QorIVynCoreViewInstance_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return 0.0;
  return core->GetX();
}

double QorVynDiagramInstanceVisuAdapt::GetY() {
  QorIVynCoreViewInstance_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return 0.0;
  return core->GetY();
}

// Without a core view instance the scale falls back to 1, which together with zero position and
// angle makes a neutral placement; 0 would collapse the content.
double QorVynDiagramInstanceVisuAdapt::GetScale() {
  QorIVynCoreViewInstance_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return 1.0;
  return core->GetScale();
}

// Brings the stored angle into the range from 0 up to, but not including, a whole turn, as
// ModifyRep requires. For example, -90 degrees becomes 270 and 450 becomes 90.
double QorVynDiagramInstanceVisuAdapt::GetAngle() {
  QorIVynCoreViewInstance_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return 0.0;
  double r = std::fmod(core->GetAngle(), kTwoPi);
  if (r < 0.0) r += kTwoPi;
  // fmod of a value just below a whole turn may round up to the turn itself.
  if (r >= kTwoPi) r = 0.0;
  return r;
}

// BuildRep, ModifyRep and GetFrameBoundingBox cast the representation back to this bag type to
// reach the frame.
Qor2DBagRep* QorVynDiagramInstanceVisuAdapt::CreateMy2DBagRep() { return MyBagRep::Create(GetImpl()); }

QorRep* QorVynDiagramInstanceVisuAdapt::BuildRep() {
  ConnectBoxObserver();
  QorRep* result = QorZebVisuAdapt::BuildRep();
  // Remembered before the checks, so it always matches the result of the latest base build, null
  // included.
  m_built = result;
  if (VYN_NULL(result, "")) return nullptr;
  auto* bag = dynamic_cast<MyBagRep*>(result);
  if (VYN_NULL(bag, "")) return result;
  const bool frame = IsFrameShown(), grid = HasGrid();
  if (IsLookActivated()) {
    if (grid && !m_grid) {
      m_grid = new (std::nothrow) QorVynInstanceGrid(this);
      // Without memory for the grid the representation is still returned, but the frame is not set
      // up.
      if (VYN_NULL(m_grid, "")) return result;
      m_grid->SetShowMode(1);
      m_grid->RefreshVisu();
    }
    if (frame) {
      bag->ShowFrame(true);
      if (MyFrameRep* f = bag->GetFrameRep()) f->SetNormalFrameColor(f->m_activatedColor);
    }
  } else {
    // The grid is only hidden here; it is destroyed with the representation.
    if (grid && m_grid) {
      m_grid->SetShowMode(0);
      m_grid->RefreshVisu();
    }
    if (frame) {
      bag->ShowFrame(true);
      // The frame is tested because ShowFrame may have failed to create one.
      if (MyFrameRep* f = bag->GetFrameRep()) f->SetNormalFrameColor(f->m_normalColor);
    }
  }
  return result;
}

// Gives 1 when the notification is handled, also when there is no representation to update, and 0
// when a check fails. Notifications of other kinds go to the base.
int QorVynDiagramInstanceVisuAdapt::ModifyRep(const QorNotification& iNotification) {
  if (VYN_NULL(iNotification.GetMetaObject(), "")) return 0;
  if (iNotification.IsAKindOf("QorZebModifyMatrix")) {
    QorRep* rep = GetRep();
    if (!rep) return 1;
    if (HasPosition()) {
      double coef[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
      const double a = GetAngle();
      if (VYN_FALSE(a >= 0.0, "")) return 0;
      if (VYN_FALSE(a < kTwoPi, "")) return 0;
      QorZebPositioningToolbox::SetRotation(coef, a);
      QorZebPositioningToolbox::SetScale(coef, GetScale());
      // The first four coefficients carry rotation and scale. The last two stay unused, as the
      // translation comes straight from the instance's position.
      const QorMathTransformation2D matrix(static_cast<float>(coef[0]), static_cast<float>(coef[1]),
                                           static_cast<float>(coef[2]), static_cast<float>(coef[3]),
                                           static_cast<float>(GetX()), static_cast<float>(GetY()));
      auto* bag = dynamic_cast<Qor2DBagRep*>(rep);
      if (VYN_NULL(bag, "")) return 0;
      bag->SetMatrix(matrix);
    }
    // An associated 3D background is told that its matrix changed, so that it can follow the
    // instance. This is done even when the instance has no position.
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(GetImpl());
    if (context) {
      QorBaseUnknown_var background = context->GetVisuBackground(0);
      if (QorIModelEvents_var events{background}) {
        QorZebModifyMatrix modification(background.Get());
        events->Dispatch(modification);
      }
    }
    return 1;
  }
  if (iNotification.GetMetaObject() == QorModifyViewFrameStatus::MetaObject() ||
      iNotification.IsAKindOf("QorModifyViewFrameStatus")) {
    QorRep* rep = GetRep();
    if (!rep) return 1;
    auto* bag = dynamic_cast<MyBagRep*>(rep);
    if (VYN_NULL(bag, "")) return 0;
    // Calls the bag's own override, so recomputing the box also resizes the frame.
    bag->ComputeBoundingElement(1);
    return 1;
  }
  return QorExtIVisu::ModifyRep(iNotification);
}

void QorVynDiagramInstanceVisuAdapt::UnreferenceRep() {
  QorExtIVisu::UnreferenceRep();
  if (m_grid) {
    m_grid->Destroy();
    m_grid->Release();
    m_grid = nullptr;
  }
  // Cleared with the representation, so that GetFrameBoundingBox does not read a bag that has been
  // given up.
  m_built = nullptr;
}

namespace {

/// The box placed as the object sits on its sheet (scaled, turned, moved); the box as it is when the
/// placement cannot be read. Both new, for the caller.
Qor2DBoundingBox* NewPlacedBox(const QorBaseUnknown_var& iObject, const Qor2DBoundingBox& iBox) {
  // The object must have a 2D position, since the pointer is used without a test; both callers
  // check for it first.
  QorIZebPosition2D_var position(iObject);
  double x = 0.0, y = 0.0, angle = 0.0, scale = 1.0;
  if (VYN_FAILED_HR(position->Get2DObjectPosition(x, y), "") ||
      VYN_FAILED_HR(position->Get2DObjectRotation(angle), "") || VYN_FAILED_HR(position->Get2DObjectScale(scale), ""))
    return new (std::nothrow) Qor2DBoundingBox(iBox);
  // Scale and rotation are combined in one matrix. With scale 2, a quarter turn and a move to (5,
  // 0), a box from 0 to 1 both ways becomes 3 to 5 by 0 to 2.
  const double c = scale * std::cos(angle), s = scale * std::sin(angle);
  return new (std::nothrow) Qor2DBoundingBox(iBox.Transformed(QorMathTransformation2D(c, s, -s, c, x, y)));
}

/// The 3D extent of a representation as the object's 3D position places it: S_FALSE (points
/// untouched) without representation or when nothing is drawn.
HRESULT Compute3DExtent(const QorBaseUnknown_var& iObject, QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax) {
  if (!iRep) return S_FALSE;
  QorMathTransformation placement;
  if (QorIVynView3DPosition_var position{iObject}) {
    if (VYN_FAILED_HR(position->Get3DMatrix(placement), "")) return E_UNEXPECTED;
  }
  // The cast to a 3D representation below is valid only for dimension 3, so others are refused.
  if (iRep->GetDimension() != 3) return E_FAIL;
  Qor3DBoundingBoxRender render(placement);
  render.Draw(static_cast<Qor3DRep*>(iRep));
  return render.GetBoundingBox(oMin, oMax);
}

}  // namespace

// Gives a new box for the caller to delete, or null. Once the instance is drawn in 2D, its frame
// alone decides: a bag without a frame gives null and the layout picture is not tried.
Qor2DBoundingBox* QorVynDiagramInstanceVisuAdapt::GetFrameBoundingBox() {
  if (auto* bag = dynamic_cast<MyBagRep*>(m_built)) {
    MyFrameRep* frame = bag->GetFrameRep();
    if (!frame) return nullptr;
    const float* b = frame->GetFrameBox();
    return new (std::nothrow) Qor2DBoundingBox(b[0], b[2], b[1], b[3]);
  }
  // Not drawn in 2D: the frame of the instance's picture in its layout.
  const QorBaseUnknown_var self(GetImpl());
  VYNI3DVisuLayoutContext_var context(self);
  if (VYN_NULL(context, "")) return nullptr;
  auto* frame = dynamic_cast<Qor2DRep*>(context->GetLayoutRep());
  if (VYN_NULL(frame, "")) return nullptr;
  if (!QorIZebPosition2D_var(self)) return nullptr;
  return NewPlacedBox(self, frame->GetBoundingElement());
}

// Gives a new box for the caller, or null when the reference has no annotated product held in a 3D
// bag.
Qor2DBoundingBox* QorVynDiagramInstanceVisuAdapt::GetCaptureBoundingBox() {
  // The annotated product of the capture's layout picture, as the instance places it.
  VYNI3DVisuLayoutContext_var reference(GetInstanceReference());
  if (!reference) return nullptr;
  QorRep* product = reference->GetAnnotatedProductRep();
  if (!product || !product->IsAKindOf("Qor3DBagRep")) return nullptr;
  const QorBaseUnknown_var self(GetImpl());
  QorMathPointf low(0, 0, 0), high(0, 0, 0);
  // The result is not looked at: when nothing is drawn the points stay at the origin, and the box
  // is that single point before placement.
  Compute3DExtent(self, product, low, high);
  // Depth is dropped, leaving the x and y extent as the flat box.
  const Qor2DBoundingBox box(low.x, low.y, high.x, high.y);
  if (!QorIZebPosition2D_var(self)) return new (std::nothrow) Qor2DBoundingBox(box);
  return NewPlacedBox(self, box);
}

// Joins the capture's box and the complement's into a new one for the caller. Either may be
// missing, and null comes back when both are. Boxes from 0 to 10 and from 5 to 20 give 0 to 20.
Qor2DBoundingBox* QorVynDiagramInstanceVisuAdapt::GetTotalBoundingBox() {
  Qor2DBoundingBox* capture = GetCaptureBoundingBox();
  Qor2DBoundingBox* complement = GetComplementBoundingBox();
  Qor2DBoundingBox* total = nullptr;
  if (capture || complement) {
    total = new (std::nothrow) Qor2DBoundingBox;
    if (total) {
      if (capture) total->Add(*capture);
      if (complement) total->Add(*complement);
    }
  }
  // Both partial boxes are owned here and freed on every path, including when the total could not
  // be allocated.
  delete capture;
  delete complement;
  return total;
}
