// The pick-path decoding of the 3D adapter family: once the platform has decoded a pick into the
// objects that show it, the path is put under the context through which this display shows the
// picked element (its annotation set, capture instance, MBD view instance, and the instances of planes
// and supplemental geometry in them). Also the PLM lookups that decoding needs.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMHandle.h"

#include <vector>

class QorPathElement;

class ExportedByVynModeler QorVynPickPathDecoder {
 public:
  /// A decoder for the display of the object, with the capture it shows and its context annotation set
  /// (either may be null).
  QorVynPickPathDecoder(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iCurrentCapture,
                        const QorBaseUnknown_var& iAnnotationSet);

  /// Puts the display's context in front of the decoded objects: its first element at the very top,
  /// none added twice over the top. S_OK.
  HRESULT Decode(QorPathElement& ioPath);

  /// The PLM reference of an element (a support plane: the reference holding its representation).
  static QorBaseUnknown_var GetPLMReference(const QorBaseUnknown_var& iElement);
  /// The instance of the child's reference that the parent's reference aggregates; null when none.
  static QorBaseUnknown_var FindPLMInstance(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iChild);
  /// The parent's instance of the capture or MBD view that aggregates the element, then the element's
  /// instance in it. S_OK when both were appended, else E_FAIL.
  static HRESULT FindPickedInstances(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iElement,
                                     QorListValQorBaseUnknown_var& ioInstances);

 private:
  /// The first element of the path, from the top, of a kind a display picks.
  static QorBaseUnknown_var FindPicked(const QorPathElement& iPath);
  /// Drops the elements above the picked one.
  void StripAbovePicked();
  bool Holds(const IID& iIID) const;
  void AppendFound(const QorBaseUnknown_var& iFound);
  /// The picked geometry's instance under the parent, else the instances of the capture or MBD view
  /// that holds it.
  void AppendGeometryInstances(const QorBaseUnknown_var& iParent);
  /// Drops the picked supplemental geometry at the top: its instances stand for it.
  void DropLeadingGeometry();
  void ContextOfAnnotationSet();
  void ContextOfCaptureInstance();
  void ContextOfCapture();

  QorBaseUnknown_var m_object;
  QorBaseUnknown_var m_currentCapture;
  QorBaseUnknown_var m_annotationSet;
  QorBaseUnknown_var m_picked;
  std::vector<QorBaseUnknown_var> m_elements;
  std::vector<QorBaseUnknown_var> m_context;
};
