// The view-content road in the host, walked only through the modeler's interfaces.
#include "VynHostViewContent.h"
#include "VynHostSection.h"

#include "QorCoreTestSwitches.h"
#include "QorIVyn2DShapeFactory.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynRouteFactory.h"
#include "QorIVynShapeContainer.h"
#include "QorIVynSymbolFactory.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorRep.h"
#include "QorVynCoreFactories.h"
#include "QorZebMemoryByteStream.h"
#include "interfaces/QorIVynBvkReviewStream.h"

#include <string>

namespace {

// Fills one view with a clipping box, a breakout, shapes, symbols and a route, then streams the 3D
// shape of a separate supplemental geometry. After a group of steps the core's recorded traces are
// either printed or dropped, so each printout belongs to the steps just before it. Later steps use
// the results of earlier ones: a symbol needs the reference and the route needs both symbols. A
// missing interface or object makes its step fail without ending the run. Step prints the outcome
// and answers 0 or 1, which the caller adds up.
int Step(std::ostream& oStream, const char* iWhat, bool iDone) {
  oStream << "  " << iWhat << ": " << (iDone ? "done" : "FAILED") << "\n";
  return iDone ? 0 : 1;
}

/// What the core recorded since the last clear, one line each (the traces of the core's operations).
void PrintCore(std::ostream& oStream) {
  for (const std::string& text : QorOMRecorder::Texts("trace")) oStream << "    core: " << text << "\n";
  // Printing uses up the record, so the next call starts with the traces that follow.
  QorOMRecorder::Clear();
}

}  // namespace

int VynHostRunViewContent(std::ostream& oStream) {
  int failures = 0;
  QorPLMSession session;
  // The switch is shared state and is turned off again at the end. There is no early return in
  // between, and one added later would leave the tracing on.
  QorCoreTestSwitches::TraceCalls(true);
  QorOMRecorder::Clear();

  QorVynCoreViewFactory views;
  QorBaseUnknown_var view = views.BuildComponent(QorKBEType::Make("VYNView"), nullptr);
  QorIVynCoreViewFeatAccess_var access(view);
  QorBaseUnknown_var feature = access ? access->GetCoreViewFeature() : QorBaseUnknown_var();
  // The label makes the feature recognizable in the printed traces.
  QorOMRecorder::SetLabel(feature, "ViewFeature");

  // The clipping box and a breakout live in the view's core view feature.
  QorIZeb3DBoxClipping_var box(view);
  // The box is given by a corner and the three corners next to it, one along each axis, at
  // distances 10, 20 and 30.
  failures +=
      Step(oStream, "clipping box 10 x 20 x 30",
           box && box->SetBoxObject(QorMathPoint(0, 0, 0), QorMathPoint(10, 0, 0), QorMathPoint(0, 20, 0),
                                    QorMathPoint(0, 0, 30), QorIZeb3DBoxClipping::QorZeb3DBoxParallelepiped) == S_OK);
  QorIZebBreakoutClippingManager_var breakouts(view);
  // The profile list holds the addresses of these locals, so they have to live as long as the list
  // is in use.
  QorMathPoint2D a(0, 0), b(5, 0), c(5, 5);
  QorListPtrQorMathPoint2D profile;
  profile.Append(&a);
  profile.Append(&b);
  profile.Append(&c);
  // Creating the description and adding it are two steps; the breakout belongs to the view only
  // after AddBreakout.
  QorIZebBreakoutDescription_var breakout =
      breakouts ? breakouts->CreateBreakout(
                      QorMathPlane(QorMathPoint(0, 0, 15), QorMathVector(1, 0, 0), QorMathVector(0, 1, 0)), profile)
                : QorIZebBreakoutDescription_var();
  failures +=
      Step(oStream, "a breakout of three points at z = 15", breakout && breakouts->AddBreakout(breakout) == S_OK);
  // Read back from the feature although both were set through the view, which shows where they are
  // stored. The fourth point is the corner along z, so its z is expected to be 30.
  QorMathPoint p[4];
  // Stays undefined when the feature has no box interface, so the printed type tells that case
  // apart.
  QorIZeb3DBoxClipping::QorZeb3DBoxClippingType type = QorIZeb3DBoxClipping::QorZeb3DBoxUndefined;
  QorListValQorBaseUnknown_var kept;
  if (QorIZeb3DBoxClipping_var featureBox{feature}) featureBox->GetBoxObject(p[0], p[1], p[2], p[3], type);
  if (QorIZebBreakoutClippingManager_var featureBreakouts{feature}) featureBreakouts->GetBreakoutDescriptions(kept);
  oStream << "    core: the feature's box reaches z = " << p[3].GetZ() << " (type " << static_cast<int>(type)
          << "), with " << kept.Size() << " breakout\n";
  // The traces of the box and the breakout are dropped, as the line above already reports their
  // outcome.
  QorOMRecorder::Clear();

  // Two 2D shapes, drawn by the core view's factory; the transformation's origin goes first.
  QorIVyn2DShapeFactory_var shapes(view);
  const double start[2] = {0, 0}, end[2] = {40, 0};
  failures += Step(oStream, "a line from (0, 0) to (40, 0)", shapes && shapes->CreateLine(start, end));
  // The first four numbers leave the shape unturned and the last two place it at (20, 10).
  failures += Step(oStream, "a shape of 8 x 4 placed by (1, 0, 0, 1, 20, 10)",
                   shapes && shapes->Create2DShape(QorMathTransformation2D(1, 0, 0, 1, 20, 10), 8, 4));
  PrintCore(oStream);

  // A symbol reference on a shape representation, then two symbols of it in the view and a route.
  QorVynCoreSymbolLibraryFactory libraries;
  QorBaseUnknown_var library = libraries.BuildComponent(QorKBEType::Make("VYNSymbolLibrary"), nullptr);
  // The reference is made through the library, not the view; the view's symbols below then point
  // to it.
  QorIVynSymbolReferenceSet_var references(library);
  QorBaseUnknown_var reference = references ? references->CreateVynSymbolReference() : QorBaseUnknown_var();
  QorOMRecorder::SetLabel(reference, "SymbolReference");
  failures += Step(oStream, "a symbol reference on the library's shape representation", reference != nullptr);
  QorListValQorBaseUnknown_var listed;
  if (references) references->ListVynSymbolReferences(listed);
  oStream << "    the representation lists " << listed.Size() << " symbol reference\n";
  // Keeps the making of the reference out of the traces printed for the symbols and the route.
  QorOMRecorder::Clear();
  QorIVynSymbolFactory_var symbols(view);
  QorIVynSymbol_var first = symbols ? symbols->CreateSymbolFromRef(reference, QorMathTransformation2D(1, 0, 0, 1, 5, 5))
                                    : QorIVynSymbol_var();
  // The second symbol is turned: 0, 1, -1, 0 sends the x axis to (0, 1) and the y axis to (-1, 0),
  // a quarter turn, placed at (30, 5). The first one, with 1, 0, 0, 1, is just moved to (5, 5).
  QorIVynSymbol_var second = symbols
                                 ? symbols->CreateSymbolFromRef(reference, QorMathTransformation2D(0, 1, -1, 0, 30, 5))
                                 : QorIVynSymbol_var();
  failures += Step(oStream, "two symbols of the reference", first && second);
  QorIVynRouteFactory_var routes(view);
  // The route takes both symbols as its ends, so it comes after them.
  failures += Step(oStream, "a route between them", routes && routes->CreateVynRoute(first, second));
  PrintCore(oStream);
  QorListValQorBaseUnknown_var content;
  if (QorIVynShapeContainer_var container{view}) container->ListShapes(content);
  // This count is printed for the reader and does not add to the failures.
  oStream << "    the view holds " << content.Size() << " shapes, symbols and routes\n";
  QorOMRecorder::Clear();

  // The review stream of a supplemental geometry's 3D shape.
  QorVynCoreSupplementalGeometryFactory geometries;
  QorBaseUnknown_var geometry = geometries.BuildComponent(QorKBEType::Make("VYNSupplementalGeometry"), nullptr);
  QorIVynCoreRefWithStream_var geometryStream(geometry);
  // The streamed object is the geometry's stream representation, and the review interface is asked
  // of that, not of the geometry.
  QorBaseUnknown_var shape = geometryStream ? geometryStream->GetStreamRep() : QorBaseUnknown_var();
  std::string written;
  QorIByteStream_var output = QorZebMemoryByteStream::Create();
  QorIVynBvkReviewStream_var review(shape);
  failures += Step(oStream, "the 3D shape streamed for review", review && review->StreamForReview(output) == S_OK);
  // Gets back from the stream interface to the memory stream behind it, whose contents can be
  // read. The text stays empty when there is none.
  if (QorZebMemoryByteStream* memory = QorZebMemoryByteStream::Of(output)) written = memory->Contents();
  oStream << "    review stream: " << written;
  QorCoreTestSwitches::TraceCalls(false);
  // Leaves the shared recorder empty for whatever runs next.
  QorOMRecorder::Clear();
  return failures;
}

VYN_HOST_SECTION(55, "What a view holds",
                 "A view's clipping box and breakout, 2D shapes, symbols and a route, a symbol reference, a 3D shape's "
                 "review stream.",
                 VynHostRunViewContent)
