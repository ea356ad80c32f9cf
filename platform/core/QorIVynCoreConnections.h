// Connections of the core library: links kept as PLM objects (core type 4) aggregated under the
// owning reference, each made by its factory, and the service that lists them.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

// Remove deletes the connection from the session; CleanUp removes a connection whose target is gone
// or was never set. Remove and CleanUp are recorded (kind "connection", "Remove(<cnt>)",
// "CleanUp(<cnt>)"). Failure switches: QorCoreTestSwitches::SetConnectionTarget, RemoveConnection,
// CleanUpConnection (E_FAIL).

#define QorIVynCorePresentationCnt_OPS(X)                                                            \
  /** position 1: sets the presentation (any interface pointer of it). */                            \
  X(HRESULT, SetPresentation, (QorBaseUnknown * iPresentation), (iPresentation))                     \
  /** position 2: the presentation, inserted into the bag; S_FALSE and null when none. */            \
  X(HRESULT, GetPresentation, (QorBaseUnknown_var & oPresentation, QorOmbLifeCycleRootsBag & ioBag), \
    (oPresentation, ioBag))                                                                          \
  /** position 3: deletes the connection. */                                                         \
  X(HRESULT, Remove, (), ())                                                                         \
  /** position 4: 1 when a presentation is set and alive. */                                         \
  X(int, IsSet, (), ())                                                                              \
  /** position 5: cleans the connection up before its owner is written. */                           \
  X(HRESULT, CleanUp, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCorePresentationCnt, QorBaseUnknown, QorIVynCorePresentationCnt_OPS)

#define QorIVynCoreAnnotatedProductCnt_OPS(X)                                                \
  /** position 1 */ X(HRESULT, SetProduct, (const QorBaseUnknown_var& iProduct), (iProduct)) \
  /** position 2: the product, inserted into the bag; null when none or not loaded. */       \
  X(QorBaseUnknown_var, GetProduct, (QorOmbLifeCycleRootsBag & ioBag), (ioBag))              \
  /** position 3 */ X(HRESULT, RemoveProduct, (), ())                                        \
  /** position 4 */ X(int, IsSet, (), ())                                                    \
  /** position 5 */ X(HRESULT, CleanUp, (), ())                                              \
  /** position 6: loads the product into the bag; S_FALSE and null when none. */             \
  X(HRESULT, LoadProduct, (QorBaseUnknown_var & oProduct, QorOmbLifeCycleRootsBag & ioBag), (oProduct, ioBag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreAnnotatedProductCnt, QorBaseUnknown, QorIVynCoreAnnotatedProductCnt_OPS)

#define QorIVynCoreAnnotatedVynLayoutCnt_OPS(X)                                                                \
  /** position 1 */ X(HRESULT, AttachPresentedComponent, (const QorBaseUnknown_var& iComponent), (iComponent)) \
  /** position 2: the presented component, inserted into the bag; null when none. */                           \
  X(QorBaseUnknown_var, GetPresentedComponent, (QorOmbLifeCycleRootsBag & ioBag), (ioBag))                     \
  /** position 3 */ X(HRESULT, DetachPresentedComponent, (const QorBaseUnknown_var& iComponent), (iComponent)) \
  /** position 4 */ X(int, IsSet, (), ())                                                                      \
  /** position 5 */ X(HRESULT, CleanUp, (), ())                                                                \
  /** position 6 */ X(HRESULT, LoadPresentedComponent,                                                         \
                      (QorBaseUnknown_var & oComponent, QorOmbLifeCycleRootsBag & ioBag), (oComponent, ioBag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreAnnotatedVynLayoutCnt, QorBaseUnknown,
                      QorIVynCoreAnnotatedVynLayoutCnt_OPS)

/// Makes presentation connections ("PCCMemVYNPresentationCnt") under a presented reference.
class QOR_OM_EXPORT QorVynCorePresentationCntFactory {
 public:
  explicit QorVynCorePresentationCntFactory(QorBaseUnknown* iPresentedReference);
  /// The new connection; null when the reference is null or no PLM reference, or the switch
  /// QorCoreTestSwitches::BuildConnection is set.
  QorBaseUnknown_var BuildVynPresentationCnt();

 private:
  QorBaseUnknown_var m_owner;
};

/// Makes annotated-product connections ("PCCMemVYNAnnotatedProductCnt") under a base reference.
class QOR_OM_EXPORT QorVynCoreAnnotatedProductCntFactory {
 public:
  explicit QorVynCoreAnnotatedProductCntFactory(QorBaseUnknown* iBaseReference);
  QorBaseUnknown_var BuildVynAnnotatedProductCnt();

 private:
  QorBaseUnknown_var m_owner;
};

/// Makes annotated-layout connections ("PCCMemVYNAnnotatedVynLayoutCnt") under a base reference.
class QOR_OM_EXPORT QorVynCoreAnnotatedVynLayoutCntFactory {
 public:
  explicit QorVynCoreAnnotatedVynLayoutCntFactory(QorBaseUnknown* iBaseReference);
  QorBaseUnknown_var BuildVynAnnotatedVynLayoutCnt();

 private:
  QorBaseUnknown_var m_owner;
};

/// Protected services of the core library.
class QOR_OM_EXPORT QorVynCoreProtectedServices {
 public:
  /// Fills the list (cleared first) with the reference's children of a PLM core type that answer the
  /// interface, in their stored order. E_INVALIDARG for a null reference, E_FAIL for one that is no
  /// PLM reference; failure switch QorCoreTestSwitches::ListPLMChildren.
  static HRESULT ListPLMChildren(QorBaseUnknown* iReference, int iCoreType, const IID& iIID,
                                 QorListValQorBaseUnknown_var& oChildren);
};
