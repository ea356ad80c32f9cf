/*
 * Reads the lines of a sketch profile, turns a profile of one line into the axes and plane of a
 * view, and creates sketch features in a container. Both profile services ask the object for
 * QorIWxnSketchProfile and work from its answers. The failure flags and the descriptor are shared
 * by the whole process, so a value set by one caller affects the others until it is changed or
 * ResetAll clears it.
 */
#include "QorWxnClippingToolbox.h"

#include "QorFeatObject.h"
#include "QorIWxnSketchProfile.h"

#include <atomic>

namespace {
std::atomic<bool> s_failLines{false};
std::atomic<bool> s_failTransformation{false};
std::atomic<bool> s_failSketch{false};
QorBaseUnknown_WR& SketchDescriptor() {
  // The handle is allocated once and not deleted, so no static destructor runs on it at exit.
  static auto* descriptor = new QorBaseUnknown_WR;  // lives to the end of the process
  return *descriptor;
}
}  // namespace

void QorWxnClippingToolbox::SetFailCreateUpdateSketchFromPlane(bool iFail) { s_failSketch = iFail; }
void QorWxnClippingToolbox::SetSketchDescriptor(QorBaseUnknown* iDescriptor) { SketchDescriptor() = iDescriptor; }

HRESULT QorWxnClippingToolbox::CreateUpdateSketchFromPlane(const QorMathPlane* iPlane, QorBaseUnknown* iContainer,
                                                           QorBaseUnknown_var& oSketch, QorBaseUnknown_var& ioHandle) {
  QorFeatObject* container = QorFeatObject::Of(iContainer);
  // Arguments are checked before the flag, so a bad container answers E_INVALIDARG even while
  // failure is being forced.
  if (!iPlane || !container || !container->IsContainer()) return E_INVALIDARG;
  if (s_failSketch) return E_FAIL;
  QorBaseUnknown_var sketch = QorFeatObject::CreateFeature("QorWxnSketch", "Sketch");
  if (!sketch) return E_FAIL;
  container->AddMember(sketch);
  oSketch = sketch;
  if (QorBaseUnknown_var descriptor = SketchDescriptor().Get()) ioHandle = descriptor;
  return S_OK;
}

void QorWxnClippingToolbox::SetFailGetLinesFromSketchProfile(bool iFail) { s_failLines = iFail; }
void QorWxnClippingToolbox::SetFailGetMathTransfoFromProfile(bool iFail) { s_failTransformation = iFail; }
void QorWxnClippingToolbox::ResetAll() {
  s_failLines = false;
  s_failTransformation = false;
  s_failSketch = false;
  SketchDescriptor() = nullptr;
}

HRESULT QorWxnClippingToolbox::GetLinesFromSketchProfile(QorBaseUnknown* iSketch, QorListVal<QorMathLine2D>& oLines) {
  // Emptying comes before the checks, so a refusal made here leaves no lines from an earlier call.
  oLines.RemoveAll();
  if (!iSketch) return E_INVALIDARG;
  if (s_failLines) return E_FAIL;
  QorIWxnSketchProfile_var profile(iSketch);
  if (!profile) return E_NOINTERFACE;
  return profile->ListProfileLines(oLines);
}

HRESULT QorWxnClippingToolbox::GetMathTransfoFromProfile(QorBaseUnknown* iSketch, const QorBaseUnknown_var&,
                                                         const QorMathPlane* iPlane, unsigned char iInversion,
                                                         QorMathTransformation& oTransformation, QorMathPlane& oPlane) {
  if (!iSketch) return E_INVALIDARG;
  if (s_failTransformation) return E_FAIL;
  QorIWxnSketchProfile_var profile(iSketch);
  if (!profile) return E_NOINTERFACE;
  QorListVal<QorMathLine2D> lines;
  // Two lines would give two possible X axes and an invalid line none, so anything but one valid
  // line is refused. The list counts from 1.
  if (FAILED(profile->ListProfileLines(lines)) || lines.Size() != 1 || !lines[1].IsValid()) return E_FAIL;
  QorMathPlane sketchPlane;
  if (iPlane)
    sketchPlane = *iPlane;
  else if (FAILED(profile->GetSketchPlane(sketchPlane)))
    return E_FAIL;
  const QorMathLine2D& line = lines[1];
  // The line's origin is in sketch coordinates: (3, 0) on a plane at z = 2 with the usual X and Y
  // axes becomes (3, 0, 2).
  const QorMathPoint origin = sketchPlane.Evaluate(line.GetOrigin().GetX(), line.GetOrigin().GetY());
  // The 2D direction weighs the two axes of the plane, so (0, 1) gives the plane's second
  // direction.
  QorMathVector x = sketchPlane.GetFirstDirection() * line.GetDirection().GetX() +
                    sketchPlane.GetSecondDirection() * line.GetDirection().GetY();
  QorMathVector y = sketchPlane.GetNormal();
  // Y must be reversed before the cross product below: Z then turns with it and the axes stay
  // right-handed. X (0, 1, 0) and Y (0, 0, 1) give Z (1, 0, 0); with Y (0, 0, -1), Z is (-1, 0,
  // 0).
  if (iInversion) y = -y;
  // The axes are built in a local so that a failure leaves both outputs as they were.
  QorMathTransformation transformation;
  if (FAILED(transformation.SetFromOIJKToAxis(origin, x, y, x.Cross(y)))) return E_FAIL;
  oTransformation = transformation;
  oPlane = QorMathPlane(origin, x, y);
  return S_OK;
}
