// The library's base of every reference factory (layouts, sheets, views, annotation sets,
// supplemental geometry, symbol libraries, result views). Other libraries derive their own
// reference factories from it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynPresentationAccess.h"
#include "QorZebPLMFactoryAdapter.h"

class QorInstanciationContext;

/// Builds through the platform's PLM factory adapter, then runs, on the new reference and in this
/// order, the hook of the factory's own properties, the hook that activates its alternative
/// streams, and its attachment as a presentation of the attaching component when one is set.
///
/// Virtual operations after the platform adapter's three: SetParamAttachingComponent,
/// InitializeSpecificProperties, ActivateAlternativeStreams. Parameters persist between builds.
class ExportedByVynModeler QorVynReferenceFactoryAdapter : public QorZebPLMFactoryAdapter {
 public:
  ~QorVynReferenceFactoryAdapter() override;
  QorVynReferenceFactoryAdapter(const QorVynReferenceFactoryAdapter&) = delete;
  QorVynReferenceFactoryAdapter& operator=(const QorVynReferenceFactoryAdapter&) = delete;

  /// Replaces the attaching component by the component's QorIVynPresentationAccess. S_OK when it
  /// answers; otherwise "NULL handler" and E_UNEXPECTED, with no attaching component left.
  virtual HRESULT SetParamAttachingComponent(QorBaseUnknown* iComponent);

 protected:
  QorVynReferenceFactoryAdapter();

  /// Hook for the factory's own properties of a new reference: S_OK by default, E_UNEXPECTED
  /// after a check for null.
  virtual HRESULT InitializeSpecificProperties(QorBaseUnknown* iNewReference);
  /// Hook that activates the alternative streams of a new reference; same default.
  virtual HRESULT ActivateAlternativeStreams(QorBaseUnknown* iNewReference);

  /// The new reference after the two hooks and the attachment, or null after a check. A reference
  /// whose hooks or attachment failed is taken out of the document again, and so is the
  /// presentation connection that a failed attachment made.
  QorBaseUnknown_var BuildVynReference();

  /// Context constructors: passes the context's proxy to SetParamCreationProxy. False when the
  /// constructor has nothing more to read: a null context ("" check), no proxy ("NULL handler"), or,
  /// with iStopOnProxyFailure, a failed SetParamCreationProxy ("BOOL IS FALSE").
  bool TakeContextProxy(const QorInstanciationContext* iContext, bool iStopOnProxyFailure);

 private:
  QorIVynPresentationAccess_var m_attachingComponent;
};
