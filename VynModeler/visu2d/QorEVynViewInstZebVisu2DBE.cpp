/*
 * Computes a view instance's 2D bounding box by passing the instance to the platform toolbox, with
 * nothing kept between calls.
 */
#include "visu2d/QorEVynViewInstZebVisu2DBE.h"

#include "frame/QorVynRegistration.h"

#include "QorI2DGeoVisu.h"
#include "QorVisManager.h"
#include "QorZebVisu2DBEToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynViewInstZebVisu2DBE, TypeOfClass_StatelessExtension, QorIZebVisu2DBE,
                    "PCCMemVYNViewInstance", "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIZebVisu2DBE, QorEVynViewInstZebVisu2DBE)

QorEVynViewInstZebVisu2DBE::QorEVynViewInstZebVisu2DBE() = default;
QorEVynViewInstZebVisu2DBE::~QorEVynViewInstZebVisu2DBE() = default;

HRESULT QorEVynViewInstZebVisu2DBE::ComputeBoundingBox(int& oHasBox, float& oXMin, float& oYMin, float& oXMax,
                                                       float& oYMax) {
  QorListOfIID interfaces;
  // The toolbox takes a list of interfaces; this single entry ties the box to QorI2DGeoVisu. The
  // flag, the bounds and the result are left to the toolbox.
  interfaces.Append(IID_QorI2DGeoVisu);
  return QorZebVisu2DBEToolbox::ComputeBoundingBox(QorBaseUnknown_var(GetImpl()), interfaces, oHasBox, oXMin, oYMin,
                                                   oXMax, oYMax);
}
