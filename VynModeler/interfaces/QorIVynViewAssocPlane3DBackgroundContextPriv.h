// The private 3D background context of a view or view instance: creates and places its background.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAdpPLMIdentificator.h"
#include "QorMathTransformation.h"
#include "QorOMClassKit.h"
#include "interfaces/QorVynMakeup.h"

#define QorIVynViewAssocPlane3DBackgroundContextPriv_OPS(X)                          \
  /** Creates and activates the background; S_FALSE when one exists already. */      \
  X(HRESULT, ActivateVisuBackground, (), ())                                         \
  /** The background, created when iForce asks for it; may be null. */               \
  X(QorBaseUnknown_var, GetVisuBackground, (int iForce), (iForce))                   \
  /** Deactivates and drops the background; S_FALSE when there is none. */           \
  X(HRESULT, DeactivateVisuBackground, (), ())                                       \
  /** Hides the background; E_FAIL when there is none. */                            \
  X(HRESULT, HideVisuBackground, (), ())                                             \
  /** Shows the background; E_FAIL when there is none. */                            \
  X(HRESULT, ShowVisuBackground, (), ())                                             \
  /** The identifier of the reference that positions the view. */                    \
  X(HRESULT, GetViewPositionReferenceId, (QorIAdpPLMIdentificator_var & oId), (oId)) \
  /** The 3D matrix of the view. */                                                  \
  X(HRESULT, GetView3DMatrix, (QorMathTransformation & oMatrix), (oMatrix))          \
  /** The make-up of the view instance, by value. */                                 \
  X(QorVynMakeup, GetViewInstanceMakeup, (), ())                                     \
  /** Connects the background to what it follows; E_UNEXPECTED on failure. */        \
  X(HRESULT, ConnectListeners, (), ())                                               \
  /** Disconnects the background from what it follows; E_UNEXPECTED on failure. */   \
  X(HRESULT, DisconnectListeners, (), ())                                            \
  /** The view instance; null for a view reference. */                               \
  X(QorBaseUnknown_var, GetViewInstance, (), ())                                     \
  /** The core view feature of the view. */                                          \
  X(QorBaseUnknown_var, GetCoreViewFeature, (), ())                                  \
  /** The object whose context the background is shown in. */                        \
  X(QorBaseUnknown_var, GetContextObject, (), ())                                    \
  /** The 3D transformation that places the background. */                           \
  X(HRESULT, GetBackground3DTransformation, (QorMathTransformation & oTransformation), (oTransformation))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewAssocPlane3DBackgroundContextPriv, QorBaseUnknown,
                      QorIVynViewAssocPlane3DBackgroundContextPriv_OPS)
