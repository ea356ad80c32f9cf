// Identifiers, meta objects and handles of the modeler interfaces.
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIRYXResultView.h"
#include "QorIVyn3DShape.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeatAccess.h"
#include "QorIVynApplicativeContAccess.h"
#include "QorIVynAuthView.h"
#include "QorIVynAuthViewsContainer.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCapturePriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynFatherAccess.h"
#include "QorIVynLayout.h"
#include "QorIVynPresentationAccess.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynSheetInternal.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIVynView.h"
#include "QorIVynView3DViewFrameComputation.h"
#include "QorIVynViewInstance.h"
#include "QorVynItfInternal.h"

#define QOR_VYNITF_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_VYNITF_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_VYNITF_INTERFACE(QorIVynLayout, 0x01)
QOR_VYNITF_INTERFACE(QorIVynSheet, 0x02)
QOR_VYNITF_INTERFACE(QorIVynSheetInternal, 0x03)
QOR_VYNITF_INTERFACE(QorIVynSheetInstance, 0x04)
QOR_VYNITF_INTERFACE(QorIVynView, 0x05)
QOR_VYNITF_INTERFACE(QorIVynViewInstance, 0x06)
QOR_VYNITF_INTERFACE(QorIMBDView, 0x07)
QOR_VYNITF_INTERFACE(QorIMBDViewInstance, 0x08)
QOR_VYNITF_INTERFACE(QorIVynCapture, 0x09)
QOR_VYNITF_INTERFACE(QorIVynCapturePriv, 0x0A)
QOR_VYNITF_INTERFACE(QorIVynCaptureVisu, 0x0B)
QOR_VYNITF_INTERFACE(QorIVynCaptureInstance, 0x0C)
QOR_VYNITF_INTERFACE(QorIVynCaptureDetailAccess, 0x0D)
QOR_VYNITF_INTERFACE(QorIVynCaptureDetail, 0x0E)
QOR_VYNITF_INTERFACE(QorIVynView3DViewFrameComputation, 0x0F)
QOR_VYNITF_INTERFACE(QorIVynAnnotationSet, 0x10)
QOR_VYNITF_INTERFACE(QorIVynFatherAccess, 0x11)
QOR_VYNITF_INTERFACE(QorIVynAuthViewsContainer, 0x12)
QOR_VYNITF_INTERFACE(QorIVynAuthView, 0x13)
QOR_VYNITF_INTERFACE(QorIVynCoreViewFeatAccess, 0x14)
QOR_VYNITF_INTERFACE(QorIVyn3DShape, 0x15)
QOR_VYNITF_INTERFACE(QorIVyn3DShapeInstance, 0x16)
QOR_VYNITF_INTERFACE(QorIVynSupplementalGeometry, 0x17)
QOR_VYNITF_INTERFACE(QorIVynSupplementalGeometryInstance, 0x18)
QOR_VYNITF_INTERFACE(QorIVynAnnotationSetFeatAccess, 0x19)
QOR_VYNITF_INTERFACE(QorIVynApplicativeContAccess, 0x1A)
QOR_VYNITF_INTERFACE(QorIRYXResultView, 0x1B)
QOR_VYNITF_INTERFACE(QorIVynPresentationAccess, 0x1C)
QOR_VYNITF_INTERFACE(QorIVynAlternativeStream, 0x1D)
