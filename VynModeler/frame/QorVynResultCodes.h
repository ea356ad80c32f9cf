// The plain negative result codes of the view sets, group captures, starters, associative planes
// and 3D positions. They are returned besides the HRESULTs and tested by value; being negative, the
// usual failure test of an HRESULT holds for them too.
#pragma once

#include "QorOMTypes.h"

namespace QorVynResult {

// ---- view sets and group captures: one code, one meaning ----------------------------------------
/// The capture's "ApplicativeStarter" holds a starter of another kind.
inline constexpr HRESULT kStarterOfAnotherKind = -10050;
/// A father capture instance is given while the group has no root, or it has no node in the group.
inline constexpr HRESULT kFatherNotInGroup = -10051;
/// No father is given while the group has a root already.
inline constexpr HRESULT kGroupHasRoot = -10052;
/// The capture instance is in a group capture already.
inline constexpr HRESULT kAlreadyGrouped = -10053;
/// The capture has neither a primary nor a linked view set.
inline constexpr HRESULT kNoViewSet = -10054;
/// The capture has a view set already.
inline constexpr HRESULT kViewSetExists = -10055;
/// The linked view set's "VYNViewSetLink" is valued already.
inline constexpr HRESULT kAlreadyLinked = -10056;
/// The view type is no projection type (primary view set) or not groupable (root of a group).
inline constexpr HRESULT kViewTypeNotAllowed = -10057;
/// The other capture has no primary view set, or the link leads to none.
inline constexpr HRESULT kNoPrimaryViewSetToFollow = -10058;
/// The capture's view set is a primary one: there is no link to remove.
inline constexpr HRESULT kPrimaryViewSet = -10059;

// ---- associative planes and 3D positions: the same values, meanings of their own ---------------
/// The associative plane has no plane link (its inversion cannot be read or written).
inline constexpr HRESULT kNoPlaneLink = -10050;
/// The view's 3D position answers no position reference: the view has no background to show.
inline constexpr HRESULT kNoPositionReference = -10050;
/// The plane target is invalid, unbound, neither a 3D position nor a planar face, or its root is no
/// PLM reference.
inline constexpr HRESULT kPlaneTargetRefused = -10051;
/// The associative plane finds no owning view.
inline constexpr HRESULT kNoOwningView = -10053;
/// The core view feature has no private 3D position.
inline constexpr HRESULT kNoPrivate3DPosition = -10053;

}  // namespace QorVynResult
