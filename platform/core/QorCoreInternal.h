// Internal helpers of the core stand-in (not installed).
#pragma once

#define QOR_CORE_IID(n)                                                                  \
  {                                                                                      \
    0x75A00000u + (n), 0x5172, 0x4F4D, { 0x9C, 0x11, 0x05, 0x00, 0x00, 0x00, 0x00, (n) } \
  }

#include "QorCoreTestSwitches.h"
#include "QorOMRecorder.h"

#include <string>

// Late types the core's extensions serve.
#define QOR_CORE_VIEW_REFERENCE_TYPES                                                                       \
  "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",            \
      "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemLocationPlanView", \
      "PCCMemVYNCapture", "PCCMemMBDView", "PCCMemRYXResultView"
#define QOR_CORE_VIEW_INSTANCE_TYPES                                                                          \
  "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",                   \
      "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance", "PCCMemAllocationDiagramInstance", \
      "PCCMemActivityDiagramInstance", "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance",          \
      "PCCMemMBDViewInstance", "PCCMemRYXResultViewInstance"
#define QOR_CORE_REFERENCE_TYPES                                                                                  \
  QOR_CORE_VIEW_REFERENCE_TYPES, "PCCMemVYNSheet", "PCCMemRYXSheet", "PCCMemVYNLayout", "PCCMemVYNAnnotationSet", \
      "PCCMemVYNSupplementalGeometry"
#define QOR_CORE_STREAM_TYPES                                                                                         \
  "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep", "PCCMemVYNStream", "PCCMemVYN3DShape", "PCCMemRYXSheetStream", \
      "PCCMemVYNShapeRep"
#define QOR_CORE_STREAM_INSTANCE_TYPES                                                            \
  "PCCMemVYNViewStreamInstance", "PCCMemVYNBackgroundViewRepInstance", "PCCMemVYNStreamInstance", \
      "PCCMemVYN3DShapeInstance", "PCCMemRYXSheetStreamInstance", "PCCMemVYNShapeRepInstance"
#define QOR_CORE_FEATURE_TYPES "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"

/// Writes a "trace" event "<operation>(<label>[, <arguments>])" while tracing is on.
void QorCoreTrace(const char* iOperation, QorBaseUnknown* iObject, const std::string& iArguments = std::string());
/// Text of a double as the traces write it.
std::string QorCoreNumber(double iValue);
/// Counts one request of a core view feature (test hook counter).
void QorCoreCountCoreViewFeatureRequest();

#include "QorPLMTypes.h"

class QorPLMSession;

/// A new core component of a kind and late type in a session (the current one when null).
QorBaseUnknown_var QorCoreMake(QorPLMKind iKind, const char* iLateType, QorPLMSession* iSession = nullptr);
