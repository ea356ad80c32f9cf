// The print image shared by the background printable of a sheet and the capture printable: a 3D
// print support seen through a 2D viewpoint framed on the print area, with a main 3D viewpoint made
// equivalent to it and lit by one light, to which a view background may be attached. A 2D print
// support is prepared beside it and kept until the end, with no viewpoint and no image.
#pragma once

#include "QorMathFloat.h"
#include "QorOMHandle.h"
#include "QorPrintImages.h"

class Qor2DViewpoint;
class Qor3DLightSourceRep;
class Qor3DViewpoint;
class QorSupport;
class QorVisManager;

class QorVynPrint3DSceneImage : public QorPrintCompositionImage {
 public:
  /// Releases the support image, takes the viewpoints off the supports, detaches the 3D viewpoint,
  /// destroys the light and frees viewpoints and supports. An image whose construction stopped
  /// early logs a check and still frees everything it made.
  ~QorVynPrint3DSceneImage() override;

 protected:
  QorVynPrint3DSceneImage() = default;

  /// Creates the light and adds it to the 3D viewpoint; false (after a check) when it cannot be made.
  bool AddLight();
  /// Attaches the background to the 3D viewpoint through the 3D visualisation; false (after a check)
  /// when the attachment fails.
  bool AttachBackground(QorVisManager& iManager, const QorBaseUnknown_var& iBackground);
  /// Shows the 3D viewpoint on the 3D support and adds the support image of the 3D support through
  /// the 2D viewpoint; false (after a check) when the image cannot be made.
  bool AddSupportImage();

  /// Owned, in the order they are made.
  QorSupport* m_support2D = nullptr;
  QorSupport* m_support3D = nullptr;
  Qor2DViewpoint* m_viewpoint2D = nullptr;
  Qor3DViewpoint* m_viewpoint3D = nullptr;
  Qor3DLightSourceRep* m_light = nullptr;
  QorPrintSupportImage* m_supportImage = nullptr;
};
