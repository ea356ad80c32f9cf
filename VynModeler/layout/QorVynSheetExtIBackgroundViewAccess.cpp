#include "layout/QorVynSheetExtIBackgroundViewAccess.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreSheetStreamInstance.h"
#include "QorIVynCoreStreams.h"

QOR_IMPLEMENT_CLASS(QorVynSheetExtIBackgroundViewAccess, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIVynBackgroundViewAccess, QorVynSheetExtIBackgroundViewAccess)

QorVynSheetExtIBackgroundViewAccess::QorVynSheetExtIBackgroundViewAccess() = default;
QorVynSheetExtIBackgroundViewAccess::~QorVynSheetExtIBackgroundViewAccess() = default;

QorIVynAuthView_var QorVynSheetExtIBackgroundViewAccess::GetBackgroundAuthView() {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorIVynAuthView_var();
  QorIVynCoreViewStreamFeatContAccess_var stream(core->GetStream());
  if (VYN_NULL(stream, "NULL handler")) return QorIVynAuthView_var();
  QorIVynCoreFeatContainerInfo_var info(GetImpl());
  if (VYN_NULL(info, "NULL handler")) return QorIVynAuthView_var();
  VynFeatContInfo description;
  HRESULT filled = info->GetFeatContainerInfo(description);
  if (VYN_NULL(SUCCEEDED(filled), "NULL handler")) return QorIVynAuthView_var();
  QorIContainer_var container;
  stream->GetViewStreamFeatContainer(container, description);
  QorIVynCoreAuthViewsContainer_var authViews(container);
  if (VYN_NULL(authViews, "NULL handler")) return QorIVynAuthView_var();
  QorIVynAuthView_var background(authViews->GetBackgroundView());
  if (VYN_NULL(background, "NULL handler")) return QorIVynAuthView_var();
  return background;
}

QorIZebView_var QorVynSheetExtIBackgroundViewAccess::GetBackgroundZebView() {
  QorIVynCoreSheet_var core(GetImpl());
  if (VYN_NULL(core, "NULL handler")) return QorIZebView_var();
  QorIVynCoreSheetStreamInstance_var instance(core->GetStreamInstance());
  return QorIZebView_var(instance);
}
