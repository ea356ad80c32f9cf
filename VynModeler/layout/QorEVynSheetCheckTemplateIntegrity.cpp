#include "layout/QorEVynSheetCheckTemplateIntegrity.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "interfaces/QorIVynViewScaleStatus.h"
#include "interfaces/QorIVynViewsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetCheckTemplateIntegrity, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynCheckTemplateIntegrity, QorEVynSheetCheckTemplateIntegrity)

QorEVynSheetCheckTemplateIntegrity::QorEVynSheetCheckTemplateIntegrity() = default;
QorEVynSheetCheckTemplateIntegrity::~QorEVynSheetCheckTemplateIntegrity() = default;

unsigned char QorEVynSheetCheckTemplateIntegrity::CheckTemplateIntegrity() {
  QorIVynViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return 0;
  const QorListValQorBaseUnknown_var views = container->GetViews();
  for (const QorBaseUnknown_var& view : views) {
    QorIVynViewScaleStatus_var scaleStatus(view);
    if (VYN_NULL(scaleStatus, "NULL handler")) continue;
    if (!scaleStatus->GetScaleStatus()) return 0;
  }
  return 1;
}
