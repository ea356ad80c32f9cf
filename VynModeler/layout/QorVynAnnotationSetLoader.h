// Opens an annotation set from its PLM identifier, then the product it annotates, then the layouts
// that present it. What it opens goes into a roots bag: the caller's, or its own, which it empties
// when it goes.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorIVynAnnotationSet.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"

class ExportedByVynModeler QorVynAnnotationSetLoader : public QorBaseUnknown {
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

  HRESULT SetAnnotationSet(const QorIAdpPLMIdentificator_var& iAnnotationSetIdentifier);
  HRESULT SetAnnotationSetCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters);
  HRESULT SetAnnotationSetLoadingRules(QorOmbLoadingModeRuleSet& iRules);
  HRESULT SetAnnotatedProductCompletionParameters(QorIAdpProtectedCompletionParameters_var& iParameters);
  HRESULT SetAnnotatedProductLoadingRules(QorOmbLoadingModeRuleSet& iRules);

  /// The annotation set: the one known already, else opened by its identifier, else found in session
  /// (then inserted into the bag); null when none. A null bag means the own bag.
  QorBaseUnknown_var LoadAnnotationSet(QorOmbLifeCycleRootsBag* ioBag);
  /// The product the set annotates: as the set holds it, else loaded through the set and completed
  /// with the product's rules and parameters; null on failure.
  QorBaseUnknown_var LoadAnnotatedProduct(QorOmbLifeCycleRootsBag* ioBag);
  /// The layouts that present the set, each opened and kept in the bag; kept once found.
  QorListValQorBaseUnknown_var LoadVynPresentationsList(QorOmbLifeCycleRootsBag* ioBag);

 private:
  QorOmbLifeCycleRootsBag& BagOf(QorOmbLifeCycleRootsBag* ioBag) { return ioBag ? *ioBag : m_ownBag; }
  void CopyFields(const QorVynAnnotationSetLoader& iOther);

  QorOmbLifeCycleRootsBag m_ownBag;
  QorOmbLoadingModeRuleSet m_annotationSetRules;
  QorOmbLoadingModeRuleSet m_productRules;
  QorIAdpProtectedCompletionParameters_var m_annotationSetParameters;
  QorIAdpProtectedCompletionParameters_var m_productParameters;
  QorBaseUnknown_WR m_annotationSet;
  QorIAdpPLMIdentificator_var m_annotationSetIdentifier;
  QorListValQorBaseUnknown_var m_presentations;
};
