// The linked view set of a capture that follows another capture: a "VynLinkedViewSet" feature held in
// the follower's "ApplicativeStarter" link (it is also the follower's applicative starter), whose
// external link "VYNViewSetLink" designates the primary view set of the followed capture inside that
// capture's single representation instance. Storing the link relates the two representations under
// "VYN_ViewSetLink", through which the primary capture finds its followers.
//
// The follower is placed in 3D on the face of the primary view set's box that matches its own view
// type: the primary view set's projection transformation for that type is written to the private 3D
// position of the follower's core view feature (the feature's father).
#pragma once

#include "frame/QorVynExport.h"

#include "QorISynchronizeExternal.h"
#include "QorMathTransformation.h"
#include "interfaces/QorIVynLinkedViewSet.h"
#include "viewsets/QorVynViewSetFeatAdapter.h"

class ExportedByVynModeler QorEVynLinkedViewSet : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynLinkedViewSet)
 public:
  QorEVynLinkedViewSet();
  ~QorEVynLinkedViewSet() override;

  // ---- QorIVynLinkedViewSet (tie). Failures are logged.
  /// Refreshes the stored link when the platform says it must be (status 0 or 4); S_OK also when
  /// nothing is linked; E_UNEXPECTED after a failure.
  virtual HRESULT SynchronizeLink();
  /// Places the follower again when the key is the one of "VYNViewSetLink" (the int is not used);
  /// any other key changes nothing. S_OK; E_UNEXPECTED for a null key or a failed placement.
  virtual HRESULT Synchronize(QorISpecAttrKey* iKey, int iUnused);
  /// Links to the primary view set behind the target (that view-set feature, a descriptor of it, or
  /// the capture, a capture instance or a view that holds it in "MainViewSet") and places the
  /// follower. kAlreadyLinked (-10056) when linked already; kNoPrimaryViewSetToFollow (-10058) when the
  /// target leads to no primary view set; E_FAIL when its representation instance is no PLM
  /// component; E_UNEXPECTED otherwise. A failed placement leaves the link written.
  virtual HRESULT LinkToPrimaryViewSet(const QorBaseUnknown_var& iTarget);
  /// Clears the link; S_OK also when there was none.
  virtual HRESULT RemoveLink();
  /// The capture of the linked primary view set; S_FALSE with a null handle when none is reached.
  virtual HRESULT GetLinkedCapture(QorIVynCapture_var& oCapture);
  /// The linked primary view-set feature; S_FALSE with a null handle when none is reached.
  virtual HRESULT GetPrimaryViewSet(QorISpecObject_var& oPrimaryViewSet);

  // ---- LifeCycleObject (tie)
  /// With flag 0 the link is cleared, then the feature goes; any other flag does nothing (S_FALSE).
  virtual HRESULT Remove(int iFlag);

 private:
  /// True when the feature has "VYNViewSetLink" and it holds a value (a missing key is logged).
  bool IsLinkSet();
  /// The descriptor of the link: S_OK with it; S_FALSE and null when nothing is linked; E_FAIL when
  /// the modeler answers something else; E_UNEXPECTED after a check.
  HRESULT GetLinkDescriptor(PLMIOmbVirtualObjectDescriptor_var& oDescriptor);
  /// The primary view set the link leads to: S_OK with it; S_FALSE and null when there is no link or
  /// no descriptor; E_UNEXPECTED when the designated object cannot be bound or is no primary view set.
  HRESULT GetLinkedPrimaryViewSet(QorBaseUnknown_var& oPrimaryViewSet);
  /// The primary view set behind a target and the representation instance that holds it.
  HRESULT ResolveTarget(const QorBaseUnknown_var& iTarget, QorBaseUnknown_var& oPrimaryViewSet,
                        QorBaseUnknown_var& oRepInstance);
  /// Writes the follower's 3D matrix: the identity without link, the projection of the linked primary
  /// view set for the follower's view type otherwise (nothing placed when the link leads nowhere or
  /// the follower is of no projection type).
  HRESULT PlaceFollower();
};

/// The platform's synchronisation of the feature's external link reaches its linked view set.
class ExportedByVynModeler QorEVynLinkedViewSetSynchronizeExternal : public QorISynchronizeExternal {
  QOR_DECLARE_CLASS(QorEVynLinkedViewSetSynchronizeExternal)
 public:
  QorEVynLinkedViewSetSynchronizeExternal();
  ~QorEVynLinkedViewSetSynchronizeExternal() override;
  /// The feature's QorIVynLinkedViewSet::Synchronize with both arguments: S_OK; E_UNEXPECTED (logged)
  /// when the feature answers no linked view set or the call fails.
  HRESULT Synchronize(QorISpecAttrKey* iKey, int iFlag) override;
};
