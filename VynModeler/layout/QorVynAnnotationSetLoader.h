// Opens an annotation set from its PLM identifier, then the product it annotates, then the layouts
// that present it. What it opens goes into a roots bag: the caller's, or its own, which it empties
// when it goes.
#pragma once

#include "frame/QorVynExport.h"
#include "layout/QorVynLoaderAdapter.h"

#include "QorIVynAnnotationSet.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

/// The annotation set is the adapter's object, the annotated product its annotated object.
class ExportedByVynModeler QorVynAnnotationSetLoader : public QorVynLoaderAdapter {
  QOR_DECLARE_CLASS(QorVynAnnotationSetLoader)
 public:
  QorVynAnnotationSetLoader();
  explicit QorVynAnnotationSetLoader(const QorIAdpPLMIdentificator_var& iAnnotationSetIdentifier);
  /// A loader of a set in memory; its identifier is taken from the set (a check when it has none).
  explicit QorVynAnnotationSetLoader(const QorIVynAnnotationSet_var& iAnnotationSet);
  /// Copies every field in order; the copy's own bag holds what the original's held.
  QorVynAnnotationSetLoader(const QorVynAnnotationSetLoader& iOther);
  QorVynAnnotationSetLoader& operator=(const QorVynAnnotationSetLoader& iOther);
  /// Empties the own bag first, then releases the other fields.
  ~QorVynAnnotationSetLoader() override;

  /// Each setter stores its argument and answers S_OK.
  HRESULT SetAnnotationSet(const QorIAdpPLMIdentificator_var& iAnnotationSetIdentifier) {
    return Store(m_annotationSetIdentifier, iAnnotationSetIdentifier);
  }
  HRESULT SetAnnotationSetCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters) {
    return Store(m_objectParameters, iParameters);
  }
  HRESULT SetAnnotationSetLoadingRules(QorOmbLoadingModeRuleSet& iRules) { return Store(m_objectRules, iRules); }
  HRESULT SetAnnotatedProductCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters) {
    return Store(m_annotatedParameters, iParameters);
  }
  HRESULT SetAnnotatedProductLoadingRules(QorOmbLoadingModeRuleSet& iRules) { return Store(m_annotatedRules, iRules); }

  /// The annotation set: the one known already, else opened by its identifier, else found in session
  /// (then inserted into the bag); null when none. A null bag means the own bag.
  QorBaseUnknown_var LoadAnnotationSet(QorOmbLifeCycleRootsBag* ioBag);
  /// The product the set annotates: as the set holds it, else loaded through the set and completed
  /// with the product's rules and parameters; null on failure.
  QorBaseUnknown_var LoadAnnotatedProduct(QorOmbLifeCycleRootsBag* ioBag);
  /// The layouts that present the set, each opened and kept in the bag; kept once found.
  QorListValQorBaseUnknown_var LoadVynPresentationsList(QorOmbLifeCycleRootsBag* ioBag);

 private:
  // Counted, unlike the layout loader's: the identifier taken from a set is a new object that nobody
  // else holds, and it is read again after the set is known (by LoadVynPresentationsList).
  QorIAdpPLMIdentificator_var m_annotationSetIdentifier;
  QorListValQorBaseUnknown_var m_presentations;
};
