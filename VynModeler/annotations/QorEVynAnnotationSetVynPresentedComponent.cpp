/*
 * Finds the layouts that present an annotation set, in two ways that both start from the set's PLM
 * component. GetPresentedComponents walks the inverse relations of that component, turns each far
 * end into a connection and appends the object holding it. LoadPresentedComponents asks for the
 * identifiers of the presentations instead and opens a layout for each one with a loader. The
 * caller's bag receives the connections in the first case and the layouts in the second.
 */
#include "annotations/QorEVynAnnotationSetVynPresentedComponent.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynLayoutLoader.h"

#include "PLMModelerCoreServices.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorIPLMClientCoreConnection.h"
#include "QorIPLMComponent.h"
#include "QorIVynAnnotationSet.h"
#include "QorOMQuery.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorOmbRelationalBrowseServices.h"
#include "QorPLMClientCoreKeyRegistration.h"
#include "QorZebPLMComponentsToolbox.h"

#include <memory>

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetVynPresentedComponent, TypeOfClass_StatelessExtension,
                    QorIVynPresentedComponent, "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(QorIVynPresentedComponent, QorEVynAnnotationSetVynPresentedComponent)

namespace {
constexpr char kPresentationRelation[] = "VYNIsAPresentationOf";
constexpr char kPresentationKey[] = "VYNModeler03";
/// The platform's predefined loading rules that load the opened references' content.
constexpr int kContentRules = QorOmbLoadingModeRuleSet::kContent;

/// The annotation set's PLM component, asked through its QorIVynAnnotationSet; null after a check.
QorIPLMComponent_var PLMComponentOf(QorBaseUnknown* iAnnotationSet) {
  QorIVynAnnotationSet_var set(iAnnotationSet);
  auto [component, hr] = QorQueryHandle<QorIPLMComponent>(set);
  if (VYN_FAILED_HR(hr, "")) return QorIPLMComponent_var();
  if (VYN_NULL(component, "")) return QorIPLMComponent_var();
  return component;
}
}  // namespace

QorEVynAnnotationSetVynPresentedComponent::QorEVynAnnotationSetVynPresentedComponent() = default;
QorEVynAnnotationSetVynPresentedComponent::~QorEVynAnnotationSetVynPresentedComponent() = default;

HRESULT QorEVynAnnotationSetVynPresentedComponent::GetPresentedComponents(QorListValQorBaseUnknown_var& ioComponents,
                                                                          QorOmbLifeCycleRootsBag& ioBag) {
  QorIPLMComponent_var component = PLMComponentOf(GetImpl());
  if (!component) return E_UNEXPECTED;

  QorOmbRelationsFilter filter(QorOmbRelationFilterOnName, QorUnicodeString(kPresentationRelation));
  std::unique_ptr<QorOmbRelationSnapshotIterator> snapshot(
      QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(component, &filter));
  if (VYN_NULL(snapshot, "")) return E_UNEXPECTED;

  QorUnicodeString modelerName;
  // The key also yields the modeler name that GetBaseEntity needs below, so without it no relation
  // can be resolved; that counts as an empty answer, not as an error.
  if (!QorPLMClientCoreKeyRegistration::IsKeyDeclared(QorUnicodeString(kPresentationKey), modelerName)) return S_OK;

  while (QorIOmbRelation* next = snapshot->Next()) {
    QorIOmbRelation_var relation(next);
    next->Release();  // the handle holds it now

    QorBaseUnknown_var object;
    // A failure from here on costs only the current relation: the loop goes on, so one broken link
    // does not hide the other layouts.
    if (VYN_FAILED_HR(relation->GetOtherEnd(object), "")) continue;
    if (!object) continue;

    void* entity = nullptr;
    HRESULT hr = PLMModelerCoreServices::GetBaseEntity(object, modelerName, IID_QorIPLMClientCoreConnection, &entity);
    QorIPLMClientCoreConnection_var connection;
    // The raw answer comes with a reference of its own, which is given back once the handle has
    // taken the object. This happens before hr is tested, so that an answer delivered along with a
    // failure is released too.
    if (entity) {
      auto* answer = static_cast<QorBaseUnknown*>(entity);
      connection = answer;
      answer->Release();
    }
    if (VYN_FAILED_HR(hr, "")) continue;
    if (!connection) continue;

    QorBaseUnknown_var holder;
    if (VYN_FAILED_HR(connection->GetComponent(holder), "")) continue;
    if (!holder) continue;
    // The list gets the holder's implementation, while the bag gets the connection it was reached
    // through.
    ioComponents.Append(QorBaseUnknown_var(holder->GetImpl()));
    if (VYN_FAILED_HR(ioBag.InsertRoot(object), "")) return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QorEVynAnnotationSetVynPresentedComponent::LoadPresentedComponents(QorListValQorBaseUnknown_var& ioComponents,
                                                                           QorOmbLifeCycleRootsBag& ioBag) {
  QorIPLMComponent_var component = PLMComponentOf(GetImpl());
  if (!component) return E_UNEXPECTED;
  QorIAdpPLMIdentificator_var identifier;
  component->GetAdpID(identifier);
  if (VYN_NULL(identifier, "")) return E_UNEXPECTED;

  QorListVal<QorIAdpPLMIdentificator_var> identifiers;
  if (VYN_FAILED_HR(QorZebPLMComponentsToolbox::GetPLMIDListOfPresentations(identifier, identifiers), ""))
    return E_UNEXPECTED;

  // The layouts gather in a local list, so that a return from the middle of the loop leaves
  // ioComponents untouched; only the assignment after the loop replaces it.
  QorListValQorBaseUnknown_var layouts;
  for (const QorIAdpPLMIdentificator_var& layoutIdentifier : identifiers) {
    // Each identifier gets a fresh loader, and its layout, rules and completion parameters are all
    // set before LoadVynLayout opens anything.
    QorVynLayoutLoader loader;
    if (VYN_FAILED_HR(loader.SetVynLayout(layoutIdentifier), "")) return E_UNEXPECTED;
    QorOmbLoadingModeRuleSet rules;
    if (VYN_FAILED_HR(rules.ApplyPredefinedRules(kContentRules), "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(loader.SetVynLayoutLoadingRules(rules), "")) return E_UNEXPECTED;
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    if (VYN_FAILED_HR(loader.SetVynLayoutCompletionParameters(parameters), "")) return E_UNEXPECTED;
    QorBaseUnknown_var layout = loader.LoadVynLayout(nullptr);
    if (VYN_NULL(layout, "NULL handler")) return E_UNEXPECTED;
    layouts.Append(layout);
    ioBag.InsertRoot(layout);
  }
  ioComponents = layouts;
  return S_OK;
}
