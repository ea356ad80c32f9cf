// The printable object of a view instance's 3D background: each image it gives shows the view's
// visu background in a 3D print scene framed on the print area of the instance's sheet.
#pragma once

#include "QorOMClassKit.h"
#include "print/QorVynPrint3DSceneImage.h"

class QorPrintImage;

class QorVynSheetBackgroundPrintable : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynSheetBackgroundPrintable)
 public:
  /// Keeps a reference on the sheet and on the background.
  QorVynSheetBackgroundPrintable(const QorBaseUnknown_var& iSheet, const QorBaseUnknown_var& iBackground);
  /// Releases the background, then the sheet.
  ~QorVynSheetBackgroundPrintable() override;
  QorVynSheetBackgroundPrintable(const QorVynSheetBackgroundPrintable&) = delete;
  QorVynSheetBackgroundPrintable& operator=(const QorVynSheetBackgroundPrintable&) = delete;

  /// A new image owned by the caller; null without sheet or background (a check when the handle is
  /// empty, none when its object reports itself null), or when the image cannot be allocated.
  QorPrintImage* GetImage();

 private:
  QorBaseUnknown_var m_sheet;
  QorBaseUnknown_var m_background;
};

/// The image of a sheet background. A step that fails logs its check and ends the construction; the
/// image then holds what was made so far, possibly no sub-image.
class QorVynSheetBackgroundImage : public QorVynPrint3DSceneImage {
 public:
  QorVynSheetBackgroundImage(const QorBaseUnknown_var& iSheet, const QorBaseUnknown_var& iBackground);
  ~QorVynSheetBackgroundImage() override;

 private:
  void Build(const QorBaseUnknown_var& iSheet, const QorBaseUnknown_var& iBackground);
};
