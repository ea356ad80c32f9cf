// The object modeler's import/export parameters, stream-descriptor qualifiers and definition
// contexts.
#include "QorIOmbStreamDescriptorDefineContext.h"
#include "QorOmbTestSwitches.h"

#include <atomic>

// Stores named values for a save, makes stream-descriptor qualifiers and runs the context that
// defines them for one object. DefineForSave creates the context by name, puts the object into a
// parameter set, lets the context register its own values there, then asks it for qualifiers,
// which land in the caller's array. The adapter's methods succeed and add nothing to the arrays,
// so a context overrides just the steps it needs. The switches are static state read by
// RegisterParameter and Create, so a pending failure outlives a test unless ResetAll runs.
QorFailureSwitch QorOmbTestSwitches::RegisterParameter("QorOmbImportExportParameters::RegisterParameter");
QorFailureSwitch QorOmbTestSwitches::CreateQualifiers("QorOmbStreamDescriptorDefinitionQualifiers::Create");
QorFailureSwitch QorOmbTestSwitches::NullQualifiers("QorOmbStreamDescriptorDefinitionQualifiers::Create (null)");

// The switches are listed by hand: one added to the class has to be added here too, or its pending
// failure survives the reset.
void QorOmbTestSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&RegisterParameter, &CreateQualifiers, &NullQualifiers}) s->Reset();
}

// ---- parameters -----------------------------------------------------------------------------------

const char* const omb_cst::ObjectToStream = "OmbObjectToStream";

// Objects and texts share one map, so a second value under the same name replaces the first,
// whatever its type.
HRESULT QorOmbImportExportParameters::SetAnyParameterValue(const QorUnicodeString& iName, const QorOmxAny& iValue) {
  if (iName.IsEmpty()) return E_INVALIDARG;
  m_values[iName.str()] = iValue;
  return S_OK;
}

HRESULT QorOmbImportExportParameters::GetAnyParameterValue(const QorUnicodeString& iName, QorOmxAny& oValue) const {
  // Looks the name up with find, so an absent name adds no entry and leaves oValue as the caller
  // set it.
  auto it = m_values.find(iName.str());
  if (it == m_values.end()) return E_FAIL;
  oValue = it->second;
  return S_OK;
}

HRESULT QorOmbImportExportParameters::RegisterParameter(const QorUnicodeString& iName, const QorUnicodeString& iValue) {
  // The switch is asked before the name is checked, so a forced failure gives E_FAIL even for an
  // empty name, and the map stays unchanged.
  if (QorOmbTestSwitches::RegisterParameter.ShouldFail()) return E_FAIL;
  if (iName.IsEmpty()) return E_INVALIDARG;
  m_values[iName.str()] = QorOmxAny(iValue);
  return S_OK;
}

HRESULT QorOmbImportExportParameters::GetParameterValue(const QorUnicodeString& iName, QorUnicodeString& oValue) const {
  auto it = m_values.find(iName.str());
  // A value that is not text is answered like an absent name. The end test must come first, since
  // the iterator can't be dereferenced there.
  if (it == m_values.end() || !it->second.IsText()) return E_FAIL;
  oValue = it->second.GetText();
  return S_OK;
}

// ---- qualifiers -----------------------------------------------------------------------------------

namespace {
// Atomic, so that the count stays right when qualifiers are made and deleted on several threads.
std::atomic<int> g_liveQualifiers{0};
}

QorOmbStreamDescriptorDefinitionQualifiers::QorOmbStreamDescriptorDefinitionQualifiers() { ++g_liveQualifiers; }

// Written out because a copy must be counted: with a defaulted copy constructor, one original and
// one copy would add 1 but subtract 2, leaving Live() at -1.
QorOmbStreamDescriptorDefinitionQualifiers::QorOmbStreamDescriptorDefinitionQualifiers(
    const QorOmbStreamDescriptorDefinitionQualifiers& iOther)
    : m_format(iOther.m_format), m_role(iOther.m_role), m_kind(iOther.m_kind), m_flag(iOther.m_flag) {
  ++g_liveQualifiers;
}

QorOmbStreamDescriptorDefinitionQualifiers::~QorOmbStreamDescriptorDefinitionQualifiers() { --g_liveQualifiers; }

int QorOmbStreamDescriptorDefinitionQualifiers::Live() { return g_liveQualifiers.load(); }

HRESULT QorOmbStreamDescriptorDefinitionQualifiers::Create(QorOmbStreamDescriptorDefinitionQualifiers*& oQualifiers,
                                                           QorOmbStreamDescriptorFormat iFormat,
                                                           const QorUnicodeString& iRole, const QorUnicodeString& iKind,
                                                           int iFlag) {
  // Cleared before the switches are asked, so both early returns leave null rather than the
  // caller's old pointer.
  oQualifiers = nullptr;
  if (QorOmbTestSwitches::CreateQualifiers.ShouldFail()) return E_FAIL;
  // Success with a null pointer is a possible answer, so callers have to test the pointer as well
  // as the result.
  if (QorOmbTestSwitches::NullQualifiers.ShouldFail()) return S_OK;
  auto* qualifiers = new QorOmbStreamDescriptorDefinitionQualifiers;
  qualifiers->m_format = iFormat;
  qualifiers->m_role = iRole;
  qualifiers->m_kind = iKind;
  qualifiers->m_flag = iFlag;
  oQualifiers = qualifiers;
  return S_OK;
}

// ---- definition contexts --------------------------------------------------------------------------

QOR_DEFINE_INTERFACE(QorIOmbStreamDescriptorDefineContext, QorBaseUnknown, "QorPLM",
                     {0x3b7d4a21, 0x0e5c, 0x4d8a, {0xa1, 0x6e, 0x60, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIOmbStreamDescriptorDefineContext)
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorOmbStreamDescriptorDefineContextAdapter, TypeOfClass_Implementation,
                                 QorIOmbStreamDescriptorDefineContext, "QorNull")

QorOmbStreamDescriptorDefineContextAdapter::QorOmbStreamDescriptorDefineContextAdapter() = default;
QorOmbStreamDescriptorDefineContextAdapter::~QorOmbStreamDescriptorDefineContextAdapter() = default;

HRESULT QorOmbStreamDescriptorDefineContextAdapter::DefineAsSynchronous(QorBaseUnknown*, unsigned char& oSynchronous) {
  oSynchronous = 0;
  return S_OK;
}

HRESULT QorOmbStreamDescriptorDefineContextAdapter::SetSDsToBeLoadedForGivenMode(
    QorBaseUnknown*, int, QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>&) {
  return S_OK;
}

HRESULT QorOmbStreamDescriptorDefineContextAdapter::DefineStreamDescriptorQualifiers(
    QorBaseUnknown*, QorOmbImportExportParameters*, QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>&) {
  return S_OK;
}

HRESULT QorOmbStreamDescriptorDefineContextAdapter::RegisterAuthoringVisuToGenerate(QorBaseUnknown*,
                                                                                    QorOmbImportExportParameters*&,
                                                                                    unsigned char& oDone) {
  // Reports done although nothing is registered; the caller's parameter set stays in place.
  oDone = 1;
  return S_OK;
}

HRESULT QorOmbStreamDescriptorDefineContextAdapter::IsAlternativeSynchroDeclared(QorBaseUnknown*,
                                                                                 unsigned char& oDeclared) {
  oDeclared = 0;
  return S_OK;
}

HRESULT QorOmbStreamDescriptorDefineContextAdapter::ProvideAlternativeSynchronousSDs(
    QorBaseUnknown*, QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>&) {
  return S_OK;
}

HRESULT QorOmbStreamDescriptorServices::DefineForSave(
    QorBaseUnknown* iObject, const char* iContextName,
    QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers) {
  if (!iObject) return E_INVALIDARG;
  // A null name skips the creation and ends in the same E_FAIL as a name that yields no context.
  QorBaseUnknown* made = iContextName ? QorOMRuntime::CreateByName(iContextName) : nullptr;
  QorIOmbStreamDescriptorDefineContext_var context(made);
  // Gives back the reference that came with the creation. It has to follow the construction of the
  // smart pointer, which by then keeps the context alive.
  if (made) made->Release();
  if (!context) return E_FAIL;
  // Lives on the stack for this one call, so a context must not keep its address.
  QorOmbImportExportParameters parameters;
  parameters.SetAnyParameterValue(omb_cst::ObjectToStream, QorOmxAny(iObject));
  // Passed by reference: the context may point it at another parameter set, and the definition
  // step then reads that one. If it comes back null, the local set is used.
  QorOmbImportExportParameters* held = &parameters;
  unsigned char done = 0;
  HRESULT registered = context->RegisterAuthoringVisuToGenerate(iObject, held, done);
  // Runs even when the registration failed, so ioQualifiers can grow although the call answers an
  // error.
  HRESULT defined = context->DefineStreamDescriptorQualifiers(iObject, held ? held : &parameters, ioQualifiers);
  // A registration failure takes precedence over a definition failure. Other success codes are
  // reduced to S_OK.
  if (FAILED(registered)) return registered;
  return FAILED(defined) ? defined : S_OK;
}
