#include "integration/QorVynCPPToolbox.h"

#include "frame/QorVynCheck.h"

#include "QorICutAndPastable.h"
#include "QorISpecObject.h"
#include "QorIVynCoreViewFeatAccess.h"

namespace {
// The clipboard format registered under the class name of the container's implementation.
const QorFormat* FormatOf(QorBaseUnknown* iContainer) {
  QorBaseUnknown* implementation = iContainer ? iContainer->GetImpl() : nullptr;
  if (VYN_NULL(implementation, "")) return nullptr;
  const QorFormat* format = QorFormat::GetRegisteredFormat(implementation->IsA());
  if (VYN_NULL(format, "")) return nullptr;
  return format;
}
}  // namespace

HRESULT QorVynCPPToolbox::CopyObjectInview(QorBaseUnknown_var iObject, const QorBaseUnknown_var& iView,
                                           QorListValQorBaseUnknown_var& ioCopies) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(iView, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreViewFeatAccess_var access(iView);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var coreViewFeature = access->GetCoreViewFeature();
  QorISpecObject_var object(iObject);
  if (VYN_NULL(object, "NULL handler")) return E_UNEXPECTED;
  const int before = ioCopies.Size();

  QorICutAndPastable_var source(object->GetFeatContainer());
  if (VYN_NULL(source, "NULL handler")) return E_UNEXPECTED;
  const QorFormat* sourceFormat = FormatOf(source);
  if (!sourceFormat) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var toExtract, extracted, targets;
  toExtract.Append(iObject);
  targets.Append(iView);
  source->ExtractObjects(extracted, toExtract, sourceFormat);

  QorISpecObject_var feature(coreViewFeature);
  if (VYN_NULL(feature, "NULL handler")) return E_UNEXPECTED;
  QorICutAndPastable_var target(feature->GetFeatContainer());
  if (VYN_NULL(target, "NULL handler")) return E_UNEXPECTED;
  const QorFormat* targetFormat = FormatOf(target);
  if (!targetFormat) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var pasted = target->PasteObjects(extracted, targets, targetFormat);
  // A paste that gives no more than the list held is a failure: the caller keeps its list.
  if (VYN_FALSE(pasted.Size() > before, "")) return E_UNEXPECTED;
  ioCopies = pasted;
  return S_OK;
}
