// The product an annotation set annotates, kept in an annotated-product connection aggregated under
// the set's base reference: set, read, remove and load it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAnnotatedProductAccess.h"

class QorVynAnnotationSetExtIVynAnnotatedProductAccess : public QorIVynAnnotatedProductAccess {
  QOR_DECLARE_CLASS(QorVynAnnotationSetExtIVynAnnotatedProductAccess)
 public:
  ExportedByVynModeler QorVynAnnotationSetExtIVynAnnotatedProductAccess();
  ExportedByVynModeler ~QorVynAnnotationSetExtIVynAnnotatedProductAccess() override;

  /// The product must be an annotated component; the same product changes nothing, another one
  /// replaces the current link by a new connection, made before the old link goes: a change that
  /// fails (E_UNEXPECTED) leaves the link as it was.
  HRESULT SetAnnotatedProduct(const QorBaseUnknown_var& iProduct) override;
  /// S_OK with the product, S_FALSE when there is no connection or no product.
  HRESULT GetAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) override;
  /// Removes the link when the product is the current one; S_OK also when it is another product.
  HRESULT RemoveAnnotatedProduct(const QorBaseUnknown_var& iProduct) override;
  /// The connection's load of the product; S_FALSE when there is no connection.
  HRESULT LoadAnnotatedProduct(QorBaseUnknown_var& oProduct, QorOmbLifeCycleRootsBag& ioBag) override;

 private:
  QorBaseUnknown_var GetBaseReference();
  QorBaseUnknown_var GetAnnotatedProductConnection();
  /// The first annotated-product connection, null when there is none; E_UNEXPECTED after a check
  /// when the connections cannot be listed.
  HRESULT FindAnnotatedProductConnection(QorBaseUnknown_var& oConnection);
  QorBaseUnknown_var CreateAnnotatedProductConnection();
  HRESULT CleanupOnWrite(const QorBaseUnknown_var& iConnection);
};
