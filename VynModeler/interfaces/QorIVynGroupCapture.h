// A group of capture instances placed together on a sheet, kept as a tree of nodes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureInstance.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

class QorIVynGroupCaptureManager;
using QorIVynGroupCaptureManager_var = QorHandle<QorIVynGroupCaptureManager>;

#define QorIVynGroupCapture_OPS(X)                                                                                     \
  /** Adds a capture instance, or an instance of a capture, under the father's node; gives that instance. */           \
  X(HRESULT, AddCaptureInstance,                                                                                       \
    (const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iFather, int iPositioningType, double iX, double iY, \
     QorIVynCaptureInstance_var& oInstance),                                                                           \
    (iObject, iFather, iPositioningType, iX, iY, oInstance))                                                           \
  /** Adds the object under the root's instance, positioning type 0 at (10, 10); E_FAIL when there is no root. */      \
  X(HRESULT, AddCaptureInstanceToRoot, (const QorBaseUnknown_var& iObject, QorIVynCaptureInstance_var& oInstance),     \
    (iObject, oInstance))                                                                                              \
  /** Empties the list, then appends the capture instance of each node in node order. */                               \
  X(HRESULT, GetCaptureInstances, (QorListValQorBaseUnknown_var & oInstances), (oInstances))                           \
  /** Removes the node of a capture instance, or every node of a capture; S_FALSE when none was removed. */            \
  X(HRESULT, RemoveCaptureInstance, (const QorBaseUnknown_var& iObject), (iObject))                                    \
  /** The group-capture manager of the sheet that owns the group; a null handle without a sheet. */                    \
  X(HRESULT, GetGroupCaptureManager, (QorIVynGroupCaptureManager_var & oManager), (oManager))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynGroupCapture, QorBaseUnknown, QorIVynGroupCapture_OPS)
