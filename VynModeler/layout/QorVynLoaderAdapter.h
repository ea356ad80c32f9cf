// What the layout loader and the annotation-set loader share: their own roots bag, the loading rules
// and completion parameters of the object they open and of the annotated object that goes with it
// (an annotated layout, an annotated product), and the object once known, held weakly. The deriving
// loader holds the object's identifier in its own way.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAdpPLMIdentificator.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorOmbLifeCycleRootsBag.h"
#include "QorOmbLoadingModeRuleSet.h"

class ExportedByVynModeler QorVynLoaderAdapter : public QorBaseUnknown {
 protected:
  QorVynLoaderAdapter();
  /// A loader that knows its object already.
  explicit QorVynLoaderAdapter(QorBaseUnknown* iKnownObject);
  /// Copies every field in order; the copy's own bag holds what the original's held.
  QorVynLoaderAdapter(const QorVynLoaderAdapter& iOther);
  QorVynLoaderAdapter& operator=(const QorVynLoaderAdapter& iOther);
  ~QorVynLoaderAdapter() override;

  /// What every setter of the loaders does: stores the value (a rule set by assignment, a handle
  /// counted, a weak reference weakly) and answers S_OK.
  template <class Field, class Value>
  static HRESULT Store(Field& oField, const Value& iValue) {
    oField = iValue;
    return S_OK;
  }

  /// The caller's bag, or the own bag when the caller gave none.
  QorOmbLifeCycleRootsBag& BagOf(QorOmbLifeCycleRootsBag* ioBag) { return ioBag ? *ioBag : m_ownBag; }
  /// What was opened into the own bag stays loaded only while the loader lives: a deriving loader
  /// empties it first when it goes, before its own fields are released.
  void EmptyOwnBag() { m_ownBag.RemoveAll(); }
  /// The object once known; null before, or once it is gone.
  QorBaseUnknown_var KnownObject() const { return m_object.Get(); }
  /// The object: the one known already, else opened by the identifier with the object's rules and
  /// parameters, else found in session (then inserted into the bag); remembered, also when null.
  /// Null after a check when it is not known and there is no identifier.
  QorBaseUnknown_var LoadObject(const QorIAdpPLMIdentificator_var& iIdentifier, QorOmbLifeCycleRootsBag* ioBag);

  // Fields in this order: the first five are the same in both loaders.
  QorOmbLifeCycleRootsBag m_ownBag;
  QorOmbLoadingModeRuleSet m_objectRules;
  QorOmbLoadingModeRuleSet m_annotatedRules;
  QorIAdpProtectedCompletionParameters_var m_objectParameters;
  QorIAdpProtectedCompletionParameters_var m_annotatedParameters;
  QorBaseUnknown_WR m_object;

 private:
  void CopyFields(const QorVynLoaderAdapter& iOther);
};
