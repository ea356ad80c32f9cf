// 3D box clipping of views, view instances, location-plan views and instances, captures and capture
// instances: everything is the clipping of the core view feature of the view.
#pragma once

#include "placement/QorVynView3DClippingAdapter.h"

/// Keeps nothing of the clipping: the box, private, observable, breakout-manager and breakout-sender
/// operations are passed to the same operation of the core view feature and answer its result
/// unchanged; the activation, side, sag and space-object links are served by the platform adapter
/// for the feature (the clipping owner). When the feature or its interface cannot be had, a check
/// ("NULL handler") and E_UNEXPECTED, FALSE or a null handle.
class QorEVynView3DBoxClipping : public QorVynView3DClippingAdapter {
  QOR_DECLARE_CLASS(QorEVynView3DBoxClipping)
 public:
  QorEVynView3DBoxClipping();
  ~QorEVynView3DBoxClipping() override;

  /// The core view feature; null after one more check when it cannot be found.
  QorBaseUnknown_var GetClippingOwner() override;

  // QorIZeb3DBoxClipping
  HRESULT SetBoxObject(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2, const QorMathPoint& iCorner3,
                       const QorMathPoint& iCorner4,
                       const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& iType) override;
  HRESULT GetBoxObject(QorMathPoint& oCorner1, QorMathPoint& oCorner2, QorMathPoint& oCorner3, QorMathPoint& oCorner4,
                       QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& oType) override;
  HRESULT SetBoxActivation(unsigned char iActive) override;
  unsigned char GetBoxActivation() override;
  unsigned char IsBoxClippingAvailable() override;
  bool HasBoxObject() override;
  // QorIZeb3DClippingObservable
  HRESULT AddObserver(const QorIZeb3DClippingObserver_var& iObserver) override;
  HRESULT RemoveObserver(const QorIZeb3DClippingObserver_var& iObserver) override;
  // QorIZeb3DClippingPrivate
  HRESULT GetSpaceObjectDescription(int iIndex, QorBaseUnknown_var& oDescription) override;
  HRESULT SetVolumeResultErrorStatus(int iIndex, int iStatus, int iDetail) override;
  HRESULT GetRootProduct(QorBaseUnknown_var& oRootProduct) override;
  HRESULT SetMasterObj(const QorBaseUnknown_var& iMaster) override;
  HRESULT IsolateFromVolumeLink() override;
  HRESULT IsIsolatedFromVolumeLink() override;
  HRESULT RemoveAllVolumeResults() override;
  // QorIZebBreakoutClippingManager
  QorIZebBreakoutDescription_var CreateBreakout(const QorMathPlane& iPlane,
                                                const QorListPtrQorMathPoint2D& iProfile) override;
  HRESULT AddBreakout(const QorIZebBreakoutDescription_var& iBreakout) override;
  HRESULT RemoveBreakout(const QorIZebBreakoutDescription_var& iBreakout) override;
  HRESULT GetBreakoutDescriptions(QorListValQorBaseUnknown_var& oBreakouts) override;
  unsigned char IsBreakoutAvailable() override;
  // QorIZebBreakoutModificationSender
  HRESULT FireBreakoutModifEvent() override;

 private:
  /// The core view feature as the interface of the handle; null after a check.
  template <class Handle>
  Handle Target();

  QorBaseUnknown_WR m_coreViewFeature;
};
