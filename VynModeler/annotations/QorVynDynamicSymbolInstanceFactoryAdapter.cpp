/*
 * Builds a symbol instance in a container by way of a temporary symbol. The container leads to a
 * view feature and that to a feature container, where the private factory makes the temporary
 * symbol; the deriving class then makes the instance from it. Two scope guards undo the work: one
 * deletes the temporary symbol, the other deletes the instance unless the container turns out to
 * list it.
 */
#include "annotations/QorVynDynamicSymbolInstanceFactoryAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIVynAuthView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSymbolRefFactoryPriv.h"
#include "QorZebModelerProtectedServices.h"

namespace {
/// Deletes a feature when the scope ends, unless kept; a failed deletion is logged, nothing else.
class QorVynFeatureDeletion {
 public:
  explicit QorVynFeatureDeletion(QorBaseUnknown* iFeature) : m_feature(iFeature) {}
  ~QorVynFeatureDeletion() {
    if (m_feature && !m_kept)
      (void)VYN_FAILED_HR(QorZebModelerProtectedServices::DeleteFeature(m_feature), "Internal error");
  }
  // A copied guard would delete the same feature a second time.
  QorVynFeatureDeletion(const QorVynFeatureDeletion&) = delete;
  QorVynFeatureDeletion& operator=(const QorVynFeatureDeletion&) = delete;
  void Keep() { m_kept = true; }

 private:
  // A handle rather than a bare pointer, so that the feature is still held when the destructor
  // deletes it.
  QorBaseUnknown_var m_feature;
  bool m_kept = false;
};

/// Position of an object's component in a list (compared by component, from 1); 0 when absent.
int PositionOf(const QorListValQorBaseUnknown_var& iList, QorBaseUnknown* iObject) {
  // Null entries are passed over and the first match wins: an object listed at 2 and 3 gives 2.
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->IsEqual(iObject)) return i;
  return 0;
}
}  // namespace

QorVynDynamicSymbolInstanceFactoryAdapter::QorVynDynamicSymbolInstanceFactoryAdapter() = default;
QorVynDynamicSymbolInstanceFactoryAdapter::~QorVynDynamicSymbolInstanceFactoryAdapter() = default;

QorISpecObject_var QorVynDynamicSymbolInstanceFactoryAdapter::RetrieveViewFeature(
    const QorBaseUnknown_var& iContainer) {
  // The first two tries are silent, because a container may well be neither an authored view nor a
  // feature. Only when the core view feature cannot be reached either does a check fail.
  if (QorIVynAuthView_var authView = QorIVynAuthView_var(iContainer)) return QorISpecObject_var(authView);
  if (QorISpecObject_var feature = QorISpecObject_var(iContainer)) return feature;
  QorIVynCoreViewFeatAccess_var access(iContainer);
  if (VYN_NULL(access, "NULL handler")) return QorISpecObject_var();
  QorISpecObject_var feature(access->GetCoreViewFeature());
  if (VYN_NULL(feature, "NULL handler")) return QorISpecObject_var();
  return feature;
}

QorIVynSymbol_var QorVynDynamicSymbolInstanceFactoryAdapter::CreateVynSymbolInstance(
    QorIVynSymbolContainer* iContainer) {
  if (VYN_NULL(iContainer, "")) return QorIVynSymbol_var();
  QorISpecObject_var viewFeature = RetrieveViewFeature(QorBaseUnknown_var(iContainer));
  if (VYN_NULL(viewFeature, "NULL handler")) return QorIVynSymbol_var();
  QorIContainer_var featContainer = QorZebModelerProtectedServices::RetrieveFeatContainer(viewFeature);
  if (VYN_NULL(featContainer, "NULL handler")) return QorIVynSymbol_var();
  QorIVynSymbolRefFactoryPriv_var factory = QorCreateQorIVynSymbolRefFactoryPriv();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynSymbol_var();
  QorISpecObject_var temporary(factory->CreateSymbolReference(featContainer));
  if (VYN_NULL(temporary, "NULL handler")) return QorIVynSymbol_var();
  // The temporary symbol never outlives the call.
  QorVynFeatureDeletion temporaryDeletion(temporary);

  QorIVynSymbol_var temporarySymbol(temporary);
  if (VYN_NULL(temporarySymbol, "NULL handler")) return QorIVynSymbol_var();
  QorIVynSymbol_var instance = InstantiateSymbol(temporarySymbol, iContainer);
  if (VYN_NULL(instance, "NULL handler")) return QorIVynSymbol_var();
  // A refused instance leaves the model again (before the temporary symbol goes).
  QorVynFeatureDeletion instanceDeletion(instance);

  // Each refusal from here on deletes the instance. Its guard runs before that of the temporary
  // symbol because locals are destroyed in the reverse order of their declaration.
  if (VYN_FALSE(!instance->IsNull(), "")) return QorIVynSymbol_var();
  QorListValQorBaseUnknown_var symbols;
  if (VYN_FAILED_HR(iContainer->ListVynSymbols(symbols), "")) return QorIVynSymbol_var();
  if (VYN_FALSE(PositionOf(symbols, instance) > 0, "")) return QorIVynSymbol_var();
  // Without this call the guard would delete the very symbol that is being returned.
  instanceDeletion.Keep();
  return instance;
}
