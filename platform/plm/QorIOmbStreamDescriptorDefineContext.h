// A stream-descriptor definition context: asked by the object modeler which stream descriptors to
// define for an object it saves, with the operation's import/export parameters. The platform's
// adapter answers every operation by default; a context overrides what it defines.
#pragma once

#include "QorOMClassKit.h"
#include "QorOmbImportExportParameters.h"
#include "QorOmbStreamDescriptorDefinitionQualifiers.h"

#define QorIOmbStreamDescriptorDefineContext_OPS(X)                                                                    \
  /** position 1: whether the object's descriptors are synchronous. */                                                 \
  X(HRESULT, DefineAsSynchronous, (QorBaseUnknown * iObject, unsigned char& oSynchronous), (iObject, oSynchronous))    \
  /** position 2: the descriptors to load in a loading mode. */                                                        \
  X(HRESULT, SetSDsToBeLoadedForGivenMode,                                                                             \
    (QorBaseUnknown * iObject, int iLoadingMode,                                                                       \
     QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioDescriptors),                                         \
    (iObject, iLoadingMode, ioDescriptors))                                                                            \
  /** position 3: appends the qualifiers of the descriptors to define. */                                              \
  X(HRESULT, DefineStreamDescriptorQualifiers,                                                                         \
    (QorBaseUnknown * iObject, QorOmbImportExportParameters * iParameters,                                             \
     QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*> & ioQualifiers),                                         \
    (iObject, iParameters, ioQualifiers))                                                                              \
  /** position 4: registers in the parameters what the definition will need; the flag tells it is done. */             \
  X(HRESULT, RegisterAuthoringVisuToGenerate,                                                                          \
    (QorBaseUnknown * iObject, QorOmbImportExportParameters * &ioParameters, unsigned char& oDone),                    \
    (iObject, ioParameters, oDone))                                                                                    \
  /** position 5: whether alternative synchronous descriptors are declared. */                                         \
  X(HRESULT, IsAlternativeSynchroDeclared, (QorBaseUnknown * iObject, unsigned char& oDeclared), (iObject, oDeclared)) \
  /** position 6: the alternative synchronous descriptors. */                                                          \
  X(HRESULT, ProvideAlternativeSynchronousSDs,                                                                         \
    (QorBaseUnknown * iObject, QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*> & ioDescriptors),              \
    (iObject, ioDescriptors))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIOmbStreamDescriptorDefineContext, QorBaseUnknown,
                      QorIOmbStreamDescriptorDefineContext_OPS)

/// The platform's defaults: not synchronous, nothing to load, define or register (the flag set),
/// no alternative.
class QOR_OM_EXPORT QorOmbStreamDescriptorDefineContextAdapter : public QorIOmbStreamDescriptorDefineContext {
  QOR_DECLARE_CLASS(QorOmbStreamDescriptorDefineContextAdapter)
 public:
  QorOmbStreamDescriptorDefineContextAdapter();
  ~QorOmbStreamDescriptorDefineContextAdapter() override;
  HRESULT DefineAsSynchronous(QorBaseUnknown* iObject, unsigned char& oSynchronous) override;
  HRESULT SetSDsToBeLoadedForGivenMode(
      QorBaseUnknown* iObject, int iLoadingMode,
      QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioDescriptors) override;
  HRESULT DefineStreamDescriptorQualifiers(
      QorBaseUnknown* iObject, QorOmbImportExportParameters* iParameters,
      QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers) override;
  HRESULT RegisterAuthoringVisuToGenerate(QorBaseUnknown* iObject, QorOmbImportExportParameters*& ioParameters,
                                          unsigned char& oDone) override;
  HRESULT IsAlternativeSynchroDeclared(QorBaseUnknown* iObject, unsigned char& oDeclared) override;
  HRESULT ProvideAlternativeSynchronousSDs(
      QorBaseUnknown* iObject, QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioDescriptors) override;
};

/// The object modeler's side of a save.
class QOR_OM_EXPORT QorOmbStreamDescriptorServices {
 public:
  /// Defines the descriptors of an object saved with a context made by name: parameters holding
  /// the object (omb_cst::ObjectToStream), the context's RegisterAuthoringVisuToGenerate, then its
  /// DefineStreamDescriptorQualifiers into the array. E_INVALIDARG for a null object; E_FAIL when
  /// no context of that name can be made; otherwise the first failure code of the two calls (the
  /// definition is still asked after a failed registration), else S_OK.
  static HRESULT DefineForSave(QorBaseUnknown* iObject, const char* iContextName,
                               QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers);
};
