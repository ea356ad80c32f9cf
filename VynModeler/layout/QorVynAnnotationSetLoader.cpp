/*
 * Opens an annotation set and what hangs on it, in steps that build on different state.
 * LoadAnnotationSet goes from the identifier to the object, which the adapter then knows;
 * LoadAnnotatedProduct starts from that known object; LoadVynPresentationsList needs just the
 * identifier and works without the set being loaded. A step that fails a check gives a null or
 * empty result, and what earlier steps put into the bag stays there.
 */
#include "layout/QorVynAnnotationSetLoader.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynLayoutLoader.h"
#include "layout/QorVynPLMOpening.h"

#include "QorAdpProtectedOpener.h"
#include "QorIPLMComponent.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorPLMComponentData.h"
#include "QorZebPLMComponentsToolbox.h"

// The class table gives the meta base QorBaseUnknown; the C++ base is the loaders' shared adapter.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAnnotationSetLoader, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

using QorVynPLMOpening::IdentifierOf;

QorVynAnnotationSetLoader::QorVynAnnotationSetLoader() = default;

QorVynAnnotationSetLoader::QorVynAnnotationSetLoader(const QorIAdpPLMIdentificator_var& iAnnotationSetIdentifier)
    : m_annotationSetIdentifier(iAnnotationSetIdentifier) {}

// The base receives the implementation, so the set is known from the start and needs no opening.
// The test for null guards the call through the handle; a null set is then reported by
// IdentifierOf.
QorVynAnnotationSetLoader::QorVynAnnotationSetLoader(const QorIVynAnnotationSet_var& iAnnotationSet)
    : QorVynLoaderAdapter(iAnnotationSet ? iAnnotationSet->GetImpl() : nullptr),
      m_annotationSetIdentifier(IdentifierOf(iAnnotationSet)) {}

QorVynAnnotationSetLoader::QorVynAnnotationSetLoader(const QorVynAnnotationSetLoader& iOther) = default;
QorVynAnnotationSetLoader& QorVynAnnotationSetLoader::operator=(const QorVynAnnotationSetLoader& iOther) = default;

QorVynAnnotationSetLoader::~QorVynAnnotationSetLoader() { EmptyOwnBag(); }

QorBaseUnknown_var QorVynAnnotationSetLoader::LoadAnnotationSet(QorOmbLifeCycleRootsBag* ioBag) {
  return LoadObject(m_annotationSetIdentifier, ioBag);
}

QorBaseUnknown_var QorVynAnnotationSetLoader::LoadAnnotatedProduct(QorOmbLifeCycleRootsBag* ioBag) {
  // Nothing is known until a set was given at construction or LoadAnnotationSet has succeeded;
  // before that this call ends in the check below.
  QorIVynAnnotatedProductAccess_var access(KnownObject());
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorOmbLifeCycleRootsBag& bag = BagOf(ioBag);

  QorBaseUnknown_var product;
  // S_FALSE is no failure: a set whose product is not in memory leaves the handle null and goes on
  // to the load.
  if (VYN_FAILED_HR(access->GetAnnotatedProduct(product, bag), "")) return QorBaseUnknown_var();
  if (product) return product;

  if (VYN_FAILED_HR(access->LoadAnnotatedProduct(product, bag), "")) return QorBaseUnknown_var();
  if (VYN_NULL(product, "NULL handler")) return QorBaseUnknown_var();
  QorIAdpPLMIdentificator_var identifier = IdentifierOf(product);
  if (!identifier) return QorBaseUnknown_var();
  // The product's own rules and parameters matter from here on; a product the set already held was
  // returned above without being completed.
  QorAdpProtectedOpener opener(m_annotatedParameters, nullptr);
  if (VYN_FAILED_HR(opener.AddElement(identifier), "")) return QorBaseUnknown_var();
  QorPLMComponentData data;
  if (VYN_FAILED_HR(opener.CompleteAndOpen(data, bag, m_annotatedRules), "")) return QorBaseUnknown_var();
  return product;
}

QorListValQorBaseUnknown_var QorVynAnnotationSetLoader::LoadVynPresentationsList(QorOmbLifeCycleRootsBag* ioBag) {
  // An empty list counts as not yet asked, so a set presented nowhere is looked up again at the
  // next call. When the list is remembered, the bag passed in is left untouched.
  if (m_presentations.Size() > 0) return m_presentations;
  if (VYN_NULL(m_annotationSetIdentifier, "NULL handler")) return QorListValQorBaseUnknown_var();
  QorListVal<QorIAdpPLMIdentificator_var> identifiers;
  if (VYN_FAILED_HR(QorZebPLMComponentsToolbox::GetPLMIDListOfPresentations(m_annotationSetIdentifier, identifiers),
                    ""))
    return QorListValQorBaseUnknown_var();

  QorOmbLifeCycleRootsBag& bag = BagOf(ioBag);
  QorListValQorBaseUnknown_var layouts;
  for (const QorIAdpPLMIdentificator_var& identifier : identifiers) {
    QorVynLayoutLoader layoutLoader;
    if (VYN_FAILED_HR(layoutLoader.SetVynLayout(identifier), "")) return QorListValQorBaseUnknown_var();
    QorOmbLoadingModeRuleSet rules;
    if (VYN_FAILED_HR(rules.ApplyPredefinedRules(QorOmbLoadingModeRuleSet::kContent), ""))
      return QorListValQorBaseUnknown_var();
    if (VYN_FAILED_HR(layoutLoader.SetVynLayoutLoadingRules(rules), "")) return QorListValQorBaseUnknown_var();
    QorIAdpProtectedCompletionParameters_var parameters = QorAdpProtectedCompletionParametersFactory::Authoring();
    if (VYN_FAILED_HR(layoutLoader.SetVynLayoutCompletionParameters(parameters), ""))
      return QorListValQorBaseUnknown_var();
    QorBaseUnknown_var layout = layoutLoader.LoadVynLayout(ioBag);
    if (VYN_NULL(layout, "NULL handler")) return QorListValQorBaseUnknown_var();
    layouts.Append(layout);
    // With a null ioBag the layout loader has no caller's bag to use, and it ends with this pass;
    // the root inserted here keeps the layout alive as long as this loader.
    bag.InsertRoot(layout);
  }
  // Assigned after the last layout has been opened. If the second of two fails, the call returns
  // an empty list and remembers nothing, though the first layout stays in the bag.
  m_presentations = layouts;
  return m_presentations;
}
