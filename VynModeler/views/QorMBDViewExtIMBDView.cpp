/*
 * Binds the QorIMBDView interface to the late type PCCMemMBDView, with no behaviour or data of its
 * own.
 */
#include "views/QorMBDViewExtIMBDView.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorMBDViewExtIMBDView, TypeOfClass_DataExtension, QorIMBDView, "PCCMemMBDView")
VYN_REGISTER_BOA(QorIMBDView, QorMBDViewExtIMBDView)

QorMBDViewExtIMBDView::QorMBDViewExtIMBDView() = default;
QorMBDViewExtIMBDView::~QorMBDViewExtIMBDView() = default;
