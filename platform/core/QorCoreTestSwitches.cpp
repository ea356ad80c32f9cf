/*
 * Defines the failure switches that make core operations fail on demand, the call trace and
 * request counter that let tests observe the core, and the hooks that put components into states
 * tests need. Switches, trace flag and counter are process-wide, so ResetAll has to run between
 * tests to keep one from affecting the next. The hooks work on a component's feature container:
 * they find it through QorCoreComponent, then change its members and named slots directly. A hook
 * that finds no component or container answers with an empty handle or E_FAIL.
 */
#include "QorCoreTestSwitches.h"

#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorPLMTestSwitches.h"
#include "QorZebTestSwitches.h"

#include <atomic>
#include <cstdio>

// Defines one static member and derives its name from the same token: QOR_CORE_SWITCH(SetX)
// becomes QorFailureSwitch QorCoreTestSwitches::SetX("QorCore::SetX"). The semicolon is part of
// the macro, so its uses have none.
#define QOR_CORE_SWITCH(NAME) QorFailureSwitch QorCoreTestSwitches::NAME("QorCore::" #NAME);
// A switch added to this list must also go into the one in ResetAll; otherwise it stays armed from
// one test to the next.
QOR_CORE_SWITCH(SetOrientation)
QOR_CORE_SWITCH(GetOrientation)
QOR_CORE_SWITCH(GetFixedOrientation)
QOR_CORE_SWITCH(SetFrameValue)
QOR_CORE_SWITCH(SetFormatName)
QOR_CORE_SWITCH(SetFormatSize)
QOR_CORE_SWITCH(SetCustomFormat)
QOR_CORE_SWITCH(GetPrintArea)
QOR_CORE_SWITCH(SetPrintArea)
QOR_CORE_SWITCH(SetPrintAreaActivation)
QOR_CORE_SWITCH(SetRealProperty)
QOR_CORE_SWITCH(SetTextProperty)
QOR_CORE_SWITCH(SetScaleStatus)
QOR_CORE_SWITCH(GetScaleStatus)
QOR_CORE_SWITCH(SetViewScale)
QOR_CORE_SWITCH(GetViewScale)
QOR_CORE_SWITCH(AddViewObserver)
QOR_CORE_SWITCH(RemoveViewObserver)
QOR_CORE_SWITCH(Get3DMatrix)
QOR_CORE_SWITCH(SetVersion)
QOR_CORE_SWITCH(SetX)
QOR_CORE_SWITCH(SetY)
QOR_CORE_SWITCH(SetInstanceScale)
QOR_CORE_SWITCH(SetAngle)
QOR_CORE_SWITCH(AddInstanceObserver)
QOR_CORE_SWITCH(RemoveInstanceObserver)
QOR_CORE_SWITCH(ListPositionObservers)
QOR_CORE_SWITCH(SetMode)
QOR_CORE_SWITCH(GetScaleStatusAccess)
QOR_CORE_SWITCH(SetScaleStatusAccess)
QOR_CORE_SWITCH(GetFeatContainerInfo)
QOR_CORE_SWITCH(GetViewStreamFeatContainer)
QOR_CORE_SWITCH(GetStringAttribute)
QOR_CORE_SWITCH(SetStringAttribute)
QOR_CORE_SWITCH(ListPLMChildren)
QOR_CORE_SWITCH(BuildConnection)
QOR_CORE_SWITCH(SetConnectionTarget)
QOR_CORE_SWITCH(RemoveConnection)
QOR_CORE_SWITCH(CleanUpConnection)
QOR_CORE_SWITCH(SetParamStandard)
QOR_CORE_SWITCH(SetParamStandardRuntime)
QOR_CORE_SWITCH(SetParamViewFrame)
QOR_CORE_SWITCH(SetSupplementalGeometryScale)
QOR_CORE_SWITCH(SetParamScale)
QOR_CORE_SWITCH(SetParamAngle)
QOR_CORE_SWITCH(SetParamPosition)
QOR_CORE_SWITCH(BuildComponent)

namespace {
// Both are atomic, so they can be read and changed from several threads without a lock.
std::atomic<bool> g_tracing{false};
std::atomic<int> g_coreViewFeatureRequests{0};
}  // namespace

void QorCoreTestSwitches::ResetAll() {
  // The list holds addresses, so the loop resets the switches themselves and not copies.
  for (QorFailureSwitch* s : {&SetOrientation,
                              &GetOrientation,
                              &GetFixedOrientation,
                              &SetFrameValue,
                              &SetFormatName,
                              &SetFormatSize,
                              &SetCustomFormat,
                              &GetPrintArea,
                              &SetPrintArea,
                              &SetPrintAreaActivation,
                              &SetRealProperty,
                              &SetTextProperty,
                              &SetScaleStatus,
                              &GetScaleStatus,
                              &SetViewScale,
                              &GetViewScale,
                              &AddViewObserver,
                              &RemoveViewObserver,
                              &Get3DMatrix,
                              &SetVersion,
                              &SetX,
                              &SetY,
                              &SetInstanceScale,
                              &SetAngle,
                              &AddInstanceObserver,
                              &RemoveInstanceObserver,
                              &ListPositionObservers,
                              &SetMode,
                              &GetScaleStatusAccess,
                              &SetScaleStatusAccess,
                              &GetFeatContainerInfo,
                              &GetViewStreamFeatContainer,
                              &GetStringAttribute,
                              &SetStringAttribute,
                              &ListPLMChildren,
                              &BuildConnection,
                              &SetConnectionTarget,
                              &RemoveConnection,
                              &CleanUpConnection,
                              &SetParamStandard,
                              &SetParamStandardRuntime,
                              &SetParamViewFrame,
                              &SetSupplementalGeometryScale,
                              &SetParamScale,
                              &SetParamAngle,
                              &SetParamPosition,
                              &BuildComponent})
    s->Reset();
  // The switches of the two other layers are reset as well, so a test needs just this one call for
  // all three groups.
  QorZebTestSwitches::ResetAll();
  QorPLMTestSwitches::ResetAll();
  g_tracing = false;
  g_coreViewFeatureRequests = 0;
}

void QorCoreTestSwitches::TraceCalls(bool iOn) { g_tracing = iOn; }
bool QorCoreTestSwitches::IsTracing() { return g_tracing.load(); }

void QorCoreTrace(const char* iOperation, QorBaseUnknown* iObject, const std::string& iArguments) {
  // Tested before any text is built, so a call costs little while tracing is off. The arguments
  // are still formatted by the caller beforehand.
  if (!g_tracing.load()) return;
  // For "SetX" on an object labelled "View.1" with arguments "5" the record reads "SetX(View.1,
  // 5)"; with empty arguments it is "SetX(View.1)", without a comma.
  std::string text = std::string(iOperation) + "(" + QorOMRecorder::Label(iObject);
  if (!iArguments.empty()) text += ", " + iArguments;
  QorOMRecorder::Record("trace", text + ")");
}

std::string QorCoreNumber(double iValue) {
  char buffer[64];
  // %g keeps six significant digits and drops trailing zeros: 2.0 gives "2", 0.5 gives "0.5" and
  // 1234567 gives "1.23457e+06". Values that differ only beyond the sixth digit therefore look the
  // same in a trace. The longest result is far shorter than the buffer.
  std::snprintf(buffer, sizeof buffer, "%g", iValue);
  return buffer;
}

void QorCoreCountCoreViewFeatureRequest() { ++g_coreViewFeatureRequests; }

// ---- hooks ------------------------------------------------------------------------------------

int QorCoreTestHooks::CoreViewFeatureRequests() { return g_coreViewFeatureRequests.load(); }

// Asks the component through GetFeatContainer, the common way in for the hooks below that edit
// slots.
QorBaseUnknown_var QorCoreTestHooks::FeatContainerOf(QorBaseUnknown* iObject) {
  QorCoreComponent* c = QorCoreComponent::Of(iObject);
  return c ? c->GetFeatContainer() : QorBaseUnknown_var();
}

QorBaseUnknown_var QorCoreTestHooks::CoreViewFeatureOf(QorBaseUnknown* iObject) {
  QorFeatObject* container = QorFeatObject::Of(FeatContainerOf(iObject));
  return container ? container->GetSlot("CoreViewFeature") : QorBaseUnknown_var();
}

// Swaps in a new feature object while keeping the late type, the owner and the role as AuthView,
// so code still holding the old feature can be tested against a changed container. Returns the new
// feature.
QorBaseUnknown_var QorCoreTestHooks::ReplaceCoreViewFeature(QorBaseUnknown* iObject) {
  QorFeatObject* container = QorFeatObject::Of(FeatContainerOf(iObject));
  if (!container) return QorBaseUnknown_var();
  QorBaseUnknown_var old = container->GetSlot("CoreViewFeature");
  QorFeatObject* oldFeature = QorFeatObject::Of(old);
  // Without an old feature there is no type to copy, so the default core view feature type is
  // used.
  std::string lateType = oldFeature ? oldFeature->LateType() : std::string("QorVynCoreViewFeature");
  QorBaseUnknown_var feature = QorCoreFeature::Create(lateType.c_str(), "CoreViewFeature", "");
  QorCoreFeature* f = QorCoreFeature::Of(feature);
  // Checked before the container is touched: if creation fails, the old feature is still in place.
  if (!f) return QorBaseUnknown_var();
  f->SetOwnerObject(iObject ? iObject->GetImpl() : nullptr);
  // Has to be read before RemoveMember, which empties every slot holding the old feature and would
  // erase the answer. When both slots are empty the comparison is also true, and AuthView then
  // receives the new feature too.
  bool authIsCore = container->GetSlot("AuthView").Get() == old.Get();
  if (old) container->RemoveMember(old);
  // Gives up this function's own reference, so that it does not keep the old feature alive while
  // the new one is installed.
  old = nullptr;
  container->AddMember(feature);
  container->SetSlot("CoreViewFeature", feature);
  if (authIsCore) container->SetSlot("AuthView", feature);
  return feature;
}

HRESULT QorCoreTestHooks::RemoveCoreViewFeature(QorBaseUnknown* iObject) {
  QorFeatObject* container = QorFeatObject::Of(FeatContainerOf(iObject));
  if (!container) return E_FAIL;
  QorBaseUnknown_var old = container->GetSlot("CoreViewFeature");
  // A missing feature is S_FALSE, which separates "nothing to remove" from the E_FAIL of an object
  // without a container.
  if (!old) return S_FALSE;
  container->RemoveMember(old);  // also empties the slots that held it
  return S_OK;
}

// A given feature is made a member first and then put in the slot. Null only empties the slot; no
// member is removed here.
HRESULT QorCoreTestHooks::SetBackgroundView(QorBaseUnknown* iObject, QorBaseUnknown* iFeatureOrNull) {
  QorFeatObject* container = QorFeatObject::Of(FeatContainerOf(iObject));
  if (!container) return E_FAIL;
  if (iFeatureOrNull) container->AddMember(iFeatureOrNull);
  container->SetSlot("BackgroundView", iFeatureOrNull);
  return S_OK;
}

HRESULT QorCoreTestHooks::SetAuthView(QorBaseUnknown* iObject, QorBaseUnknown* iAuthViewOrNull) {
  QorFeatObject* container = QorFeatObject::Of(FeatContainerOf(iObject));
  if (!container) return E_FAIL;
  // The same order as in SetBackgroundView; null leaves the members alone and just clears the
  // slot.
  if (iAuthViewOrNull) container->AddMember(iAuthViewOrNull);
  container->SetSlot("AuthView", iAuthViewOrNull);
  return S_OK;
}

HRESULT QorCoreTestHooks::RemoveFeatContainer(QorBaseUnknown* iObject) {
  QorCoreComponent* c = QorCoreComponent::Of(iObject);
  if (!c) return E_FAIL;
  c->SetOwnContainer(nullptr);
  // The stream has a container link of its own, so it is cleared too; a component without a stream
  // skips this step.
  if (QorCoreComponent* stream = QorCoreComponent::Of(c->GetStream())) stream->SetOwnContainer(nullptr);
  return S_OK;
}

// Cuts only the link to the stream. The component's own container link stays, unlike in
// RemoveFeatContainer.
HRESULT QorCoreTestHooks::RemoveStream(QorBaseUnknown* iObject) {
  QorCoreComponent* c = QorCoreComponent::Of(iObject);
  if (!c) return E_FAIL;
  c->SetStream(nullptr);
  return S_OK;
}
