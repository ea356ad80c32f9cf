// The public 3D background context of a view on its associative plane, with its listeners.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "QorPathElement.h"

#include "interfaces/QorIVynViewAssocPlaneListener.h"

#define QorIVynViewAssocPlane3DBackgroundContext_OPS(X)                                         \
  /** Sets the context path; S_OK. */                                                           \
  X(HRESULT, SetContextPath, (const QorPathElement& iPath), (iPath))                            \
  /** The context path; S_FALSE when none was set. */                                           \
  X(HRESULT, GetContextPath, (QorPathElement & oPath), (oPath))                                 \
  /** Sets the cut mode and tells the listeners. */                                             \
  X(HRESULT, SetCutMode, (unsigned char iMode), (iMode))                                        \
  /** The cut mode. */                                                                          \
  X(HRESULT, GetCutMode, (unsigned char& oMode), (oMode))                                       \
  /** Sets the selection mode and tells the listeners. */                                       \
  X(HRESULT, SetSelectionMode, (unsigned char iMode), (iMode))                                  \
  /** The selection mode. */                                                                    \
  X(HRESULT, GetSelectionMode, (unsigned char& oMode), (oMode))                                 \
  /** Sets the hide/show mode and tells the listeners. */                                       \
  X(HRESULT, SetHideShowMode, (unsigned char iMode), (iMode))                                   \
  /** The hide/show mode. */                                                                    \
  X(HRESULT, GetHideShowMode, (unsigned char& oMode), (oMode))                                  \
  /** Adds a listener; E_UNEXPECTED on failure. */                                              \
  X(HRESULT, AddListener, (const QorIVynViewAssocPlaneListener_var& iListener), (iListener))    \
  /** Removes a listener; E_UNEXPECTED on failure. */                                           \
  X(HRESULT, RemoveListener, (const QorIVynViewAssocPlaneListener_var& iListener), (iListener)) \
  /** Stores the cut mode with the object. */                                                   \
  X(HRESULT, StoreCutMode, (unsigned char iMode), (iMode))                                      \
  /** Reads the cut mode stored with the object. */                                             \
  X(HRESULT, ReadCutMode, (unsigned char& oMode), (oMode))                                      \
  /** Stores the selection mode with the object. */                                             \
  X(HRESULT, StoreSelectionMode, (unsigned char iMode), (iMode))                                \
  /** Reads the selection mode stored with the object. */                                       \
  X(HRESULT, ReadSelectionMode, (unsigned char& oMode), (oMode))                                \
  /** Stores the hide/show mode with the object. */                                             \
  X(HRESULT, StoreHideShowMode, (unsigned char iMode), (iMode))                                 \
  /** Reads the hide/show mode stored with the object. */                                       \
  X(HRESULT, ReadHideShowMode, (unsigned char& oMode), (oMode))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewAssocPlane3DBackgroundContext, QorBaseUnknown,
                      QorIVynViewAssocPlane3DBackgroundContext_OPS)
