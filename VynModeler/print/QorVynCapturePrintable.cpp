/*
 * Makes the printable image of a capture for a given width and height. The printable only keeps
 * its inputs, and each GetImage call builds a new scene from them. Build prepares a 2D and a 3D
 * support, derives the 3D viewpoint from a framed 2D one, then adds light, background and support
 * image, stopping at the first step that fails.
 */
#include "print/QorVynCapturePrintable.h"

#include "QorPrintScene.h"
#include "QorPrintables.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynCapturePrintable, TypeOfClass_Implementation, QorBaseUnknown, "QORNULL")
VYN_REGISTER_UNLINKED_TIE(QorIPrintable, QorVynCapturePrintable)

namespace {
QorVynSetting s_oldAmbientLight("QOR_WXN_PRINT_OLD_AMBIENT_LIGHT");
}  // namespace

QorVynCapturePrintable::QorVynCapturePrintable(const QorIVynCapture_var& iCapture, float iWidth, float iHeight)
    : m_capture(iCapture), m_width(iWidth), m_height(iHeight) {}

QorVynCapturePrintable::~QorVynCapturePrintable() { m_capture = QorIVynCapture_var(); }

QorPrintImage* QorVynCapturePrintable::GetImage() {
  if (VYN_NULL(m_capture, "")) return nullptr;
  return new QorVynCapturePrintImage(m_capture, m_width, m_height);
}

QorVynCapturePrintImage::QorVynCapturePrintImage(const QorIVynCapture_var& iCapture, float iWidth, float iHeight) {
  Build(iCapture, iWidth, iHeight);
}

QorVynCapturePrintImage::~QorVynCapturePrintImage() = default;

void QorVynCapturePrintImage::Build(const QorIVynCapture_var& iCapture, float iWidth, float iHeight) {
  const QorBaseUnknown_var capture(iCapture);
  m_support2D = new QorSupport(0, 0, nullptr);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init2DSupport(capture, iWidth, iHeight, m_support2D, 1, 11, 10),
                    "Capture print: no 2D support")) {
    return;
  }
  m_support3D = new QorSupport(0, 0, nullptr);
  // The setting is read at each build, so a change of its state applies to the next image and not
  // to those already made.
  const int ambient = s_oldAmbientLight.IsOn() ? 1 : 0;
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init3DSupport(capture, iWidth, iHeight, m_support3D, 1, 11, ambient, 10),
                    "Capture print: no 3D support")) {
    return;
  }
  m_viewpoint2D = new Qor2DViewpoint;
  // The 2D viewpoint is framed on the print area first because the next step derives the 3D
  // viewpoint from it; reversing the two would carry over an unframed view.
  if (VYN_FAILED_HR(QorZebPrintToolbox::ReframeViewpointOnPrintArea(iWidth, iHeight, m_support3D, m_viewpoint2D),
                    "Capture print: print area not framed")) {
    return;
  }
  m_viewpoint3D = new Qor3DViewpoint;
  m_viewpoint3D->SetMain3DViewpoint(1);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(m_viewpoint2D, m_support3D, m_viewpoint3D),
                    "Capture print: 3D viewpoint not set")) {
    return;
  }
  if (!AddLight()) return;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "Capture print: no visu manager")) return;
  // The background is reached through this interface of the capture, so a capture without it ends
  // the build before the support image is added.
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(capture);
  if (VYN_NULL(context, "NULL handler")) return;
  const QorBaseUnknown_var background = context->GetVisuBackground(0);
  // A null background is no failure: the attachment is skipped and the support image is still
  // added. Only a background that exists and cannot be attached stops the build.
  if (background && !AttachBackground(*manager, background)) return;
  AddSupportImage();
}
