// Makes the group-capture features of a sheet.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureInstance.h"
#include "QorOMClassKit.h"

#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

#define QorIVynGroupCaptureFactory_OPS(X)                                                                   \
  /** Makes the sheet's group-capture manager and links it from the sheet; E_FAIL on the manager itself. */ \
  X(HRESULT, CreateGroupCaptureManager, (QorIVynGroupCaptureManager_var & oManager), (oManager))            \
  /** Makes an empty group capture under the manager, making the manager first when the sheet has none. */  \
  X(HRESULT, CreateGroupCapture, (QorIVynGroupCapture_var & oGroup), (oGroup))                              \
  /** Makes a node linking the instance under the father (null: a root), at (0, 0), positioning type 0. */  \
  X(HRESULT, CreateNodeCapture,                                                                             \
    (const QorIVynGroupCapture_var& iGroup, const QorIVynNodeCapture_var& iFather,                          \
     const QorIVynCaptureInstance_var& iInstance, QorIVynNodeCapture_var& oNode),                           \
    (iGroup, iFather, iInstance, oNode))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynGroupCaptureFactory, QorBaseUnknown, QorIVynGroupCaptureFactory_OPS)
