/*
 * Builds a BVK view in a fixed order: the name is settled first, then the view is created, named,
 * given its representation if there is one, and filled by the deriving class. FillBvkView takes no
 * argument, so m_bvkView has to be set before it runs. A failed check ends the build with a null
 * handle.
 */
#include "views/QorZebBvkViewProviderAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorRep.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebFeatPropertiesServices.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebBvkViewProviderAdapter, TypeOfClass_DataExtension, QorIZebBvkViewProvider,
                                 "QorNull")

QorZebBvkViewProviderAdapter::QorZebBvkViewProviderAdapter() = default;

QorZebBvkViewProviderAdapter::~QorZebBvkViewProviderAdapter() {
  m_coreFeature = nullptr;
  m_bvkView = nullptr;
}

QorIZebBvkView_var QorZebBvkViewProviderAdapter::CreateZebBvkView(const QorBaseUnknown_var& iObject) {
  QorIVynCoreViewStreamFeatContAccess_var streamAccess(iObject);
  if (VYN_NULL(streamAccess, "NULL handler")) return QorIZebBvkView_var();
  // The container description comes from this extension's own object, while the stream that holds
  // the containers comes from iObject.
  QorIVynCoreFeatContainerInfo_var info(GetImpl());
  if (VYN_NULL(info, "NULL handler")) return QorIZebBvkView_var();
  VynFeatContInfo description;
  if (VYN_FAILED_HR(info->GetFeatContainerInfo(description), "")) return QorIZebBvkView_var();
  QorIContainer_var container;
  streamAccess->GetViewStreamFeatContainer(container, description);
  QorIVynCoreViewFeatAccess_var featAccess(container);

  QorUnicodeString name;
  // Tested without VYN_NULL because this is an expected case and must not log a failed check.
  if (!featAccess) {
    // A result view keeps no core view feature in its stream's container.
    name = "RYXResultView_TODO";
  } else {
    QorBaseUnknown_var feature = featAccess->GetCoreViewFeature();
    if (VYN_NULL(feature, "NULL handler")) return QorIZebBvkView_var();
    m_coreFeature = feature;
    if (VYN_FAILED_HR(QorZebFeatPropertiesServices::GetFeatureUUID(feature, name), "")) return QorIZebBvkView_var();
  }

  QorIZebBvkView_var view;
  QorZebBvkObjectsFactoryServices::CreateVynBvkView(view);
  if (VYN_NULL(view, "NULL handler")) return QorIZebBvkView_var();
  QorIZebBvkKSRObject_var graphic(view);
  if (VYN_NULL(graphic, "NULL handler")) return QorIZebBvkView_var();
  if (VYN_FAILED_HR(graphic->SetName(name), "")) return QorIZebBvkView_var();

  if (QorRep* rep = BuildBvkViewRep()) {
    // A 2x2 identity part followed by a zero translation, so a point (3, 5) stays at (3, 5).
    static const double kIdentity[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    if (VYN_FAILED_HR(view->Set2DTransformation(kIdentity), "")) return QorIZebBvkView_var();
    if (VYN_FAILED_HR(graphic->SetGraphicRep(rep), "")) return QorIZebBvkView_var();
  }

  m_bvkView = view;
  if (VYN_FAILED_HR(FillBvkView(), "")) return QorIZebBvkView_var();
  ReleaseBvkViewRep();
  return view;
}
