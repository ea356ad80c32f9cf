/*
 * Makes PCCMemMBDView objects answer QorIVynView, with a frame visibility that is a constant and
 * so does not depend on the view's state.
 */
#include "views/QorMBDViewExtIVynView.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorMBDViewExtIVynView, TypeOfClass_DataExtension, QorIVynView, "PCCMemMBDView")
VYN_REGISTER_BOA(QorIVynView, QorMBDViewExtIVynView)

QorMBDViewExtIVynView::QorMBDViewExtIVynView() = default;
QorMBDViewExtIVynView::~QorMBDViewExtIVynView() = default;

int QorMBDViewExtIVynView::GetFrameVisibility() { return 1; }
