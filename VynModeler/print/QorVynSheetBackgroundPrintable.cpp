/*
 * Makes print images of a view background, laid out on a sheet's print area. The printable object
 * only keeps the two handles and builds a new image for each request; that image does its whole
 * setup in its constructor, through Build. Build goes from supports to viewpoints, then to light,
 * background and support image, and each step works on what the earlier ones left in the members
 * inherited from the scene base class.
 */
#include "print/QorVynSheetBackgroundPrintable.h"

#include "QorPrintScene.h"
#include "QorPrintables.h"
#include "QorSupport.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetBackgroundPrintable, TypeOfClass_Implementation, QorBaseUnknown, "QORNULL")
VYN_REGISTER_TIE(QorIPrintable, QorVynSheetBackgroundPrintable)

namespace {
QorVynSetting s_oldAmbientLight("QOR_WXN_PRINT_OLD_AMBIENT_LIGHT");
}  // namespace

QorVynSheetBackgroundPrintable::QorVynSheetBackgroundPrintable(const QorBaseUnknown_var& iSheet,
                                                               const QorBaseUnknown_var& iBackground)
    : m_sheet(iSheet), m_background(iBackground) {}

QorVynSheetBackgroundPrintable::~QorVynSheetBackgroundPrintable() {
  m_background = QorBaseUnknown_var();
  m_sheet = QorBaseUnknown_var();
}

QorPrintImage* QorVynSheetBackgroundPrintable::GetImage() {
  if (VYN_NULL(m_sheet, "")) return nullptr;
  if (m_sheet->IsNull()) return nullptr;
  if (VYN_NULL(m_background, "")) return nullptr;
  if (m_background->IsNull()) return nullptr;
  return new QorVynSheetBackgroundImage(m_sheet, m_background);
}

QorVynSheetBackgroundImage::QorVynSheetBackgroundImage(const QorBaseUnknown_var& iSheet,
                                                       const QorBaseUnknown_var& iBackground) {
  Build(iSheet, iBackground);
}

QorVynSheetBackgroundImage::~QorVynSheetBackgroundImage() = default;

void QorVynSheetBackgroundImage::Build(const QorBaseUnknown_var& iSheet, const QorBaseUnknown_var& iBackground) {
  // Each object is put in its member before the call that can fail, so after an early return the
  // image still holds it.
  m_support2D = new QorSupport(0, 0, nullptr);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init2DSupport(iSheet, m_support2D, 1, 11, 10),
                    "Background print: no 2D support")) {
    return;
  }
  m_support3D = new QorSupport(0, 0, nullptr);
  const int ambient = s_oldAmbientLight.IsOn() ? 1 : 0;
  if (VYN_FAILED_HR(QorZebPrintToolbox::Init3DSupport(iSheet, m_support3D, 1, 11, ambient, 10),
                    "Background print: no 3D support")) {
    return;
  }
  m_support3D->SetCullingPrecision(0);
  m_support2D->SetCullingPrecision(0);
  m_viewpoint2D = new Qor2DViewpoint;
  // The 2D viewpoint must be framed first, because the 3D viewpoint below is derived from it.
  if (VYN_FAILED_HR(QorZebPrintToolbox::ReframeViewpointOnPrintArea(iSheet, m_support3D, m_viewpoint2D, 1),
                    "Background print: area not framed")) {
    return;
  }
  m_viewpoint3D = new Qor3DViewpoint;
  m_viewpoint3D->SetMain3DViewpoint(1);
  if (VYN_FAILED_HR(QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(m_viewpoint2D, m_support3D, m_viewpoint3D),
                    "Background print: 3D viewpoint not set")) {
    return;
  }
  if (!AddLight()) return;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "Background print: no visu manager")) return;
  // An empty background handle is no failure here: the attachment is skipped and the support image
  // is still added. A failed attachment ends Build before that image is added.
  if (iBackground && !AttachBackground(*manager, iBackground)) return;
  AddSupportImage();
}
