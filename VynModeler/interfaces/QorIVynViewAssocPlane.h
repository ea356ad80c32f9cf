// The associative plane of a view: the plane its 3D position follows. Its plain result codes are
// those of frame/QorVynResultCodes.h (QorVynResult).
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorIAdpPLMIdentificator.h"
#include "QorMathTransformation.h"
#include "QorOMClassKit.h"

#define QorIVynViewAssocPlane_OPS(X)                                                                              \
  /** The identifier of the reference that positions the view. */                                                 \
  X(HRESULT, GetViewPositionReferenceId, (QorIAdpPLMIdentificator_var & oId), (oId))                              \
  /** Links the plane; kPlaneTargetRefused when the target is refused. */                                         \
  X(HRESULT, SetPlane, (const PLMIOmbVirtualObjectDescriptor_var& iPlane), (iPlane))                              \
  /** Removes the plane link. */                                                                                  \
  X(HRESULT, RemovePlane, (), ())                                                                                 \
  /** The plane descriptor; S_FALSE with a null descriptor when there is no usable link. */                       \
  X(HRESULT, GetPlane, (PLMIOmbVirtualObjectDescriptor_var & oPlane, unsigned char iResolve), (oPlane, iResolve)) \
  /** Follows a moved plane; S_FALSE when there was nothing to do. */                                             \
  X(HRESULT, SynchronizePlane, (), ())                                                                            \
  /** The 3D matrix of the view on its plane. */                                                                  \
  X(HRESULT, ComputeViewMatrix, (QorMathTransformation & oMatrix), (oMatrix))                                     \
  /** Sets whether the plane is inverted; kNoPlaneLink without a plane link. */                                   \
  X(HRESULT, SetPlaneInversion, (unsigned char iInvert), (iInvert))                                               \
  /** Whether the plane is inverted; kNoPlaneLink without a plane link. */                                        \
  X(HRESULT, GetPlaneInversion, (unsigned char& oInvert), (oInvert))                                              \
  /** S_OK when the owning view is found, else kNoOwningView. */                                                  \
  X(HRESULT, HasView, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewAssocPlane, QorBaseUnknown, QorIVynViewAssocPlane_OPS)
