// The group-capture manager of a sheet, answered by the sheet itself: every operation goes to the
// sheet's manager feature, found through the sheet root feature's "GroupViewSetManager" and made
// first when a grouping needs it.
#pragma once

#include "viewsets/QorVynViewSetFeatAdapter.h"

#include "QorListVal.h"
#include "interfaces/QorIVynGroupCapture.h"
#include "interfaces/QorIVynGroupCaptureManager.h"

/// Answers `QorIVynGroupCaptureManager` through a tie on sheets. The manager once found is kept
/// (weakly); while none is known each operation looks again, so a manager made by another road is
/// found. Without a manager the lookups answer S_OK with the output untouched and the cache
/// operations do nothing.
class QorEVynSheetForVynGroupCaptureManager : public QorVynViewSetFeatAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetForVynGroupCaptureManager)
 public:
  QorEVynSheetForVynGroupCaptureManager();
  ~QorEVynSheetForVynGroupCaptureManager() override;

  HRESULT FindGroupCapture(const QorBaseUnknown_var& iObject, QorListValQorBaseUnknown_var& ioGroups);
  HRESULT GetGroupCaptures(QorListValQorBaseUnknown_var& oGroups);
  HRESULT GroupCaptureInstance(const QorBaseUnknown_var& iObject, double iSpacing, QorIVynGroupCapture_var& oGroup);
  HRESULT GroupCaptureInstances(QorListValQorBaseUnknown_var iObjects, double iSpacing,
                                QorIVynGroupCapture_var& oGroup);
  HRESULT ReleaseCache(QorBaseUnknown_var iObject);
  HRESULT ResetCache();

 private:
  /// The sheet's manager, made when iCreate and the sheet has none: S_OK with it (null when there is
  /// none and none was to be made); E_UNEXPECTED after a check.
  HRESULT ObtainManager(bool iCreate, QorIVynGroupCaptureManager_var& oManager);

  QorBaseUnknown_WR m_manager;  // the sheet's manager feature once found or made
};
