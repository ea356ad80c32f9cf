#include "annotations/QorEApplicativeViewBuildPathFromView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMComponent.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynPLMReference.h"
#include "QorIVynViewInstance.h"
#include "interfaces/QorIVynViewScaleStatus.h"

QOR_IMPLEMENT_CLASS(QorEApplicativeViewBuildPathFromView, TypeOfClass_StatelessExtension, QorIZebBuildPathFromView,
                    "VynApplicativeView")
VYN_REGISTER_BOA(QorIZebBuildPathFromView, QorEApplicativeViewBuildPathFromView)

QorEApplicativeViewBuildPathFromView::QorEApplicativeViewBuildPathFromView() = default;
QorEApplicativeViewBuildPathFromView::~QorEApplicativeViewBuildPathFromView() = default;

HRESULT QorEApplicativeViewBuildPathFromView::BuildPathFromView(QorPathElement* ioPath) {
  if (VYN_NULL(ioPath, "")) return E_UNEXPECTED;
  if (ioPath->GetSize() > 0) return S_OK;

  QorIPLMComponent_var component;
  QorPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
  QorIVynCoreViewStream_var stream(component);
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreViewStreamInstance_var streamInstance(stream->GetViewStreamInstance());
  if (VYN_NULL(streamInstance, "NULL handler")) return E_UNEXPECTED;
  QorIVynPLMReference_var view(streamInstance->GetViewReference());
  if (VYN_NULL(view, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewScaleStatus_var scaleStatus(view);
  if (VYN_NULL(scaleStatus, "NULL handler")) return E_UNEXPECTED;

  if (scaleStatus->GetScaleStatus()) {
    ioPath->AddChildElement(view, nullptr);
    return S_OK;
  }
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(view->ListInstances(instances), "")) return E_UNEXPECTED;
  if (instances.Size() == 0) {
    ioPath->AddChildElement(view, nullptr);
    return S_OK;
  }
  // A path that already ends under a view instance needs nothing more. The path is empty here, so
  // this finds nothing; it is kept for callers that complete a path of their own.
  ioPath->InitToLeafElement();
  if (QorIVynViewInstance_var(ioPath->NextFatherElement())) return S_OK;
  if (VYN_FALSE(instances.Size() == 1, "")) return E_UNEXPECTED;
  QorIVynViewInstance_var instance(instances[1]);
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  ioPath->AddChildElement(instance, nullptr);
  ioPath->AddChildElement(view, nullptr);
  return S_OK;
}
