// Services of the 2D-layout library on sketch profiles that cut or place views.
#pragma once

#include "QorListVal.h"
#include "QorMathLine2D.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorOMHandle.h"

class QorVisFilter;

class QOR_OM_EXPORT QorWxnClippingToolbox {
 public:
  /// The visualisation filter of an object's 2D clipping (an object answering QorIWxnClipping) in the
  /// plane: a plane clipping filter of the mode, one reference for the caller, while the clipping is
  /// active; null otherwise. Defined with the filters, in the 3D display's library (QorVisu3D).
  static QorVisFilter* CreateClippingVisFilter(const QorBaseUnknown_var& iClipping, const QorMathPlane& iPlane,
                                               int iMode);
  /// The straight lines of the profile of a sketch (an object answering QorIWxnSketchProfile), in
  /// the sketch's coordinates; the list is emptied first. S_OK; E_INVALIDARG for a null object;
  /// E_NOINTERFACE for an object that is no sketch; the sketch's failure; E_FAIL while its failure
  /// flag is set.
  static HRESULT GetLinesFromSketchProfile(QorBaseUnknown* iSketch, QorListVal<QorMathLine2D>& oLines);
  /// The view transformation given by a profile of one line: the view's origin is the line's
  /// origin, its X runs along the line, its Y along the normal of the sketch plane and its Z is X×Y,
  /// so that the view looks across the cut that the line makes; inverted (iInversion non-zero), Y
  /// and Z are reversed. The sketch plane is iPlane when given, else the sketch's own. oPlane is
  /// the view's plane (origin, X, Y). The context is not used by this library. S_OK; E_INVALIDARG
  /// for a null sketch; E_NOINTERFACE for an object that is no sketch; E_FAIL (outputs unchanged)
  /// when the profile does not hold exactly one valid line or while its failure flag is set.
  static HRESULT GetMathTransfoFromProfile(QorBaseUnknown* iSketch, const QorBaseUnknown_var& iContext,
                                           const QorMathPlane* iPlane, unsigned char iInversion,
                                           QorMathTransformation& oTransformation, QorMathPlane& oPlane);

  /// Makes (or updates) a sketch feature on the plane inside the feature container: S_OK with the
  /// sketch ("QorWxnSketch", a member of the container); E_INVALIDARG for a null plane or an object
  /// that is no container; E_FAIL (no sketch) while its failure flag is set. The handle is replaced by
  /// the descriptor set with SetSketchDescriptor when there is one, else left as it is.
  static HRESULT CreateUpdateSketchFromPlane(const QorMathPlane* iPlane, QorBaseUnknown* iContainer,
                                             QorBaseUnknown_var& oSketch, QorBaseUnknown_var& ioHandle);
  static void SetFailCreateUpdateSketchFromPlane(bool iFail);
  /// The object that the sketch creation leaves in its handle (null: the handle is left alone).
  static void SetSketchDescriptor(QorBaseUnknown* iDescriptor);

  /// Failure flags (each reset by ResetAll): while set, the operation answers E_FAIL and writes
  /// nothing.
  static void SetFailGetLinesFromSketchProfile(bool iFail);
  static void SetFailGetMathTransfoFromProfile(bool iFail);
  static void ResetAll();
};
