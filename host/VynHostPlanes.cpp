/*
 * Runs one view through a fixed script and counts the steps whose outcome differs from the
 * expected one. The view's position is first written freely while a listener is registered, then
 * driven by a plane of a small product, and last released from it. Later steps build on earlier
 * ones: the refusal, the background modes and the final identity matrix are tried on the view that
 * SetPlane tied. Results are printed as they come, but only some of them add to the count.
 */
#include "VynHostPlanes.h"
#include "VynHostReportText.h"
#include "VynHostSection.h"

#include "QorBRepFace.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView3DPosition.h"
#include "QorIVynView3DPositionListener.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorKBEObjects.h"
#include "QorMathTransformation.h"
#include "QorPLMSession.h"
#include "QorPLMVirtualObjectDescriptor.h"
#include "QorPlane.h"
#include "QorProductInstancePosition.h"
#include "QorVynCoreFactories.h"
#include "interfaces/QorIVynAssocPlaneViewStarterFactory.h"
#include "interfaces/QorIVynViewAssocPlane.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

namespace {
// The listener's callbacks receive no stream, so the run lends them its own through this pointer;
// while it is null, Hear prints nothing and still answers S_OK.
std::ostream* g_out = nullptr;

/// A listener of the view's 3D position that prints what it hears.
class VynHostPositionListener : public QorIVynView3DPositionListener {
  QOR_DECLARE_CLASS(VynHostPositionListener)
 public:
  HRESULT On3DPositionAboutToChange() override { return Hear("about to change"); }
  HRESULT On3DPositionModified() override { return Hear("modified"); }
  HRESULT On3DPositionDisconnected() override { return Hear("disconnected"); }
  HRESULT On3DPositionReconnected() override { return Hear("reconnected"); }

 private:
  static HRESULT Hear(const char* iWhat) {
    if (g_out) *g_out << "    listener: " << iWhat << "\n";
    return S_OK;
  }
};

// Prints the twelve coefficients in the order GetCoefficients gives them, as four groups of three:
// a bar goes before indexes 3, 6 and 9, a space before the others but the first.
std::string Matrix(const QorMathTransformation& iMatrix) {
  double c[12];
  iMatrix.GetCoefficients(c, 12);
  std::string text;
  for (int i = 0; i < 12; ++i) text += (i == 0 ? "" : i % 3 == 0 ? " | " : " ") + VynHostNumber(c[i], 3);
  return text;
}

}  // namespace

// The listener is an object of the host's command, not an extension of a platform type.
QOR_IMPLEMENT_CLASS(VynHostPositionListener, TypeOfClass_Implementation, QorIVynView3DPositionListener, "QorNull")

int VynHostRunPlanes(std::ostream& oStream) {
  g_out = &oStream;
  int failures = 0;
  QorPLMSession session;
  {
    QorVynCoreViewFactory viewFactory;
    QorBaseUnknown_var view = viewFactory.BuildComponent(QorIType_var(), nullptr);
    auto* heard = new VynHostPositionListener;
    QorIVynView3DPositionListener_var listener(heard);
    heard->Release();  // the handle holds it
    QorIVynView3DPosition_var position(view);
    QorIVynCoreViewFeatAccess_var access(view);
    // The listener is registered on the core view feature, not on the view; without access to that
    // feature this handle stays null and the test below ends the run.
    QorIVynView3DPositionPrivate_var featureSide(access ? access->GetCoreViewFeature() : QorBaseUnknown_var());
    if (!position || !featureSide) return 1;

    oStream << "3D position of a view (a listener registered with its core view feature)\n";
    featureSide->AddPositionListener(listener);
    // A quarter turn about z combined with a shift, so a read-back that lost either part would
    // fail the comparison below.
    const QorMathTransformation placed =
        QorMathTransformation::Translation(QorMathVector(100.0, 20.0, 0.0)) *
        QorMathTransformation::Rotation(QorMathPoint(), QorMathVector(0.0, 0.0, 1.0), M_PI / 2);
    oStream << "  Set3DMatrix\n";
    const HRESULT written = position->Set3DMatrix(placed);
    oStream << "  -> " << VynHostResult(written) << "\n";
    // Compared with S_OK itself because S_FALSE is a success code too, and here it would mean a
    // refused write.
    if (written != S_OK) ++failures;
    QorMathTransformation read;
    position->Get3DMatrix(read);
    oStream << "  Get3DMatrix " << Matrix(read) << "\n";
    if (!read.IsEqualTo(placed, 1e-9)) ++failures;
    // Unregistered before the view is tied, so the listener lines in the report belong to the
    // Set3DMatrix above.
    featureSide->RemovePositionListener(listener);

    oStream << "A view tied to a face of a product (Product -> I1 -> Part -> face z = 5)\n";
    QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference", "Product");
    QorBaseUnknown_var part = session.CreateReference("PCCMemNMVReference", "Part");
    QorBaseUnknown_var instance = session.CreateInstance("PCCMemNMVInstance", part, product, "I1");
    QorProductInstancePosition::SetPosition(instance,
                                            QorMathTransformation::Translation(QorMathVector(0.0, 0.0, 10.0)));
    QorListValQorBaseUnknown_var geometries;
    geometries.Append(QorPlane::Create(
        QorMathPlane(QorMathPoint(0.0, 0.0, 5.0), QorMathVector(1.0, 0.0, 0.0), QorMathVector(0.0, 1.0, 0.0))));
    QorBaseUnknown_var face = QorBRepFace::Create(geometries);
    // The path runs from the root down to the face; the instance stands for the part and brings in
    // its position.
    QorListValQorBaseUnknown_var path;
    path.Append(product);
    path.Append(instance);
    path.Append(face);
    QorBaseUnknown_var starter;
    QorIVynAssocPlaneViewStarterFactory_var(view)->CreateAppliStarter(starter);
    QorIVynViewAssocPlane_var plane(starter);
    // The steps below all need the starter's plane, so its absence ends the run as one more
    // failure.
    if (!plane) return failures + 1;
    const HRESULT tied = plane->SetPlane(QorPLMVirtualObjectDescriptor::Create(path));
    oStream << "  SetPlane " << VynHostResult(tied) << "\n";
    position->Get3DMatrix(read);
    oStream << "  view matrix " << Matrix(read) << "\n";
    // The face is at z = 5 in the part and the instance lifts the part by 10, so the view must
    // land at 5 + 10 = 15; x, y and the axes are printed only.
    if (tied != S_OK || std::fabs(read.GetTranslation().GetZ() - 15.0) > 1e-9) ++failures;
    // While the plane drives the view, a direct write must answer S_FALSE; even S_OK counts as a
    // failure.
    const HRESULT refused = position->Set3DMatrix(QorMathTransformation());
    oStream << "  a public Set3DMatrix while tied " << VynHostResult(refused) << "\n";
    if (refused != S_FALSE) ++failures;
    // The inversion's result and the matrix after it are reported without being checked.
    oStream << "  SetPlaneInversion(1) " << VynHostResult(plane->SetPlaneInversion(1)) << "\n";
    position->Get3DMatrix(read);
    oStream << "  view matrix " << Matrix(read) << "\n";

    oStream << "Its 3D background context\n";
    QorIVynViewAssocPlane3DBackgroundContext_var context(view);
    unsigned char cut = 0, selection = 0, hideShow = 0;
    context->GetCutMode(cut);
    context->GetSelectionMode(selection);
    context->GetHideShowMode(hideShow);
    // The modes are unsigned char, which a stream would write as characters, hence the conversions
    // to int.
    oStream << "  modes cut " << int(cut) << ", selection " << int(selection) << ", hide/show " << int(hideShow)
            << "\n";
    oStream << "  SetCutMode(0) " << VynHostResult(context->SetCutMode(0)) << "\n";
    context->GetCutMode(cut);
    oStream << "  cut mode now " << int(cut) << "\n";
    if (cut != 0) ++failures;

    oStream << "  RemovePlane " << VynHostResult(plane->RemovePlane()) << "\n";
    position->Get3DMatrix(read);
    oStream << "  view matrix " << Matrix(read) << "\n";
    // Removing the plane is expected to leave the identity, not the matrix written before the tie.
    if (!read.IsIdentity()) ++failures;
  }
  // Cleared after the block above has closed, so the handles declared there are released while the
  // stream is still lent.
  g_out = nullptr;
  return failures;
}

VYN_HOST_SECTION(60, "Planes and 3D positions",
                 "A view's 3D position with its listener, the view tied to a plane of a product, its background modes.",
                 VynHostRunPlanes)
