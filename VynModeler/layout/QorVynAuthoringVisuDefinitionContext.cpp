/*
 * Carries one text, the kind of authoring display, from the save of an object to the definition of
 * its stream descriptor. RegisterAuthoringVisuToGenerate asks the streamed object for the kind and
 * stores it in the import/export parameters; DefineStreamDescriptorQualifiers reads it back and
 * builds the qualifiers from it. The context has no field for the text, so the two methods share
 * it only through the parameters, and the registration has to come first for the object's own kind
 * to be used.
 */
#include "layout/QorVynAuthoringVisuDefinitionContext.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"

#include <memory>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAuthoringVisuDefinitionContext, TypeOfClass_Implementation,
                                 QorIOmbStreamDescriptorDefineContext, "QorNull")
VYN_REGISTER_BOA(QorIOmbStreamDescriptorDefineContext, QorVynAuthoringVisuDefinitionContext)

// The named creation function: the class's own creator answers null, this one makes a context.
static QorOMModule* qorVynEntryFunction_QorVynAuthoringVisuDefinitionContext() {
  QorFillDictionary::RegisterFunctionCreation("QorVynAuthoringVisuDefinitionContext",
                                              &QorVynAuthoringVisuDefinitionContext::CreateInstance);
  return QorVynModule();
}
VYN_TABLE_SLOT(qorVynEntryFunction_QorVynAuthoringVisuDefinitionContext)

namespace {
// Both methods use this one name as their key: with a different name on either side, the
// definition would fall back to "BVK".
const char kParameter[] = "RYXAuthoringVisuToGenerate";
}

QorVynAuthoringVisuDefinitionContext::QorVynAuthoringVisuDefinitionContext() = default;
QorVynAuthoringVisuDefinitionContext::~QorVynAuthoringVisuDefinitionContext() = default;

QorBaseUnknown* QorVynAuthoringVisuDefinitionContext::CreateInstance() {
  return new QorVynAuthoringVisuDefinitionContext;
}

HRESULT QorVynAuthoringVisuDefinitionContext::RegisterAuthoringVisuToGenerate(
    QorBaseUnknown*, QorOmbImportExportParameters*& ioParameters, unsigned char& oRegistered) {
  // Cleared before the first step, so each E_UNEXPECTED below leaves the flag at 0.
  oRegistered = 0;
  if (!ioParameters) {
    oRegistered = 1;
    return S_OK;
  }
  QorOmxAny streamed;
  // Tested without a check because a save without a streamed object is an accepted case: the flag
  // is set although nothing is registered. A parameter that is there but holds a null pointer is
  // treated as an error below.
  if (FAILED(ioParameters->GetAnyParameterValue(omb_cst::ObjectToStream, streamed))) {
    oRegistered = 1;
    return S_OK;
  }
  QorBaseUnknown* object = streamed.GetPointer();
  if (VYN_NULL(object, "")) return E_UNEXPECTED;
  QorIVynStreamAuthoringVisuToGenerate_var generates(object);
  if (VYN_NULL(generates, "NULL handler")) return E_UNEXPECTED;
  QorUnicodeString value = "BVK";
  value = generates->GetVisuToGenerate();
  if (VYN_FAILED_HR(ioParameters->RegisterParameter(kParameter, value), "")) return E_UNEXPECTED;
  oRegistered = 1;
  return S_OK;
}

HRESULT QorVynAuthoringVisuDefinitionContext::DefineStreamDescriptorQualifiers(
    QorBaseUnknown*, QorOmbImportExportParameters* iParameters,
    QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers) {
  QorUnicodeString value = "BVK";
  // The result is not looked at: the default is already in place for parameters that hold no such
  // entry.
  if (iParameters) iParameters->GetParameterValue(kParameter, value);
  QorOmbStreamDescriptorDefinitionQualifiers* created = nullptr;
  HRESULT hr = QorOmbStreamDescriptorDefinitionQualifiers::Create(created, QorOmbStreamDescriptorFormat_AuthoringVisu,
                                                                  "", value, 1);
  // Ownership is taken before the result is tested, so that whatever Create handed out is deleted
  // on each way out, the failing ones included.
  std::unique_ptr<QorOmbStreamDescriptorDefinitionQualifiers> qualifiers(created);
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  if (VYN_NULL(qualifiers, "")) return E_UNEXPECTED;
  ioQualifiers.Append(qualifiers.get());  // the array keeps its own copy
  return S_OK;
}
