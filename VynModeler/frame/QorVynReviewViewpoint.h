// The review export's hold on the visualisation manager: a viewpoint attached to a one-element path
// of the exported object, and the representation the object then gives.
#pragma once

#include "QorOMTypes.h"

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
