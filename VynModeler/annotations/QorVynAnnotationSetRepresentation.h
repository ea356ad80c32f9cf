// The single representation of an annotation set, found through the PLM navigation: shared by the
// annotation set's standard and its standard manager.
#pragma once

#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"

/// The representation instances of an annotation set, held for the duration of one call: the
/// navigation entities handed out by the listing are released when this goes.
class QorVynAnnotationSetRepresentations {
 public:
  QorVynAnnotationSetRepresentations() = default;
  ~QorVynAnnotationSetRepresentations();
  QorVynAnnotationSetRepresentations(const QorVynAnnotationSetRepresentations&) = delete;
  QorVynAnnotationSetRepresentations& operator=(const QorVynAnnotationSetRepresentations&) = delete;

  /// Lists the representation instances of the annotation set: S_OK; E_UNEXPECTED after "NULL handler"
  /// when it is no navigation reference, after "BOOL IS FALSE" when the listing fails.
  HRESULT List(QorBaseUnknown* iAnnotationSet);
  int Size() const { return m_entries.Size(); }
  /// The only entry as a representation instance and its representation reference: S_OK;
  /// E_UNEXPECTED after "NULL handler" (no representation instance, no representation reference) or
  /// "BOOL IS FALSE" (the reference cannot be read).
  HRESULT Single(QorIPLMNavRepInstance_var& oInstance, QorIPLMNavRepReference_var& oReference) const;

 private:
  QorListPtrQorIPLMNavEntity m_entries;
};
