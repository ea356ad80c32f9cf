// The group-capture manager of a sheet: its "VynGroupManagerViewSet" feature, which lists the sheet's
// group captures in "GroupsViewSet". It finds the groups that hold a capture or a capture instance,
// and groups capture instances into a new group laid out around the first one by their view types.
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorListVal.h"
#include "interfaces/QorIVynGroupCapture.h"

#include <memory>
#include <vector>

/// Answers `QorIVynGroupCaptureManager` through a tie. The group list is read once into a cache,
/// dropped by the two cache operations and by every grouping.
class QorEVynGroupCaptureManager : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynGroupCaptureManager)
 public:
  QorEVynGroupCaptureManager();
  ~QorEVynGroupCaptureManager() override;

  /// Appends the groups holding the object (not emptied first): for a capture instance on a sheet
  /// the one group that holds it, for a capture (or an instance elsewhere) every group holding one of
  /// its instances.
  HRESULT FindGroupCapture(const QorBaseUnknown_var& iObject, QorListValQorBaseUnknown_var& ioGroups);
  /// Empties the list, then appends every group in order.
  HRESULT GetGroupCaptures(QorListValQorBaseUnknown_var& oGroups);
  /// GroupCaptureInstances on a list of the one object.
  HRESULT GroupCaptureInstance(const QorBaseUnknown_var& iObject, double iSpacing, QorIVynGroupCapture_var& oGroup);
  /// Makes a new group with one node per capture instance of the list (a capture, or an instance not
  /// on a sheet, gets a new instance on the manager's sheet) and lays them out: each instance is
  /// placed at its father's origin plus or minus (spacing, spacing). Nothing is made when the capture
  /// of the root is not groupable (-10057), when an instance on a sheet is grouped already or given
  /// twice (-10053), or when it lies on another sheet (E_INVALIDARG). A placement that fails is
  /// reported (E_UNEXPECTED) after the other instances are placed.
  HRESULT GroupCaptureInstances(QorListValQorBaseUnknown_var iObjects, double iSpacing,
                                QorIVynGroupCapture_var& oGroup);
  /// Drops the group-list cache (the object is not used). S_OK.
  HRESULT ReleaseCache(QorBaseUnknown_var iObject);
  /// Drops the group-list cache. S_OK.
  HRESULT ResetCache();

  /// The initial layout of a grouping, from the view types of the instances in list order (codes of
  /// VynViewType): for each position from 1 (entry 0 of the answer is unused) the father's position
  /// (0 for the root, the first) and the factor of the spacing added to its father's origin.
  struct Layout {
    std::vector<int> father;
    std::vector<int> factor;
  };
  static Layout ComputeLayout(const std::vector<int>& iViewTypes);

 private:
  /// The cached group list, read from "GroupsViewSet" on first need; null when the manager has none.
  const QorListValQorBaseUnknown_var* Groups();
  void DropGroupCache() { m_groups.reset(); }
  QorBaseUnknown_var Self() const;
  /// The capture instances to group, a new one on the manager's sheet for each object not on a sheet.
  HRESULT PrepareInstances(const QorListValQorBaseUnknown_var& iObjects, QorListValQorBaseUnknown_var& oInstances);
  /// The layout of the prepared instances (their captures read again).
  HRESULT LayOut(const QorListValQorBaseUnknown_var& iInstances, Layout& oLayout);

  std::unique_ptr<QorListValQorBaseUnknown_var> m_groups;  // the group-list cache; null when not built
};
