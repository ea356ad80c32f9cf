// The automatic 2D box of a placed object: the observable tells its observers when the box
// changed; and the provider of the frame mini-box of a view's 3D content.
#pragma once

#include "QorBoundingBox.h"
#include "QorOMClassKit.h"

#define QorIZeb2DBoxAutoObserver_OPS(X) X(HRESULT, On2DBoxModified, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb2DBoxAutoObserver, QorBaseUnknown, QorIZeb2DBoxAutoObserver_OPS)

#define QorIZeb2DBoxAutoObservable_OPS(X)                                               \
  X(HRESULT, AddObserver, (const QorIZeb2DBoxAutoObserver_var& iObserver), (iObserver)) \
  X(HRESULT, RemoveObserver, (const QorIZeb2DBoxAutoObserver_var& iObserver), (iObserver))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb2DBoxAutoObservable, QorBaseUnknown, QorIZeb2DBoxAutoObservable_OPS)

#define QorIRyxFrameMiniBoxProvider_OPS(X)                                                       \
  /** position 1: the mini-box of the framed content, in the content's own coordinates (new). */ \
  X(Qor2DBoundingBox*, GetFrameMiniBox, (), ())                                                  \
  /** position 2: the same seen through a 3D matrix (new, owned by the caller), or null. */      \
  X(Qor2DBoundingBox*, GetFrameMiniBoxInMatrix, (const QorMathTransformation& iMatrix), (iMatrix))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxFrameMiniBoxProvider, QorBaseUnknown, QorIRyxFrameMiniBoxProvider_OPS)
