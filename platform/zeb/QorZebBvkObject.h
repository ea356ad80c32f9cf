// The BVK objects of the stand-in: views, templates, supplemental geometries and the BVK objects that
// stream objects and supplemental-geometry members carry.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"
#include "QorWithholdingComponent.h"

#include <string>
#include <vector>

/// Implementation object of every BVK object; its late type tells its kind:
///   "QorZebBvkView"                  answers QorIZebBvkView, QorIZebBvkKSRObject, QorIZebBvkStream
///   "QorZebBvkTemplate"              answers QorIZebBvkTemplate, QorIZebBvkKSRObject, QorIZebBvkStream
///   "QorZebBvkSupplementalGeometry"  answers QorIZebBvkSupplementalGeometry, QorIZebBvkKSRObject,
///                                    QorIZebBvkObject, QorIZebBvkStream
///   "QorZebBvkObject"                answers QorIZebBvkStream (what a stream object carries)
/// Each interface can be withheld by a test (QorWithholdingComponent) before it is first asked for.
///
/// Streamed, an object writes its record: one JSON object on one line, ended by a newline, with the
/// same members for every kind, in this order:
///   "bvk"             "View", "Template", "SupplementalGeometry" or "Object"
///   "name"            the name given through QorIZebBvkKSRObject ("" until then)
///   "type"            the template type (0 unless set)
///   "options"         the two view options, [a, b] ([0, 0] unless set)
///   "transformation"  the six numbers of the 2D transformation, or null when none was set
///   "rep"             true when the object carries a graphic representation
///   "contents"        what object managers put in, as texts in order
///   "objects"         the records of the BVK objects it holds (a supplemental geometry's), in order;
///                     an object that is no BVK object of the stand-in is {"label": "<its label>"}
/// For example:
///   {"bvk":"SupplementalGeometry","name":"6b4c5a5a-...","type":0,"options":[0,0],"transformation":null,
///    "rep":true,"contents":[],"objects":[{"bvk":"Object","name":"Member.1",...,"objects":[]}]}
class QOR_OM_EXPORT QorZebBvkObject : public QorBaseUnknown, public QorWithholdingComponent {
  QOR_DECLARE_CLASS(QorZebBvkObject)
 public:
  QorZebBvkObject();
  ~QorZebBvkObject() override;

  /// A new object of a late type above, labelled "<Kind>.<n>"; null when the allocation fails.
  static QorBaseUnknown_var Create(const char* iLateType);
  /// The BVK object of any interface pointer of its component; null when it is none (no reference).
  static QorZebBvkObject* Of(QorBaseUnknown* iObject);

  /// "View", "Template", "SupplementalGeometry" or "Object".
  std::string Kind() const;
  const QorUnicodeString& Name() const { return m_name; }
  void SetNameValue(const QorUnicodeString& iName) { m_name = iName; }
  /// The representation carried (held with a reference), or null.
  QorBaseUnknown* GraphicRep() const { return m_rep.Get(); }
  void SetGraphicRepValue(QorBaseUnknown* iRep) { m_rep = iRep; }
  bool HasTransformation() const { return m_hasTransformation; }
  const double* Transformation() const { return m_transformation; }
  void SetTransformationValue(const double* iSix);
  int TemplateType() const { return m_templateType; }
  void SetTemplateTypeValue(int iType) { m_templateType = iType; }
  int FirstOption() const { return m_options[0]; }
  int SecondOption() const { return m_options[1]; }
  bool HasOptions() const { return m_hasOptions; }
  void SetOptionsValue(int iFirst, int iSecond);
  /// The BVK objects held (held with a reference), in the order added.
  const QorListValQorBaseUnknown_var& BvkObjects() const { return m_objects; }
  void AddBvkObjectValue(QorBaseUnknown* iObject) { m_objects.Append(QorBaseUnknown_var(iObject)); }
  /// What object managers put into the object (support planes, annotations...), in order.
  const std::vector<std::string>& Contents() const { return m_contents; }
  void AddContent(const std::string& iText) { m_contents.push_back(iText); }
  /// Number of times the object was streamed.
  int StreamCount() const { return m_streamCount; }

  /// The record the object writes when streamed (with its newline).
  std::string Record() const;
  /// The record without its newline (how a holder writes the objects it holds).
  std::string Json() const;
  /// Writes the record; counts the stream.
  HRESULT StreamTo(QorBaseUnknown* iOutput);

 private:
  QorUnicodeString m_name;
  QorBaseUnknown_var m_rep;
  bool m_hasTransformation = false;
  double m_transformation[6] = {0, 0, 0, 0, 0, 0};
  int m_templateType = 0;
  bool m_hasOptions = false;
  int m_options[2] = {0, 0};
  std::vector<std::string> m_contents;
  QorListValQorBaseUnknown_var m_objects;
  int m_streamCount = 0;
};

/// Test hooks of the BVK stand-in.
class QOR_OM_EXPORT QorZebBvkTestHooks {
 public:
  /// Gives a stream object ("PCCMemVYNStream") the BVK object it carries; null makes it carry none.
  /// By default a stream object carries a BVK object of late type "QorZebBvkObject", made at the first
  /// request and named after the stream's label. E_INVALIDARG when the object answers no
  /// QorIZebBvkObjectProvider.
  static HRESULT SetCarriedBvkObject(QorBaseUnknown* iStream, QorBaseUnknown* iBvkObjectOrNull);
};
