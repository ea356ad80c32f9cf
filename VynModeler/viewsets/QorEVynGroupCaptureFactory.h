// The factory of the group-capture tree of a sheet, on the sheet and on its manager feature: the
// sheet's manager ("VynGroupManagerViewSet", linked from the sheet root feature's
// "GroupViewSetManager"), a group capture ("VynGroupViewSet", appended to the manager's
// "GroupsViewSet") and a node capture ("VynNodeViewSet", appended to the group's "NodesViewSet").
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorIVynCaptureInstance.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"
#include "interfaces/QorIVynNodeCapture.h"

/// Answers `QorIVynGroupCaptureFactory` through a tie; stateless. Each creation instantiates the
/// catalog startup in the container of the extended object; a new feature that cannot be stored in
/// the tree is removed again ("Store Starter FAILED", E_UNEXPECTED, null output).
class QorEVynGroupCaptureFactory : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynGroupCaptureFactory)
 public:
  QorEVynGroupCaptureFactory();
  ~QorEVynGroupCaptureFactory() override;

  /// Makes the sheet's manager and links it from the sheet; a sheet that has one already answers it
  /// (S_OK), so that its groups stay linked. E_FAIL on the manager feature.
  HRESULT CreateGroupCaptureManager(QorIVynGroupCaptureManager_var& oManager);
  /// Makes an empty group under the manager (the manager feature itself, or the sheet's, made first
  /// when the sheet has none); the manager's group list is read again, so its lookups find the group.
  HRESULT CreateGroupCapture(QorIVynGroupCapture_var& oGroup);
  /// Makes a node of the group linking the instance under the father (null: a root), at (0, 0) with
  /// positioning type 0.
  HRESULT CreateNodeCapture(const QorIVynGroupCapture_var& iGroup, const QorIVynNodeCapture_var& iFather,
                            const QorIVynCaptureInstance_var& iInstance, QorIVynNodeCapture_var& oNode);

 private:
  /// The extended object (the sheet or the manager feature).
  QorBaseUnknown_var Self() const;
  /// Removes a feature whose storing failed and reports it; E_UNEXPECTED.
  static HRESULT StoreFailed(const QorBaseUnknown_var& iFeature);
};
