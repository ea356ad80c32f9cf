// The creation delegate of the knowledge engine: the object to which the engine hands the creation
// of an object of a knowledge type, and the platform's base adapter of delegates.
#pragma once

#include "QorIHvlObject.h"
#include "QorIInstance.h"
#include "QorIType.h"

class QorInstanciationContext;

#define QorIDelegateInstanciation_OPS(X)                                                                      \
  /** position 1: creates an object of the named type under the destination (null: a root object) and hands   \
      it back; the context gives the proxy and the creation arguments. */                                     \
  X(HRESULT, Instanciate,                                                                                     \
    (const QorIHvlObject_var& iDestination, const QorUnicodeString& iName, const QorUnicodeString& iTypeName, \
     QorIHvlObject_var& oNewObject, QorInstanciationContext* iContext),                                       \
    (iDestination, iName, iTypeName, oNewObject, iContext))                                                   \
  /** position 2: S_OK when the request (a knowledge instance) is valid, S_FALSE with the message of what is  \
      missing. */                                                                                             \
  X(HRESULT, ValidateModel, (QorBaseUnknown * iObject, QorUnicodeString & oMessage), (iObject, oMessage))     \
  /** position 3: removes an object the delegate created. */                                                  \
  X(HRESULT, SuppressObject, (QorBaseUnknown * iObject), (iObject))                                           \
  /** position 4 */                                                                                           \
  X(int, SupportIncrementalCreation, (), ())                                                                  \
  /** position 5 */                                                                                           \
  X(int, SupportFullCreation, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDelegateInstanciation, QorBaseUnknown, QorIDelegateInstanciation_OPS)

/// The platform's base of creation delegates: validation accepts everything, suppression is not
/// supported, incremental creation is not and full creation is.
class QOR_OM_EXPORT QorDelegateInstanciationAdapter : public QorIDelegateInstanciation {
  QOR_DECLARE_CLASS(QorDelegateInstanciationAdapter)
 public:
  QorDelegateInstanciationAdapter();
  ~QorDelegateInstanciationAdapter() override;

  HRESULT Instanciate(const QorIHvlObject_var& iDestination, const QorUnicodeString& iName,
                      const QorUnicodeString& iTypeName, QorIHvlObject_var& oNewObject,
                      QorInstanciationContext* iContext) override;
  /// S_OK with an empty message.
  HRESULT ValidateModel(QorBaseUnknown* iObject, QorUnicodeString& oMessage) override;
  /// E_NOTIMPL.
  HRESULT SuppressObject(QorBaseUnknown* iObject) override;
  int SupportIncrementalCreation() override { return 0; }
  int SupportFullCreation() override { return 1; }

 protected:
  /// The knowledge type of that name in the type dictionary: S_OK with it, E_FAIL (null) when the
  /// dictionary knows no such type.
  HRESULT RetrieveTypeToInstanciate(const QorUnicodeString& iTypeName, QorIType_var& oType);
};
