// Rendering a print image as the print engine puts it on paper, so that a person can look at it.
//
// The page is the union of the frames of the image's support images (the 2D viewpoints they look
// through), each placed and scaled as its composition says, in millimetres. The page is drawn on
// white at the resolution given by the off-screen drawing of platform/visu: every support image
// shows what its support's viewpoints hold, the 2D viewpoints' representations as they are, the 3D
// viewpoints' seen from above (orthographic, down the z axis): first the 2D drawings carried into
// space (Qor2DTo3DRep, the bottom of the scene), then the 3D polylines. Later images are drawn over
// earlier ones.
#pragma once

#include "QorBoundingBox.h"
#include "QorOMTypes.h"

#include <string>

class QorPixelImage;
class QorPrintImage;

/// The page of the image in millimetres; false when it has no framed support image.
QOR_OM_EXPORT bool QorPrintGetImagePage(const QorPrintImage* iImage, Qor2DBoundingBox& oPage);

/// A new RGB pixel image of the page (owned by the caller). E_INVALIDARG for a null image, a
/// resolution that is not positive or a page of too many pixels; E_FAIL when the image has no page;
/// E_OUTOFMEMORY when the pixel image cannot be made.
QOR_OM_EXPORT HRESULT QorPrintRenderImage(const QorPrintImage* iImage, double iPixelsPerMM, QorPixelImage*& oImage);

/// Renders the image into a PNG file and gives its size in pixels; the codes of QorPrintRenderImage,
/// or E_FAIL when the file cannot be written.
QOR_OM_EXPORT HRESULT QorPrintWriteImagePNG(const QorPrintImage* iImage, const std::string& iPath, double iPixelsPerMM,
                                            int* oWidth = nullptr, int* oHeight = nullptr);
