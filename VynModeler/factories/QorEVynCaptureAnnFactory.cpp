/*
 * Makes the annotation text of a capture by passing the request on to the text factory of its core
 * view feature. CreateViewText gets that feature from FindCoreViewFeature, turns its view type
 * into an annotation view kind and returns whatever the feature's factory answers. The feature is
 * remembered in m_coreViewFeature, so the way through view and access interface is walked again
 * only when that reference yields nothing.
 */
#include "factories/QorEVynCaptureAnnFactory.h"

#include "QorIVynCapture.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynView.h"
#include "QorIVynViewInstance.h"
#include "QorOMSystem.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureAnnFactory, TypeOfClass_StatelessExtension, QorIAnnViewTextFactory,
                    "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIAnnViewTextFactory, QorEVynCaptureAnnFactory)

QorEVynCaptureAnnFactory::QorEVynCaptureAnnFactory() = default;
QorEVynCaptureAnnFactory::~QorEVynCaptureAnnFactory() = default;

int QorEVynCaptureAnnFactory::AnnotationViewKind(int viewType) {
  switch (viewType) {
    case VynAuxiliary:
      return 2;
    case VynSectionView:
      return 3;
    case VynCutView:
      return 4;
    case VynDetailView:
      return 5;
    case VynIsometricView:
      return 6;
    case VynAxonometricView:
      return 7;
    default:
      return 1;
  }
}

QorBaseUnknown_var QorEVynCaptureAnnFactory::FindCoreViewFeature() {
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorIVynView_var view;
  // A view instance leads to its view; any other object is asked for the view interface itself.
  if (QorIVynViewInstance_var instance(this); instance) {
    view = instance->GetView();
  } else {
    view = QorIVynView_var(this);
  }
  if (VYN_OMY_ASSERT(view)) return nullptr;
  QorIVynCoreViewFeatAccess_var access(view);
  if (VYN_OMY_ASSERT(access)) return nullptr;
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_OMY_ASSERT(feature)) return nullptr;
  // Stored only after every check has passed, so a failed search leaves nothing behind and the
  // next call searches again.
  m_coreViewFeature = feature->GetImpl();
  return feature;
}

HRESULT QorEVynCaptureAnnFactory::CreateViewText(const QorUnicodeString& text, QorBaseUnknown_var& oViewText, int) {
  QorBaseUnknown_var feature = FindCoreViewFeature();
  // No check here, because FindCoreViewFeature has already reported the broken link.
  if (!feature) return E_UNEXPECTED;
  QorIVynCapture_var capture(feature);
  if (VYN_OMY_ASSERT(capture)) return E_UNEXPECTED;
  const int kind = AnnotationViewKind(capture->GetViewType());
  // A core view feature without its own text factory is reported, not used through a null handle.
  QorIAnnViewTextFactory_var factory(feature);
  if (VYN_OMY_ASSERT(factory)) return E_UNEXPECTED;
  return factory->CreateViewText(text, oViewText, kind);
}
