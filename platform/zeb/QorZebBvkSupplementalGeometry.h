// The BVK supplemental geometry of the stand-in, its factory, and the members of feature containers
// that carry a BVK object of their own ("QorZebSupplementalGeometryMember" features).
#pragma once

#include "QorFailureSwitch.h"
#include "QorIZebBvkSupplementalGeometry.h"
#include "QorListVal.h"
#include "QorUnicodeString.h"
#include "QorWithholdingComponent.h"

#include <string>

/// Implementation object of a BVK supplemental geometry (late type "QorZebBvkSupplementalGeometry").
/// It answers QorIZebBvkSupplementalGeometry, QorIZebBvkKSRObject (name and representation; failure
/// switches QorZebBvkTestSwitches::SetName and SetGraphicRep), QorIZebBvkObject (failure switch
/// QorZebBvkSupplementalGeometryTestSwitches::AddBvkObject) and QorIZebBvkStream (failure switch
/// QorZebBvkTestSwitches::StreamInto); each can be withheld by a test before it is first asked for.
///
/// Streamed, it writes one record line, then one line per BVK object it holds (the object's name when
/// it is a BVK object of the stand-in, else its label):
///   BVK SupplementalGeometry name="<name>" rep=<yes|no> objects=<n>
///     object <name>
class QOR_OM_EXPORT QorZebBvkSupplementalGeometry : public QorBaseUnknown, public QorWithholdingComponent {
  QOR_DECLARE_CLASS(QorZebBvkSupplementalGeometry)
 public:
  QorZebBvkSupplementalGeometry();
  ~QorZebBvkSupplementalGeometry() override;

  /// The object of any interface pointer of its component; null when it is none (no reference).
  static QorZebBvkSupplementalGeometry* Of(QorBaseUnknown* iObject);

  const QorUnicodeString& Name() const { return m_name; }
  void SetNameValue(const QorUnicodeString& iName) { m_name = iName; }
  /// The representation carried (held with a reference), or null.
  QorBaseUnknown* GraphicRep() const { return m_rep.Get(); }
  void SetGraphicRepValue(QorBaseUnknown* iRep) { m_rep = iRep; }
  /// The BVK objects held, in the order added.
  const QorListValQorBaseUnknown_var& BvkObjects() const { return m_objects; }
  void AddBvkObjectValue(QorBaseUnknown* iObject) { m_objects.Append(QorBaseUnknown_var(iObject)); }
  int StreamCount() const { return m_streamCount; }

  std::string Record() const;
  /// Writes the record into a QorIByteStream; counts the stream.
  HRESULT StreamTo(QorBaseUnknown* iOutput);

 private:
  QorUnicodeString m_name;
  QorBaseUnknown_var m_rep;
  QorListValQorBaseUnknown_var m_objects;
  int m_streamCount = 0;
};

/// The factory of BVK supplemental geometries.
class QOR_OM_EXPORT QorZebBvkSupplementalGeometryServices {
 public:
  /// A new, empty BVK supplemental geometry; null while
  /// QorZebBvkSupplementalGeometryTestSwitches::CreateZebBvkSupplementalGeometry is set or the
  /// allocation fails.
  static QorIZebBvkSupplementalGeometry_var CreateZebBvkSupplementalGeometry();
};

class QOR_OM_EXPORT QorZebBvkSupplementalGeometryTestSwitches {
 public:
  static QorFailureSwitch CreateZebBvkSupplementalGeometry;
  static QorFailureSwitch AddBvkObject;
  static void ResetAll();
};

class QOR_OM_EXPORT QorZebBvkSupplementalGeometryTestHooks {
 public:
  /// A new member feature ("QorZebSupplementalGeometryMember") added to a feature container; it
  /// answers QorIZebBvkSupplementalGeometryObject with a BVK object ("QorZebBvkObject", named after
  /// the member's label, made at the first request) or, when iYieldsObject is false, with none.
  /// Null when the container is none.
  static QorBaseUnknown_var AddMember(QorBaseUnknown* iFeatContainer, bool iYieldsObject = true);
};
