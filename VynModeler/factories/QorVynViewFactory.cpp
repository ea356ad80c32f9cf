/*
 * Creates views and MBD views, which differ only in the interface the built reference must answer.
 * The inherited build runs first and includes the "svg" stream activation; CompleteView then sets
 * scale status and version. Failure of the cast or of the scale status removes the reference and
 * yields null. Standard and frame are held by the core factory and must be set before the build.
 */
#include "factories/QorVynViewFactory.h"

#include "QorIDrwStandard.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynCoreView.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynModelerServices.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynViewFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynViewFactory, QorVynViewFactory)

QorVynViewFactory::QorVynViewFactory() : m_coreFactory(new QorVynCoreViewFactory) {}

QorVynViewFactory::QorVynViewFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreViewFactory) {
  if (!TakeContextProxy(iContext, true)) return;
  // A failure is only logged here, and the factory exists all the same. The default constructor
  // selects no standard.
  if (VYN_FAILED_HR(SetParamStandardRuntime("ISO", -1), "")) return;
}

QorVynViewFactory::~QorVynViewFactory() = default;

QorZebCoreFactory* QorVynViewFactory::GetCoreFactory() { return m_coreFactory.get(); }

// Hook of the inherited build, run before CompleteView. Its result decides whether the build goes
// on: after a failure the build methods get a null reference and never reach the scale status.
HRESULT QorVynViewFactory::ActivateAlternativeStreams(QorBaseUnknown* iNewView) {
  QorIVynCoreView_var coreView(iNewView);
  if (VYN_NULL(coreView, "NULL handler")) return E_UNEXPECTED;
  QorIVynAlternativeStream_var stream(coreView->GetStream());
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  return stream->GenerateAlternativeRep("svg");
}

bool QorVynViewFactory::CompleteView(QorBaseUnknown* iProduct) {
  QorIVynCoreView_var coreView(iProduct);
  if (VYN_NULL(coreView, "NULL handler")) return false;
  int ownScale = QorIVynCoreView::ScaleOnView;
  if (VYN_FAILED_HR(coreView->SetScaleStatus(ownScale), "")) return false;
  // The version is optional: a core view without QorIVynVersion is accepted, and the result of
  // SetVersion is ignored, so neither case fails the build.
  if (QorIVynVersion_var version(coreView); version) version->SetVersion(2);
  return true;
}

QorIVynView_var QorVynViewFactory::BuildVynView() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIVynView_var view(reference);
  // The order matters: CompleteView runs only on a view that passed the null check. It logs its
  // own failures, so nothing more is logged here.
  if (VYN_NULL(view, "NULL handler") || !CompleteView(view)) {
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return view;
}

QorIMBDView_var QorVynViewFactory::BuildMBDView() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIMBDView_var view(reference);
  // Also fails when the creation type made a plain view: the reference exists but does not answer
  // QorIMBDView, and has to be removed.
  if (VYN_NULL(view, "NULL handler") || !CompleteView(view)) {
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return view;
}

HRESULT QorVynViewFactory::SetParamStandard(QorBaseUnknown* iStandard) {
  QorIDrwStandard_var standard(iStandard);
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandard(standard), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewFactory::SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandardRuntime(iStandardName, iVersion), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynViewFactory::SetParamViewFrame(int iViewFrame) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  // Conversion comes before the cast, so an out-of-range number never reaches the enum: 5 becomes
  // 0 and the call still succeeds.
  auto status = static_cast<QorIVynCoreView::ViewFrameStatus>(QorVynModelerServices::ConvertViewFrameValue(iViewFrame));
  if (VYN_FAILED_HR(m_coreFactory->SetParamViewFrame(status), "")) return E_UNEXPECTED;
  return S_OK;
}
