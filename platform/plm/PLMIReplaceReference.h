// Replacement of the reference of PLM instances, and the platform's adapter that does it.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define PLMIReplaceReference_OPS(X)                                                              \
  /** Points one instance at a new reference. */                                                 \
  X(HRESULT, ReplaceReference, (QorBaseUnknown * iInstance, QorBaseUnknown * iNewReference),     \
    (iInstance, iNewReference))                                                                  \
  /** Points every instance of the extended reference at a new reference. */                     \
  X(HRESULT, ReplaceReference, (QorBaseUnknown * iNewReference), (iNewReference))                \
  X(HRESULT, GetModelerKey, (QorUnicodeString & oKey), (oKey))                                   \
  X(HRESULT, GetPLMTypeName, (QorUnicodeString & oTypeName), (oTypeName))                        \
  X(HRESULT, GetEquivalence, (QorBaseUnknown * iOther, int& oEquivalent), (iOther, oEquivalent)) \
  X(HRESULT, DoPreOperation, (QorBaseUnknown * iNewReference), (iNewReference))                  \
  X(HRESULT, FinalOperation, (QorBaseUnknown * iNewReference), (iNewReference))                  \
  X(HRESULT, FinalOperation, (const QorListValQorBaseUnknown_var& iInstances), (iInstances))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, PLMIReplaceReference, QorBaseUnknown, PLMIReplaceReference_OPS)

/// The platform's replace-reference adapter. `ReplaceReference` asks the PLM type name (virtually:
/// the deriving class names it; the adapter's own answers the extended component's late type),
/// refuses (E_FAIL) when it is empty or `CanReplace` says no, then moves the instance(s) to the new
/// reference. The other operations do nothing and answer S_OK
/// (`GetEquivalence`: equivalent when both are one component).
class QOR_OM_EXPORT PLMReplaceReferenceAdapter : public PLMIReplaceReference {
  QOR_DECLARE_CLASS(PLMReplaceReferenceAdapter)
 public:
  PLMReplaceReferenceAdapter();
  ~PLMReplaceReferenceAdapter() override;

  HRESULT ReplaceReference(QorBaseUnknown* iInstance, QorBaseUnknown* iNewReference) override;
  HRESULT ReplaceReference(QorBaseUnknown* iNewReference) override;
  HRESULT GetModelerKey(QorUnicodeString& oKey) override;
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
  HRESULT GetEquivalence(QorBaseUnknown* iOther, int& oEquivalent) override;
  HRESULT DoPreOperation(QorBaseUnknown* iNewReference) override;
  HRESULT FinalOperation(QorBaseUnknown* iNewReference) override;
  HRESULT FinalOperation(const QorListValQorBaseUnknown_var& iInstances) override;

 protected:
  /// A further hook of the adapter: may the instance be moved? (1 by default).
  virtual int CanReplace(QorBaseUnknown* iInstance);
};
