// The review export's hold on the visualisation manager: a viewpoint attached to a one-element path
// of the exported object, and the representation the object then gives.
#pragma once

#include "QorOMTypes.h"

class Qor3DViewpoint;
class QorBaseUnknown;
class QorListOfIID;
class QorRep;
class QorViewpoint;

/// Attaches the viewpoint to a path holding only the object, for the visualisation interfaces named.
/// E_UNEXPECTED (logged) when the path or the manager cannot be had; E_FAIL when the manager refuses,
/// logged "Failed to build rep" — the caller then drops its viewpoint, which the manager never took.
HRESULT QorVynAttachReviewViewpoint(QorBaseUnknown* iObject, QorViewpoint* iViewpoint, const QorListOfIID& iInterfaces);

/// The representation the attached object gives: its 3D visualisation's when iTry3D and it has one,
/// else its print visualisation's; null (logged) when neither gives one.
QorRep* QorVynGiveReviewRep(QorBaseUnknown* iObject, bool iTry3D);

/// The 3D viewpoint a review export holds from the build of an object's representation to its
/// release, so that one build at a time holds the object's attachment.
class QorVynReviewViewpoint {
 public:
  QorVynReviewViewpoint() = default;
  /// A viewpoint still held goes with its holder (the visualisation manager forgets it).
  ~QorVynReviewViewpoint();
  QorVynReviewViewpoint(const QorVynReviewViewpoint&) = delete;
  QorVynReviewViewpoint& operator=(const QorVynReviewViewpoint&) = delete;

  /// Attaches the object to a new 3D viewpoint for its 3D and print visualisations and gives its
  /// 3D representation, else its print representation (lent). Refused ("BOOL IS FALSE", null) while
  /// a viewpoint is held; the viewpoint stays held when the manager is missing or no representation
  /// is given, and goes when the attachment fails.
  QorRep* Build(QorBaseUnknown* iObject);
  /// Detaches and forgets the viewpoint; it is kept, after a check, when the manager is missing or
  /// the detach fails (with no viewpoint held the manager refuses the detach).
  void Release();

  /// The viewpoint held (null when none); lent.
  Qor3DViewpoint* Get() const { return m_viewpoint; }

 private:
  Qor3DViewpoint* m_viewpoint = nullptr;
};
