// Access to the feature containers of the core's objects and to their authored view.
#pragma once

#include "QorIContainer.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorPLMTypes.h"

#define QorIVynCoreFeatContAccess_OPS(X)                        \
  /** The object's feature container; null when it has none. */ \
  X(QorIContainer_var, GetFeatContainer, (), ())

/// Answered by references (views of every kind, sheets, layouts, annotation sets, supplemental geometry).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreFeatContAccess, QorBaseUnknown, QorIVynCoreFeatContAccess_OPS)

#define QorIVynCoreFeatContainerInfo_OPS(X)                                         \
  /** position 1: the description of the object's feature container. Failure switch \
      QorCoreTestSwitches::GetFeatContainerInfo. */                                 \
  X(HRESULT, GetFeatContainerInfo, (VynFeatContInfo & oInfo), (oInfo))

/// Answered by references that have a feature container.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreFeatContainerInfo, QorBaseUnknown, QorIVynCoreFeatContainerInfo_OPS)

#define QorIVynCoreViewStreamFeatContAccess_OPS(X)                                                              \
  /** position 1: the stream's feature container of a description (VynCoreParams::VIEW_FEATCONT or              \
      what QorIVynCoreFeatContainerInfo gave); S_FALSE and null for another description; failure                \
      switch QorCoreTestSwitches::GetViewStreamFeatContainer (E_FAIL, null). */                                 \
  X(HRESULT, GetViewStreamFeatContainer, (QorIContainer_var & oContainer, const VynFeatContInfo& iDescription), \
    (oContainer, iDescription))

/// Answered by stream representations (view streams, background view representations, streams, 3D shapes).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewStreamFeatContAccess, QorBaseUnknown,
                      QorIVynCoreViewStreamFeatContAccess_OPS)

#define QorIVynCoreAuthViewsContainer_OPS(X)                                                                    \
  /** position 1: appends the authored view features (one, or none). */                                         \
  X(HRESULT, ListAuthViewFeatures, (QorListValQorBaseUnknown_var & ioFeatures), (ioFeatures))                   \
  /** position 2: the authored (root) view feature; null when none. */                                          \
  X(QorBaseUnknown_var, GetAuthView, (), ())                                                                    \
  /** position 3: appends the background view feature (one, or none). */                                        \
  X(HRESULT, ListBackgroundViewFeatures, (QorListValQorBaseUnknown_var & ioFeatures), (ioFeatures))             \
  /** position 4: the background view feature (the authored view unless a test set another); null when none. */ \
  X(QorBaseUnknown_var, GetBackgroundView, (), ())

/// Answered by feature containers.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreAuthViewsContainer, QorBaseUnknown, QorIVynCoreAuthViewsContainer_OPS)

#define QorIVynCoreAuthView_OPS(X)                                                          \
  /** The view's scale parameter: S_OK with it, S_FALSE and null when the view has none. */ \
  X(HRESULT, GetScaleParameter, (QorBaseUnknown_var & oParameter), (oParameter))

/// Answered by core view features (the authored view of an object is its core view feature).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreAuthView, QorBaseUnknown, QorIVynCoreAuthView_OPS)
