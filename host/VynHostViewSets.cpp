// The view-set road in the host, walked only through the modeler's interfaces.
#include "VynHostViewSets.h"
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

QorBaseUnknown_var BuildCapture(VynViewType iType) {
  QorVynCoreViewFactory factory;
  QorBaseUnknown_var capture = factory.BuildComponent(QorKBEType::Make("VYNCapture"), nullptr);
  if (QorIVynCapture_var typed{capture}) typed->SetViewType(iType);
  return capture;
}

/// A number printed with three decimals, without a negative zero.
std::string Number(double iValue) {
  if (std::fabs(iValue) < 5e-4) iValue = 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", iValue);
  return text;
}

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
  oStream << "  " << iName << " 3D matrix: X -> (" << Number(c[0]) << ", " << Number(c[1]) << ", " << Number(c[2])
          << ")  Y -> (" << Number(c[3]) << ", " << Number(c[4]) << ", " << Number(c[5]) << ")  Z -> (" << Number(c[6])
          << ", " << Number(c[7]) << ", " << Number(c[8]) << ")  origin (" << Number(c[9]) << ", " << Number(c[10])
          << ", " << Number(c[11]) << ")\n";
}

}  // namespace

int VynHostRunViewSets(std::ostream& oStream) {
  oStream << "A capture keeps the view box of its primary view set and sits on the box's primary view; a LeftView "
             "capture follows it and is placed on the box's left face.\n";
  int failures = 0;
  auto expect = [&](const std::string& iStep, HRESULT iResult) {
    oStream << "  " << iStep << ": " << (iResult == S_OK ? std::string("S_OK") : std::to_string(iResult)) << "\n";
    if (iResult != S_OK) ++failures;
  };
  QorPLMSession session;
  QorBaseUnknown_var top = BuildCapture(VynTopView);
  QorBaseUnknown_var left = BuildCapture(VynLeftView);
  QorIVynViewSetAccessor_var primary(top), follower(left);
  if (!primary || !follower) {
    oStream << "  the captures answer no view-set accessor\n";
    return 1;
  }
  expect("CreatePrimaryViewSet of the TopView capture", primary->CreatePrimaryViewSet());
  const QorMathTransformation turn =
      QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0, 0, 1), 3.14159265358979323846 / 2);
  expect("SetViewBoxOrientation (a quarter turn about Z)", primary->SetViewBoxOrientation(turn.GetMatrix()));
  expect("SetViewBoxPosition (100, 50, 0)", primary->SetViewBoxPosition(QorMathPoint(100, 50, 0)));
  for (int axis = 0; axis < 3; ++axis)
    expect("SetViewBoxDimension " + std::to_string(axis), primary->SetViewBoxDimension(axis, 40.0 * (axis + 1)));

  QorMath3x3Matrix orientation;
  QorMathPoint position;
  double dimensions[3] = {};
  int mode = -1;
  expect("GetViewBoxOrientation", primary->GetViewBoxOrientation(orientation));
  expect("GetViewBoxPosition", primary->GetViewBoxPosition(position));
  for (int axis = 0; axis < 3; ++axis)
    expect("GetViewBoxDimension", primary->GetViewBoxDimension(axis, dimensions[axis]));
  expect("GetViewBoxPosMode", primary->GetViewBoxPosMode(mode));
  oStream << "  view box of " << QorOMRecorder::Label(top) << ": axes";
  for (int column = 0; column < 3; ++column) {
    const QorMathVector axis = orientation.GetColumn(column);
    oStream << " (" << Number(axis.GetX()) << ", " << Number(axis.GetY()) << ", " << Number(axis.GetZ()) << ")";
  }
  oStream << ", position (" << Number(position.GetX()) << ", " << Number(position.GetY()) << ", "
          << Number(position.GetZ()) << "), dimensions " << Number(dimensions[0]) << " x " << Number(dimensions[1])
          << " x " << Number(dimensions[2]) << ", position mode " << mode << "\n";

  expect("UpdateViewBox (the primary capture placed on its primary view)", primary->UpdateViewBox());
  expect("CreateLinkedViewSet of the LeftView capture", follower->CreateLinkedViewSet(top));
  QorIVynCapture_var followed;
  expect("GetPrimaryCapture of the LeftView capture", follower->GetPrimaryCapture(followed));
  oStream << "  " << QorOMRecorder::Label(left) << " follows " << QorOMRecorder::Label(followed) << "\n";
  PrintMatrix(oStream, QorOMRecorder::Label(top).c_str(), top);
  PrintMatrix(oStream, QorOMRecorder::Label(left).c_str(), left);
  QorListValQorBaseUnknown_var captures;
  expect("GetLinkedCaptures of the primary capture", primary->GetLinkedCaptures(captures));
  oStream << "  primary and followers:";
  for (const QorBaseUnknown_var& capture : captures) oStream << " " << QorOMRecorder::Label(capture);
  oStream << "\n";
  return failures;
}

VYN_HOST_SECTION(50, "View sets", nullptr, VynHostRunViewSets)
