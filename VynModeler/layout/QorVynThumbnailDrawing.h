// What the layout's and the sheet's thumbnails share: the drawing of a sheet into a pixel image, the
// pixel size of a format size, and the attachment of a sheet to a private viewpoint of the
// visualisation manager while it is drawn.
#pragma once

#include "QorPathElement.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"

#include "QorIVynSheet.h"

#include <functional>
#include <memory>

class Qor2DRep;
class QorBaseUnknown;
class QorPixelImage;
class QorSupport;

/// A new image of the sheet (owned by the caller): its 2D representation drawn off screen on a
/// support of one pixel per unit of its format, framed on the whole format. iPrepare, when given,
/// readies the support (its background) before the line settings are applied; a failure of it
/// ends the drawing. Null after a check when a step fails; the sheet is detached on every road, so
/// that it forgets the representation built for the drawing.
QorPixelImage* QorVynDrawSheetThumbnail(const QorIVynSheet_var& iSheet,
                                        const std::function<HRESULT(QorSupport&)>& iPrepare = {});

/// A size of the format truncated toward zero to pixels; false when it is no finite number that
/// fits an int.
bool QorVynPixelsOf(double iSize, int& oPixels);

/// The sheet attached to a private viewpoint of the manager: detached (the sheet's representation
/// forgotten) when it goes, unless the caller detached it; the viewpoint and the path go with it.
class QorVynThumbnailAttachment {
 public:
  explicit QorVynThumbnailAttachment(QorVisManager* iManager) : m_manager(iManager) {}
  ~QorVynThumbnailAttachment() {
    if (m_attached) m_manager->DetachFrom(m_viewpoint.get(), 1);
  }
  QorVynThumbnailAttachment(const QorVynThumbnailAttachment&) = delete;
  QorVynThumbnailAttachment& operator=(const QorVynThumbnailAttachment&) = delete;

  Qor2DViewpoint* Viewpoint() const { return m_viewpoint.get(); }
  /// Attaches the sheet to the private viewpoint through its 2D visualisation, which makes the
  /// manager build the sheet's 2D representation, and gives that representation (held by the
  /// sheet's visualisation while the attachment lasts). Null after a check: "Failed to build rep"
  /// when the manager attaches nothing, "NULL handler" when the sheet has no 2D visualisation or
  /// its representation is no 2D one.
  Qor2DRep* AttachAndGiveRep(QorBaseUnknown* iSheet);
  HRESULT Detach() {
    m_attached = false;
    return m_manager->DetachFrom(m_viewpoint.get(), 1);
  }

 private:
  QorVisManager* m_manager;
  std::unique_ptr<Qor2DViewpoint> m_viewpoint = std::make_unique<Qor2DViewpoint>();
  std::unique_ptr<QorPathElement> m_path;
  bool m_attached = false;
};
