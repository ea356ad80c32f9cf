// The printable object of a capture, made by the print toolbox for a print area of a given size:
// each image it gives shows the capture's view background in a 3D print scene framed on that area.
#pragma once

#include "QorIVynCapture.h"
#include "QorOMClassKit.h"
#include "print/QorVynPrint3DSceneImage.h"

class QorPrintImage;

class QorVynCapturePrintable : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynCapturePrintable)
 public:
  /// Keeps a reference on the capture and the two sizes of the print area, in this order.
  QorVynCapturePrintable(const QorIVynCapture_var& iCapture, float iWidth, float iHeight);
  ~QorVynCapturePrintable() override;
  QorVynCapturePrintable(const QorVynCapturePrintable&) = delete;
  QorVynCapturePrintable& operator=(const QorVynCapturePrintable&) = delete;

  /// A new image owned by the caller; null (after a check) without a capture, or when the image
  /// cannot be allocated. An image whose construction stopped is still given (see the image).
  QorPrintImage* GetImage();

 private:
  QorIVynCapture_var m_capture;
  float m_width = 0.0f;
  float m_height = 0.0f;
};

/// The image of a capture: the 3D print support with the capture's view background attached when
/// it has one. A step that fails logs its check and ends the construction; the image then holds what
/// was made so far, possibly no sub-image.
class QorVynCapturePrintImage : public QorVynPrint3DSceneImage {
 public:
  QorVynCapturePrintImage(const QorIVynCapture_var& iCapture, float iWidth, float iHeight);
  ~QorVynCapturePrintImage() override;

 private:
  void Build(const QorIVynCapture_var& iCapture, float iWidth, float iHeight);
};
