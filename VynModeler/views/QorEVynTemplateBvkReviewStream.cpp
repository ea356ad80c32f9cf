/*
 * Turns the 2D display of a template component into a BVK template object and writes it to a byte
 * stream in one call. StreamForReview first resolves the feature behind the component and its
 * UUID, then attaches the component to a temporary viewpoint so that a graphic representation gets
 * built. Type, transformation, name and representation are set on the BVK object before it is
 * streamed, with the type number coming from TemplateKindOf. The extension is stateless, so all
 * intermediate objects are local to the call.
 */
#include "views/QorEVynTemplateBvkReviewStream.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorI2DGeoVisu.h"
#include "QorIVynCoreFeatContAccess.h"
#include "QorIVynTemplateLibraryAccess.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkTemplate.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebFeatPropertiesServices.h"

#include <memory>
#include <new>

QOR_IMPLEMENT_CLASS(QorEVynTemplateBvkReviewStream, TypeOfClass_StatelessExtension, QorIVynBvkReviewStream,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
VYN_REGISTER_BOA(QorIVynBvkReviewStream, QorEVynTemplateBvkReviewStream)

QorEVynTemplateBvkReviewStream::QorEVynTemplateBvkReviewStream() = default;
QorEVynTemplateBvkReviewStream::~QorEVynTemplateBvkReviewStream() = default;

int QorEVynTemplateBvkReviewStream::TemplateKindOf(QorBaseUnknown* iComponent) {
  static const struct {
    const char* lateType;
    int kind;
  } kKinds[] = {
      {"PCCMemVYNTextTemplate", 1},
      {"PCCMemVYNTableTemplate", 2},
      {"PCCMemVYNLabelTemplate", 3},
      {"PCCMemVYNDetailTemplate", 4},
  };
  if (!iComponent) return 0;
  // The table is searched from the top and the first match wins. A label template that is neither
  // of the first two types fails two tests and returns 3.
  for (const auto& k : kKinds)
    if (iComponent->IsAKindOf(k.lateType)) return k.kind;
  return 0;
}

HRESULT QorEVynTemplateBvkReviewStream::StreamForReview(QorIByteStream* iOutput) {
  if (VYN_NULL(iOutput, "")) return E_UNEXPECTED;
  QorBaseUnknown* component = GetImpl();
  QorIVynCoreFeatContAccess_var featContAccess(component);
  if (VYN_NULL(featContAccess, "NULL handler")) return E_UNEXPECTED;
  QorIVynTemplateLibraryAccess_var library(component);
  if (VYN_NULL(library, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var feature;
  // The result code is not looked at; the null test on the handle decides.
  library->GetTemplateFeature(feature, 0);
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  // Nothing is called on this interface, but a component that does not answer it is refused before
  // any BVK object is made.
  QorIVynCoreViewStreamFeatContAccess_var streamAccess(component);
  if (VYN_NULL(streamAccess, "NULL handler")) return E_UNEXPECTED;
  QorUnicodeString uuid;
  if (VYN_FAILED_HR(QorZebFeatPropertiesServices::GetFeatureUUID(feature, uuid), "")) return E_UNEXPECTED;

  QorIZebBvkTemplate_var bvkTemplate = QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate();
  if (VYN_NULL(bvkTemplate, "NULL handler")) return E_UNEXPECTED;
  // A component of none of the four types yields 0, which is still passed on; SetTemplateType
  // decides whether it is accepted.
  int kind = TemplateKindOf(component);
  if (VYN_FAILED_HR(bvkTemplate->SetTemplateType(kind), "")) return E_UNEXPECTED;

  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  // The viewpoint goes on every path; the manager forgets what was attached to it.
  std::unique_ptr<Qor2DViewpoint> viewpoint(new (std::nothrow) Qor2DViewpoint);
  std::unique_ptr<QorPathElement> path(new (std::nothrow) QorPathElement);
  if (VYN_NULL(viewpoint, "") || VYN_NULL(path, "")) return E_UNEXPECTED;
  path->AddChildElement(this);
  QorListOfIID interfaces;
  interfaces.Append(IID_QorIZebBvkVisu);
  interfaces.Append(IID_QorIZebPrintGeoVisu);
  interfaces.Append(IID_QorI2DGeoVisu);
  if (FAILED(manager->AttachTo(path.get(), viewpoint.get(), interfaces, nullptr, 0, 0, 0, 0, 0))) {
    VYN_FAILED("Failed to build rep");
    return E_FAIL;
  }

  // The representation is read after the attachment, which is the step that builds it. The print
  // display is asked only when the 2D interface is absent or gives null, so its absence is a
  // failure only in that case.
  QorRep* rep = nullptr;
  QorI2DGeoVisu_var visu2D(this);
  if (visu2D) rep = visu2D->GiveRep();
  if (!rep) {
    QorIZebPrintGeoVisu_var printVisu(this);
    if (VYN_NULL(printVisu, "NULL handler")) return E_UNEXPECTED;
    rep = printVisu->GiveRep();
  }
  // The path has done its work once the representation is fetched, but the viewpoint must live on
  // because DetachFrom needs it.
  path.reset();
  if (VYN_NULL(rep, "")) return E_UNEXPECTED;

  // This handle and the stream handle below are other interfaces of the same BVK object, so what
  // is set here is what gets streamed.
  QorIZebBvkKSRObject_var graphic(bvkTemplate);
  if (VYN_NULL(graphic, "NULL handler")) return E_UNEXPECTED;
  static const double kIdentity[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
  if (VYN_FAILED_HR(bvkTemplate->SetTransformation(kIdentity), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(graphic->SetName(uuid), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(graphic->SetGraphicRep(rep), "")) return E_UNEXPECTED;
  QorIZebBvkStream_var stream(bvkTemplate);
  if (VYN_NULL(stream, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(stream->StreamInto(iOutput), "")) return E_UNEXPECTED;
  // The output is already written at this point, so E_UNEXPECTED from a failed detachment does not
  // mean an empty stream.
  if (VYN_FAILED_HR(manager->DetachFrom(viewpoint.get(), 1), "")) return E_UNEXPECTED;
  return S_OK;
}
