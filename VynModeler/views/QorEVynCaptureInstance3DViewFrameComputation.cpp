/*
 * Registers a marker extension: the class has no behaviour beyond what it inherits, and its effect
 * is that PCCMemVYNCaptureInstance components answer to QorIVynView3DViewFrameComputation.
 */
#include "views/QorEVynCaptureInstance3DViewFrameComputation.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureInstance3DViewFrameComputation, TypeOfClass_StatelessExtension,
                    QorIVynView3DViewFrameComputation, "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynView3DViewFrameComputation, QorEVynCaptureInstance3DViewFrameComputation)

QorEVynCaptureInstance3DViewFrameComputation::QorEVynCaptureInstance3DViewFrameComputation() = default;
QorEVynCaptureInstance3DViewFrameComputation::~QorEVynCaptureInstance3DViewFrameComputation() = default;
