// The 2D shapes of core views: shape features, the factory, the shape set and the shape container of
// core view features.
#include "QorCoreInternal.h"
#include "QorCoreSymbolInternal.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVyn2DShapeSet.h"
#include "QorIVynShapeContainer.h"
#include "QorIVynSymbol.h"
#include "QorVynSymbolTestSwitches.h"

using namespace QorCoreSymbols;

namespace {
/// The geometry a shape feature keeps as its text attribute.
constexpr char kGeometry[] = "Geometry";

// Reads back the text that the factory's Make stored. E_UNEXPECTED means the extended object is no
// feature at all; E_FAIL means it is a feature whose geometry attribute cannot be read.
HRESULT GeometryOf(const QorBaseUnknown* iExtension, QorUnicodeString& oGeometry) {
  QorFeatObject* shape = QorFeatObject::Of(iExtension->GetImpl());
  if (!shape) return E_UNEXPECTED;
  return shape->GetAttribute(kGeometry, oGeometry) ? S_OK : E_FAIL;
}
}  // namespace

// One extension per kind of shape: it answers its kind's interface and the common one.
#define QOR_CORE_2DSHAPE_KIND(C, I, LATE_TYPE)                                                        \
  class C : public I {                                                                                \
    QOR_DECLARE_CLASS(C)                                                                              \
   public:                                                                                            \
    HRESULT GetGeometry(QorUnicodeString& oGeometry) override { return GeometryOf(this, oGeometry); } \
  };                                                                                                  \
  QOR_IMPLEMENT_CLASS(C, TypeOfClass_StatelessExtension, I, LATE_TYPE)                                \
  QOR_PLATFORM_REGISTER_BOA(I, C)

// The plain shape needs one registration, since its own interface is already the common one. Each
// other kind is registered a second time for QorIVyn2DShape, because the shape set looks children
// up by that interface and GeometryText asks a point for it.
QOR_CORE_2DSHAPE_KIND(QorCore2DShapeExt, QorIVyn2DShape, "QorVyn2DShapeFeature")
QOR_CORE_2DSHAPE_KIND(QorCoreArcCircleExt, QorIVynArcCircle, "QorVynArcCircleFeature")
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShape, QorCoreArcCircleExt)
QOR_CORE_2DSHAPE_KIND(QorCorePolylineExt, QorIVynPolyline, "QorVynPolylineFeature")
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShape, QorCorePolylineExt)
QOR_CORE_2DSHAPE_KIND(QorCoreArcEllipseExt, QorIVynArcEllipse, "QorVynArcEllipseFeature")
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShape, QorCoreArcEllipseExt)
QOR_CORE_2DSHAPE_KIND(QorCoreLineExt, QorIVynLine, "QorVynLineFeature")
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShape, QorCoreLineExt)
QOR_CORE_2DSHAPE_KIND(QorCorePointExt, QorIVynPoint, "QorVynPointFeature")
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShape, QorCorePointExt)

namespace {
std::string N(double iValue) { return QorCoreNumber(iValue); }

// Joins the vertices as "x,y" pairs with one space between them: two points give "x1,y1 x2,y2".
// Testing for empty text is enough to spot the first vertex, because each one written leaves at
// least a comma. An empty list gives empty text.
std::string Vertices(const QorListOfPoint2D& iVertices) {
  std::string text;
  for (const QorMathPoint2D& p : iVertices) {
    if (!text.empty()) text += ' ';
    text += N(p.GetX());
    text += ',';
    text += N(p.GetY());
  }
  return text;
}

// The result of GetGeometry is dropped. An object that yields no shape handle gives empty text,
// and the caller goes on with it.
std::string GeometryText(QorBaseUnknown* iShape) {
  QorIVyn2DShape_var shape(iShape);
  QorUnicodeString text;
  if (shape) shape->GetGeometry(text);
  return text.str();
}
}  // namespace

// Each creation method checks its pointers, writes its arguments as text and leaves the rest to
// Make. A null result can come from Refuse or from Make; the trace tells them apart, as only
// Refuse writes "refused".
class QorCoreView2DShapeFactoryExt : public QorIVyn2DShapeFactory {
  QOR_DECLARE_CLASS(QorCoreView2DShapeFactoryExt)
 public:
  // The placement must hold at least six values; only a null pointer is detected. Width, height
  // and corner radius go into the text as given, with no range check.
  QorIVyn2DShape_var Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                   double iCornerRadius) override {
    if (!iPlacement) return Refuse("Create2DShape");
    std::string placement;
    for (int i = 0; i < 6; ++i) {
      if (i) placement += ',';
      placement += N(iPlacement[i]);
    }
    return QorIVyn2DShape_var(Make("Create2DShape", "QorVyn2DShapeFeature",
                                   "Shape(placement=" + placement + " size=" + N(iWidth) + "," + N(iHeight) +
                                       " corner=" + N(iCornerRadius) + ")"));
  }
  // Goes through the overload above with a corner radius of 0, so both forms leave the same trace
  // and the same kind of text.
  QorIVyn2DShape_var Create2DShape(const QorMathTransformation2D& iPlacement, double iWidth, double iHeight) override {
    double c[6];
    iPlacement.GetCoef(c);
    // The last two coefficients move to the front, the order the array form is given in:
    // 1,0,0,1,20,30 becomes 20,30,1,0,0,1.
    const double placement[6] = {c[4], c[5], c[0], c[1], c[2], c[3]};
    return Create2DShape(placement, iWidth, iHeight, 0.0);
  }
  // Only the centre pointer can cause a refusal. A zero or negative radius, or equal angles, still
  // makes a feature.
  QorIVynArcCircle_var CreateArcCircle(const double* iCenter, double iRadius, double iStartAngle,
                                       double iEndAngle) override {
    if (!iCenter) return Refuse("CreateArcCircle");
    return QorIVynArcCircle_var(Make("CreateArcCircle", "QorVynArcCircleFeature",
                                     "ArcCircle(center=" + Pair(iCenter) + " radius=" + N(iRadius) +
                                         " angles=" + N(iStartAngle) + "," + N(iEndAngle) + ")"));
  }
  QorIVynPolyline_var CreatePolyline(const QorListOfPoint2D& iVertices) override {
    // An empty list or a single vertex is refused. Two vertices at the same position pass, since
    // only the count is tested.
    if (iVertices.Size() < 2) return Refuse("CreatePolyline");
    return QorIVynPolyline_var(
        Make("CreatePolyline", "QorVynPolylineFeature", "Polyline(" + Vertices(iVertices) + ")"));
  }
  // The two radii are not compared or swapped, so the text keeps them in argument order even when
  // the minor one is larger.
  QorIVynArcEllipse_var CreateArcEllipse(const double* iCenter, double iMajorRadius, double iMinorRadius,
                                         double iStartAngle, double iEndAngle) override {
    if (!iCenter) return Refuse("CreateArcEllipse");
    return QorIVynArcEllipse_var(Make("CreateArcEllipse", "QorVynArcEllipseFeature",
                                      "ArcEllipse(center=" + Pair(iCenter) + " radii=" + N(iMajorRadius) + "," +
                                          N(iMinorRadius) + " angles=" + N(iStartAngle) + "," + N(iEndAngle) + ")"));
  }
  QorIVynLine_var CreateLine(const double* iStart, const double* iEnd) override {
    if (!iStart || !iEnd) return Refuse("CreateLine");
    return QorIVynLine_var(Make("CreateLine", "QorVynLineFeature", "Line(" + Pair(iStart) + " " + Pair(iEnd) + ")"));
  }
  // The line copies the text of its points at this moment and keeps no link to them, so a later
  // change to a point does not reach it. The points' own text is nested, as in "Line(Point(...)
  // Point(...))", whereas the array form writes bare coordinates.
  QorIVynLine_var CreateLine(QorIVynPoint* iStart, QorIVynPoint* iEnd) override {
    if (!iStart || !iEnd) return Refuse("CreateLine");
    return QorIVynLine_var(
        Make("CreateLine", "QorVynLineFeature", "Line(" + GeometryText(iStart) + " " + GeometryText(iEnd) + ")"));
  }
  QorIVynPoint_var CreatePoint(const double* iPosition) override {
    if (!iPosition) return Refuse("CreatePoint");
    return QorIVynPoint_var(Make("CreatePoint", "QorVynPointFeature", "Point(" + Pair(iPosition) + ")"));
  }
  // Only null is handled here; the overload called next applies the two-vertex minimum, so a
  // refused call is traced once in either case.
  QorIVynPolyline_var CreatePolyline(const QorListOfPoint2D* iVertices) override {
    if (!iVertices) return Refuse("CreatePolyline");
    return CreatePolyline(*iVertices);
  }

 private:
  // Returns a null handle, which each caller converts to its own shape type. Nothing is created
  // and the failure switch is not asked.
  QorBaseUnknown_var Refuse(const char* iOperation) {
    QorCoreTrace(iOperation, GetImpl(), "refused");
    return QorBaseUnknown_var();
  }
  /// A new shape feature of the view feature, with its geometry; null under the failure switch.
  QorBaseUnknown_var Make(const char* iOperation, const char* iLateType, const std::string& iGeometry) {
    // Traced before any test, so a creation that then fails still shows up with its full geometry.
    QorCoreTrace(iOperation, GetImpl(), iGeometry);
    QorFeatObject* view = ViewFeature(this);
    // The shape becomes a member of the container that holds the view, next to the view itself;
    // the father link set below is what ties it to this view.
    QorFeatObject* container = view ? QorFeatObject::Of(view->GetContainer()) : nullptr;
    // The switch is asked only once a container is found, because the left side is tested first.
    if (!container || QorVynSymbolTestSwitches::Create2DShape.ShouldFail()) return QorBaseUnknown_var();
    QorBaseUnknown_var shape = QorFeatObject::CreateFeature(iLateType, "2DShape");
    QorFeatObject* feature = QorFeatObject::Of(shape);
    // Joining the container comes before the father and the geometry, so a shape it rejects is
    // never linked to the view.
    if (!feature || FAILED(container->AddMember(shape))) return QorBaseUnknown_var();
    // Without this link ListShapes would skip the shape, even though it is a member of the
    // container.
    feature->SetFather(view);
    feature->SetAttribute(kGeometry, QorUnicodeString(iGeometry));
    return shape;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreView2DShapeFactoryExt, TypeOfClass_StatelessExtension, QorIVyn2DShapeFactory,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShapeFactory, QorCoreView2DShapeFactoryExt)

class QorCoreView2DShapeSetExt : public QorIVyn2DShapeSet {
  QOR_DECLARE_CLASS(QorCoreView2DShapeSetExt)
 public:
  // Found shapes are added behind what the caller's list already holds. The result counts only
  // this view's shapes: a list that arrives with three entries and gains none still gives S_FALSE.
  HRESULT List2DShapes(QorListValQorBaseUnknown_var& ioShapes) override {
    QorCoreTrace("List2DShapes", GetImpl());
    if (QorVynSymbolTestSwitches::ShapeSet.ShouldFail()) return E_FAIL;
    QorListValQorBaseUnknown_var shapes = ChildrenOf(ViewFeature(this), IID_QorIVyn2DShape);
    ioShapes.Append(shapes);
    return shapes.Size() ? S_OK : S_FALSE;
  }
  HRESULT Remove2DShape(QorBaseUnknown* iShape) override {
    QorCoreTrace("Remove2DShape", GetImpl(), QorOMRecorder::Label(iShape));
    // This is the switch List2DShapes asks as well, so setting it affects listing and removal
    // alike.
    if (QorVynSymbolTestSwitches::ShapeSet.ShouldFail()) return E_FAIL;
    return RemoveChild(ViewFeature(this), iShape, IID_QorIVyn2DShape);
  }
};
QOR_IMPLEMENT_CLASS(QorCoreView2DShapeSetExt, TypeOfClass_StatelessExtension, QorIVyn2DShapeSet, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorIVyn2DShapeSet, QorCoreView2DShapeSetExt)

class QorCoreViewShapeContainerExt : public QorIVynShapeContainer {
  QOR_DECLARE_CLASS(QorCoreViewShapeContainerExt)
 public:
  // Wider than List2DShapes: symbols and routes of the view count too. The list is appended to, in
  // the order of the container's members, and a switched failure leaves it untouched.
  HRESULT ListShapes(QorListValQorBaseUnknown_var& ioShapes) override {
    QorCoreTrace("ListShapes", GetImpl());
    if (QorVynSymbolTestSwitches::ShapeContainer.ShouldFail()) return E_FAIL;
    QorFeatObject* view = ViewFeature(this);
    // A missing view or container is treated as an empty one and ends in S_FALSE, not in an error.
    QorFeatObject* container = view ? QorFeatObject::Of(view->GetContainer()) : nullptr;
    int found = 0;
    if (container) {
      for (const QorBaseUnknown_var& member : container->Members()) {
        QorFeatObject* child = QorFeatObject::Of(member);
        QorBaseUnknown_var father = child ? child->GetFather() : QorBaseUnknown_var();
        // The container can hold members of several views, so each member's father is compared
        // with this one. The comparison uses implementation objects, because handles to one object
        // may point to different interfaces.
        if (!father || father->GetImpl() != view) continue;
        // One condition covers the three interfaces, so a member that answers more than one is
        // still added and counted once.
        if (Answers(member, IID_QorIVyn2DShape) || Answers(member, IID_QorIVynSymbol) ||
            Answers(member, IID_QorIVynRoute)) {
          ioShapes.Append(member);
          ++found;
        }
      }
    }
    return found ? S_OK : S_FALSE;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewShapeContainerExt, TypeOfClass_StatelessExtension, QorIVynShapeContainer,
                    QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorIVynShapeContainer, QorCoreViewShapeContainerExt)
