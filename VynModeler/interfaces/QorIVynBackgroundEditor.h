// The editor that shows view backgrounds; implemented by the frame editor, outside the library.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "QorPathElement.h"

#define QorIVynBackgroundEditor_OPS(X)                                                    \
  /** Takes the background that the path holds into the editor's display. */              \
  X(HRESULT, ActivateBackground, (QorPathElement * iBackgroundPath), (iBackgroundPath))   \
  /** Withdraws the background that the path holds from the editor's display. */          \
  X(HRESULT, DeactivateBackground, (QorPathElement * iBackgroundPath), (iBackgroundPath)) \
  /** Redraws the background that the path holds; nothing in the library calls it. */     \
  X(HRESULT, RefreshBackground, (QorPathElement * iBackgroundPath), (iBackgroundPath))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynBackgroundEditor, QorBaseUnknown, QorIVynBackgroundEditor_OPS)
