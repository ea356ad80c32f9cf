// The group captures of a sheet.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#include "interfaces/QorIVynGroupCapture.h"

#define QorIVynGroupCaptureManager_OPS(X)                                                                    \
  /** Appends the groups that hold the object (a capture instance or a capture); the list is not emptied. */ \
  X(HRESULT, FindGroupCapture, (const QorBaseUnknown_var& iObject, QorListValQorBaseUnknown_var& ioGroups),  \
    (iObject, ioGroups))                                                                                     \
  /** Empties the list, then appends every group in order. */                                                \
  X(HRESULT, GetGroupCaptures, (QorListValQorBaseUnknown_var & oGroups), (oGroups))                          \
  /** Makes a new group of the one capture instance. */                                                      \
  X(HRESULT, GroupCaptureInstance,                                                                           \
    (const QorBaseUnknown_var& iObject, double iSpacing, QorIVynGroupCapture_var& oGroup),                   \
    (iObject, iSpacing, oGroup))                                                                             \
  /** Makes a new group with one node per capture instance of the list and lays them out iSpacing apart. */  \
  X(HRESULT, GroupCaptureInstances,                                                                          \
    (QorListValQorBaseUnknown_var iObjects, double iSpacing, QorIVynGroupCapture_var& oGroup),               \
    (iObjects, iSpacing, oGroup))                                                                            \
  /** Drops the cache of the group list; the object is not used. */                                          \
  X(HRESULT, ReleaseCache, (QorBaseUnknown_var iObject), (iObject))                                          \
  /** Drops the cache of the group list. */                                                                  \
  X(HRESULT, ResetCache, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynGroupCaptureManager, QorBaseUnknown, QorIVynGroupCaptureManager_OPS)
