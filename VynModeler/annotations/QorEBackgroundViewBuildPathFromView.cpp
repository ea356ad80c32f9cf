#include "annotations/QorEBackgroundViewBuildPathFromView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMComponent.h"

QOR_IMPLEMENT_CLASS(QorEBackgroundViewBuildPathFromView, TypeOfClass_StatelessExtension, QorIZebBuildPathFromView,
                    "VynBackgroundView")
VYN_REGISTER_BOA(QorIZebBuildPathFromView, QorEBackgroundViewBuildPathFromView)

QorEBackgroundViewBuildPathFromView::QorEBackgroundViewBuildPathFromView() = default;
QorEBackgroundViewBuildPathFromView::~QorEBackgroundViewBuildPathFromView() = default;

HRESULT QorEBackgroundViewBuildPathFromView::BuildPathFromView(QorPathElement* ioPath) {
  if (VYN_NULL(ioPath, "")) return E_UNEXPECTED;
  if (ioPath->GetSize() > 0) return S_OK;
  QorIPLMComponent_var component;
  QorPLMComponentInterfacesServices::GetPLMComponentOf(this, component);
  if (VYN_NULL(component, "NULL handler")) return E_UNEXPECTED;
  ioPath->AddChildElement(component, nullptr);
  return S_OK;
}
