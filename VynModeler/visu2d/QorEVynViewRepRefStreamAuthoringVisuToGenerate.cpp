/*
 * Gives one constant display name for its registered component types, with no state and no failure
 * case.
 */
#include "visu2d/QorEVynViewRepRefStreamAuthoringVisuToGenerate.h"

#include "frame/QorVynRegistration.h"

// The answer does not look at the component, so a type needing another value must leave this list
// and get an extension of its own.
QOR_IMPLEMENT_CLASS(QorEVynViewRepRefStreamAuthoringVisuToGenerate, TypeOfClass_StatelessExtension,
                    QorIVynStreamAuthoringVisuToGenerate, "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep",
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate", "PCCMemVYN3DShape", "PCCMemVYNStream")
VYN_REGISTER_BOA(QorIVynStreamAuthoringVisuToGenerate, QorEVynViewRepRefStreamAuthoringVisuToGenerate)

using VisuToGenerate = QorEVynViewRepRefStreamAuthoringVisuToGenerate;
VisuToGenerate::QorEVynViewRepRefStreamAuthoringVisuToGenerate() = default;
VisuToGenerate::~QorEVynViewRepRefStreamAuthoringVisuToGenerate() = default;

QorUnicodeString VisuToGenerate::GetVisuToGenerate() { return QorUnicodeString("BVK"); }
