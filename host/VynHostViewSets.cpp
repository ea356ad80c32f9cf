// The view-set road in the host, walked only through the modeler's interfaces.
#include "VynHostViewSets.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorIVynCapture.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorKBEObjects.h"
#include "QorMathTransformation.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorVynCoreFactories.h"
#include "interfaces/QorIVynViewSetAccessor.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The view type is set only when the new component answers QorIVynCapture. Otherwise the component
// comes back as the factory made it, and the caller's own interface tests decide.
QorBaseUnknown_var BuildCapture(VynViewType iType) {
  QorVynCoreViewFactory factory;
  QorBaseUnknown_var capture = factory.BuildComponent(QorKBEType::Make("VYNCapture"), nullptr);
  if (QorIVynCapture_var typed{capture}) typed->SetViewType(iType);
  return capture;
}

// Reaches the matrix in two hops: the capture's access interface gives a core view feature, whose
// position interface gives the matrix. A null on the way or a failing Get3DMatrix is printed but
// not counted as a failure.
void PrintMatrix(std::ostream& oStream, const char* iName, QorBaseUnknown* iCapture) {
  QorIVynCoreViewFeatAccess_var access(iCapture);
  QorIVynView3DPositionPrivate_var position(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
  QorMathTransformation matrix;
  if (!position || FAILED(position->Get3DMatrix(matrix))) {
    oStream << "  " << iName << ": no 3D matrix\n";
    return;
  }
  double c[12] = {};
  matrix.GetCoefficients(c);
  oStream << "  " << iName << " 3D matrix: X -> (" << VynHostNumber(c[0], 3) << ", " << VynHostNumber(c[1], 3) << ", "
          << VynHostNumber(c[2], 3) << ")  Y -> (" << VynHostNumber(c[3], 3) << ", " << VynHostNumber(c[4], 3) << ", "
          << VynHostNumber(c[5], 3) << ")  Z -> (" << VynHostNumber(c[6], 3) << ", " << VynHostNumber(c[7], 3) << ", "
          << VynHostNumber(c[8], 3) << ")  origin (" << VynHostNumber(c[9], 3) << ", " << VynHostNumber(c[10], 3)
          << ", " << VynHostNumber(c[11], 3) << ")\n";
}

}  // namespace

int VynHostRunViewSets(std::ostream& oStream) {
  oStream << "A capture keeps the view box of its primary view set and sits on the box's primary view; a LeftView "
             "capture follows it and is placed on the box's left face.\n";
  int failures = 0;
  // Only S_OK itself passes: another success code, such as S_FALSE, is printed as a number and
  // counted as a failed step. A failure does not stop the run.
  auto expect = [&](const std::string& iStep, HRESULT iResult) {
    oStream << "  " << iStep << ": " << (iResult == S_OK ? std::string("S_OK") : std::to_string(iResult)) << "\n";
    if (iResult != S_OK) ++failures;
  };
  // Declared before the captures and accessors, so it is destroyed after them and their handles
  // are released while the session still exists.
  QorPLMSession session;
  QorBaseUnknown_var top = BuildCapture(VynTopView);
  QorBaseUnknown_var left = BuildCapture(VynLeftView);
  QorIVynViewSetAccessor_var primary(top), follower(left);
  if (!primary || !follower) {
    oStream << "  the captures answer no view-set accessor\n";
    return 1;
  }
  expect("CreatePrimaryViewSet of the TopView capture", primary->CreatePrimaryViewSet());
  // A positive quarter turn about Z takes X to (0, 1, 0) and Y to (-1, 0, 0) and leaves Z alone.
  // The box axes are printed from the matrix columns, so these are the values to look for.
  const QorMathTransformation turn =
      QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0, 0, 1), 3.14159265358979323846 / 2);
  expect("SetViewBoxOrientation (a quarter turn about Z)", primary->SetViewBoxOrientation(turn.GetMatrix()));
  expect("SetViewBoxPosition (100, 50, 0)", primary->SetViewBoxPosition(QorMathPoint(100, 50, 0)));
  // Gives 40, 80 and 120 for axes 0, 1 and 2: three different values, so swapped axes would show
  // in the printed dimensions.
  for (int axis = 0; axis < 3; ++axis)
    expect("SetViewBoxDimension " + std::to_string(axis), primary->SetViewBoxDimension(axis, 40.0 * (axis + 1)));

  // The values read back are printed for comparison, while failures counts just the result codes.
  // The zero dimensions and the mode of -1 show up in the print if a getter leaves its argument
  // unwritten.
  QorMath3x3Matrix orientation;
  QorMathPoint position;
  double dimensions[3] = {};
  int mode = -1;
  expect("GetViewBoxOrientation", primary->GetViewBoxOrientation(orientation));
  expect("GetViewBoxPosition", primary->GetViewBoxPosition(position));
  for (int axis = 0; axis < 3; ++axis)
    expect("GetViewBoxDimension", primary->GetViewBoxDimension(axis, dimensions[axis]));
  expect("GetViewBoxPosMode", primary->GetViewBoxPosMode(mode));
  oStream << "  view box of " << VynHostLabel(top) << ": axes";
  for (int column = 0; column < 3; ++column) {
    const QorMathVector axis = orientation.GetColumn(column);
    oStream << " (" << VynHostNumber(axis.GetX(), 3) << ", " << VynHostNumber(axis.GetY(), 3) << ", "
            << VynHostNumber(axis.GetZ(), 3) << ")";
  }
  oStream << ", position (" << VynHostNumber(position.GetX(), 3) << ", " << VynHostNumber(position.GetY(), 3) << ", "
          << VynHostNumber(position.GetZ(), 3) << "), dimensions " << VynHostNumber(dimensions[0], 3) << " x "
          << VynHostNumber(dimensions[1], 3) << " x " << VynHostNumber(dimensions[2], 3) << ", position mode " << mode
          << "\n";

  // Runs once orientation, position and dimensions are set, and before the second capture is
  // linked, so the follower is linked to a primary already placed on its box.
  expect("UpdateViewBox (the primary capture placed on its primary view)", primary->UpdateViewBox());
  expect("CreateLinkedViewSet of the LeftView capture", follower->CreateLinkedViewSet(top));
  QorIVynCapture_var followed;
  expect("GetPrimaryCapture of the LeftView capture", follower->GetPrimaryCapture(followed));
  oStream << "  " << VynHostLabel(left) << " follows " << VynHostLabel(followed) << "\n";
  PrintMatrix(oStream, VynHostLabel(top).c_str(), top);
  PrintMatrix(oStream, VynHostLabel(left).c_str(), left);
  QorListValQorBaseUnknown_var captures;
  expect("GetLinkedCaptures of the primary capture", primary->GetLinkedCaptures(captures));
  oStream << "  primary and followers:";
  for (const QorBaseUnknown_var& capture : captures) oStream << " " << VynHostLabel(capture);
  oStream << "\n";
  // At most sixteen, one for each result passed to expect.
  return failures;
}

VYN_HOST_SECTION(50, "View sets", nullptr, VynHostRunViewSets)
