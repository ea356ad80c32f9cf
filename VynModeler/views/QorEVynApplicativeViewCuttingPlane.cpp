/*
 * Gives the cutting-plane adapter two answers for an applicative view: a matrix, read anew from
 * the view's private 3D position at each call, and a fixed orientation.
 */
#include "views/QorEVynApplicativeViewCuttingPlane.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynView3DPositionPrivate.h"

QOR_IMPLEMENT_CLASS(QorEVynApplicativeViewCuttingPlane, TypeOfClass_CallContextExtension, QorWxnCuttingPlaneAdapter,
                    "VynApplicativeView")
VYN_REGISTER_TIE(QorIZebCuttingPlane, QorEVynApplicativeViewCuttingPlane)

QorEVynApplicativeViewCuttingPlane::QorEVynApplicativeViewCuttingPlane() = default;
QorEVynApplicativeViewCuttingPlane::~QorEVynApplicativeViewCuttingPlane() = default;

bool QorEVynApplicativeViewCuttingPlane::IsCuttingPlaneReversed() { return false; }

QorMathTransformation QorEVynApplicativeViewCuttingPlane::GetView3DTransformation() {
  QorMathTransformation matrix;  // the identity
  QorIVynView3DPositionPrivate_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return matrix;
  // The outcome does not change the flow: the matrix is returned either way, and the caller
  // receives no failure code.
  VYN_FAILED_HR(position->Get3DMatrix(matrix), "");
  return matrix;
}
