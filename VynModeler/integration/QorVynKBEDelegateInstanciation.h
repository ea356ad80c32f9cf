// The knowledge language's creation delegates of the modeler: layouts, sheets, views and symbol
// libraries (QorVynKBEDelegateInstanciation); annotation sets, captures and supplemental geometry,
// with the validation of annotation-set requests (QorVYNTOQKBEDelegateInstanciation).
//
// A creation that refuses after it built objects takes them out of the document again.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIDelegateInstanciation.h"

class ExportedByVynModeler QorVynKBEDelegateInstanciation : public QorDelegateInstanciationAdapter {
  QOR_DECLARE_CLASS(QorVynKBEDelegateInstanciation)
 public:
  QorVynKBEDelegateInstanciation();
  ~QorVynKBEDelegateInstanciation() override;
  HRESULT Instanciate(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                      const QorUnicodeString& iTypeName, QorIHvlObject_var& oNewObject,
                      QorInstanciationContext* iContext) override;

 private:
  HRESULT CreateLayout(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                       QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
  HRESULT CreateSheet(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                      QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
  HRESULT CreateView(QorIType* iType, const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                     QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
  HRESULT CreateSymbolLibrary(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                              QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
};

class ExportedByVynModeler QorVYNTOQKBEDelegateInstanciation : public QorDelegateInstanciationAdapter {
  QOR_DECLARE_CLASS(QorVYNTOQKBEDelegateInstanciation)
 public:
  QorVYNTOQKBEDelegateInstanciation();
  ~QorVYNTOQKBEDelegateInstanciation() override;
  HRESULT Instanciate(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                      const QorUnicodeString& iTypeName, QorIHvlObject_var& oNewObject,
                      QorInstanciationContext* iContext) override;
  /// S_FALSE with the catalog texts of what an annotation-set request lacks (its standard
  /// representation, its annotated product); S_OK otherwise.
  HRESULT ValidateModel(QorBaseUnknown* iObject, QorUnicodeString& oMessage) override;

 private:
  HRESULT CreateAnnotationSet(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                              QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
  HRESULT CreateCapture(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                        QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
  HRESULT CreateSupplementalGeometry(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                                     QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext);
};
