// The platform's adapter of 3D clipping: it serves the 3D clipping of the object its deriving class
// names (`GetClippingOwner`), keeping the clipping's state on that owner.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZeb3DClipping.h"
#include "QorIZeb3DClippingObservable.h"
#include "QorIZeb3DClippingPrivate.h"
#include "QorIZebBreakoutClippingManager.h"
#include "QorIZebBreakoutModificationSender.h"

/// The state of the clipping (activation, side, sag, space-object links with the status of their
/// volume results, the box, the breakouts, the master object, the isolation and the observers) is
/// a feature of late type "QorZeb3DClippingInfo" aggregated by the owner feature in its attribute
/// named `GetClippingInfoName()` (declared on that feature when first needed), so every adapter
/// serving one owner under one name sees one clipping, and the clipping goes with its owner. An
/// owner that is no feature, or no owner at all, has no clipping: readers answer the defaults, and
/// writers E_FAIL.
///
/// The adapter is its deriving class's answer to `QorIZeb3DClipping`; it also has the operations of
/// the box, private, observable, breakout-manager and breakout-sender interfaces, which a deriving
/// class answers through ties and may override. Every change is told to the observers (kept weakly)
/// with the owner as the concerned object: activation and box changes by `On3DClippingModified0`,
/// breakout changes by `On3DClippingModified7`, each other change by its own operation. A change
/// that leaves the value in place answers S_FALSE and tells nobody.
class QOR_OM_EXPORT QorZeb3DClippingAdapter : public QorIZeb3DClipping {
  QOR_DECLARE_CLASS(QorZeb3DClippingAdapter)
 public:
  QorZeb3DClippingAdapter();
  ~QorZeb3DClippingAdapter() override;

  // ---- QorIZeb3DClipping (see the interface) ----------------------------------------------------
  HRESULT SetActivation(unsigned char iActive) override;
  unsigned char GetActivation() override;
  HRESULT SetClipINorOUT(unsigned char iInside) override;
  unsigned char GetClipINorOUT() override;
  HRESULT SetSAG3D(double iSag) override;
  double GetSAG3D() override;
  HRESULT CheckSpaceObjectLinkBeforeStore(const QorBaseUnknown_var& iObject) override;
  HRESULT CheckSpaceObjectLinkWhenStored(int iIndex) override;
  HRESULT AddSpaceObjectLink(const QorBaseUnknown_var& iObject) override;
  int GetSpaceObjectLinkCount() override;
  HRESULT GetSpaceObjectLink(int iIndex, QorBaseUnknown_var& oObject) override;
  HRESULT GetSpaceObjectLinkStatus(int iIndex, int& oStatus) override;
  HRESULT RemoveSpaceObjectLink(int iIndex) override;
  HRESULT RemoveAllSpaceObjectLink() override;

  // ---- hooks ------------------------------------------------------------------------------------
  /// The name under which the owner keeps the clipping: "QorZeb3DClippingInfo" by default.
  virtual const char* GetClippingInfoName();
  /// The object that carries the clipping; null when there is none.
  virtual QorBaseUnknown_var GetClippingOwner() = 0;

  // ---- QorIZeb3DClippingPrivate (first operation served here) -------------------------------------
  virtual HRESULT GetRootProduct(QorBaseUnknown_var& oRootProduct);
  // ---- QorIZeb3DBoxClipping ---------------------------------------------------------------------
  /// TRUE unless the owner's clipping was made unavailable (QorZeb3DClippingTestHooks).
  virtual unsigned char IsBoxClippingAvailable();
  virtual HRESULT SetBoxObject(const QorMathPoint& iCorner1, const QorMathPoint& iCorner2, const QorMathPoint& iCorner3,
                               const QorMathPoint& iCorner4,
                               const QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& iType);
  virtual HRESULT GetBoxObject(QorMathPoint& oCorner1, QorMathPoint& oCorner2, QorMathPoint& oCorner3,
                               QorMathPoint& oCorner4, QorIZeb3DBoxClipping::QorZeb3DBoxClippingType& oType);
  virtual HRESULT SetBoxActivation(unsigned char iActive);
  virtual unsigned char GetBoxActivation();
  virtual bool HasBoxObject();
  // ---- QorIZeb3DClippingPrivate (the six others) ------------------------------------------------
  virtual HRESULT GetSpaceObjectDescription(int iIndex, QorBaseUnknown_var& oDescription);
  virtual HRESULT SetVolumeResultErrorStatus(int iIndex, int iStatus, int iDetail);
  virtual HRESULT SetMasterObj(const QorBaseUnknown_var& iMaster);
  virtual HRESULT IsolateFromVolumeLink();
  virtual HRESULT IsIsolatedFromVolumeLink();
  virtual HRESULT RemoveAllVolumeResults();
  // ---- QorIZeb3DClippingObservable --------------------------------------------------------------
  virtual HRESULT AddObserver(const QorIZeb3DClippingObserver_var& iObserver);
  virtual HRESULT RemoveObserver(const QorIZeb3DClippingObserver_var& iObserver);
  // ---- QorIZebBreakoutClippingManager -----------------------------------------------------------
  virtual QorIZebBreakoutDescription_var CreateBreakout(const QorMathPlane& iPlane,
                                                        const QorListPtrQorMathPoint2D& iProfile);
  virtual HRESULT AddBreakout(const QorIZebBreakoutDescription_var& iBreakout);
  virtual HRESULT RemoveBreakout(const QorIZebBreakoutDescription_var& iBreakout);
  virtual HRESULT GetBreakoutDescriptions(QorListValQorBaseUnknown_var& oBreakouts);
  // ---- QorIZebBreakoutModificationSender --------------------------------------------------------
  virtual HRESULT FireBreakoutModifEvent();
  // ---- QorIZebBreakoutClippingManager (last) ----------------------------------------------------
  /// TRUE unless the owner's breakouts were made unavailable (QorZeb3DClippingTestHooks).
  virtual unsigned char IsBreakoutAvailable();
};

/// Failure switches of the 3D clipping (E_FAIL, nothing changed, nobody told); reset with the others.
class QOR_OM_EXPORT QorZeb3DClippingTestSwitches {
 public:
  static QorFailureSwitch SetActivation;
  static QorFailureSwitch AddSpaceObjectLink;
  static QorFailureSwitch SetBoxObject;
  static QorFailureSwitch SetBoxActivation;
  static QorFailureSwitch SetVolumeResultErrorStatus;
  static QorFailureSwitch SetMasterObj;
  static QorFailureSwitch IsolateFromVolumeLink;
  static QorFailureSwitch RemoveAllVolumeResults;
  static QorFailureSwitch AddObserver;
  static QorFailureSwitch RemoveObserver;
  static QorFailureSwitch AddBreakout;
  static QorFailureSwitch RemoveBreakout;
  static QorFailureSwitch FireBreakoutModifEvent;
  static void ResetAll();
};

/// Test hooks of the 3D clipping kept by an owner under a name.
class QOR_OM_EXPORT QorZeb3DClippingTestHooks {
 public:
  /// Makes box clipping (breakouts) of the owner's clipping available or not; E_FAIL when the owner
  /// can keep no clipping.
  static HRESULT SetBoxClippingAvailable(QorBaseUnknown* iOwner, const char* iInfoName, bool iAvailable);
  static HRESULT SetBreakoutAvailable(QorBaseUnknown* iOwner, const char* iInfoName, bool iAvailable);
  /// The feature that keeps the owner's clipping under the name; null when none was made.
  static QorBaseUnknown_var InfoOf(QorBaseUnknown* iOwner, const char* iInfoName);
};
