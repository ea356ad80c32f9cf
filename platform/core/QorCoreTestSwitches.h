// Failure switches of the core stand-in (see QorFailureSwitch), named after the operation each
// fails (E_FAIL, nothing written, unless said otherwise), and the core's test hooks.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"

class QOR_OM_EXPORT QorCoreTestSwitches {
 public:
  // QorIVynCoreSheet
  static QorFailureSwitch SetOrientation;
  static QorFailureSwitch GetOrientation;
  static QorFailureSwitch GetFixedOrientation;
  static QorFailureSwitch SetFrameValue;  // also QorIVynCoreView::SetFrameValue
  static QorFailureSwitch SetFormatName;
  static QorFailureSwitch SetFormatSize;
  static QorFailureSwitch SetCustomFormat;
  static QorFailureSwitch GetPrintArea;
  static QorFailureSwitch SetPrintArea;
  static QorFailureSwitch SetPrintAreaActivation;
  static QorFailureSwitch SetRealProperty;
  static QorFailureSwitch SetTextProperty;
  // QorIVynCoreView
  static QorFailureSwitch SetScaleStatus;
  static QorFailureSwitch GetScaleStatus;
  static QorFailureSwitch SetViewScale;
  static QorFailureSwitch GetViewScale;
  static QorFailureSwitch AddViewObserver;
  static QorFailureSwitch RemoveViewObserver;
  static QorFailureSwitch Get3DMatrix;
  static QorFailureSwitch SetVersion;
  // QorIVynCoreViewInstance
  static QorFailureSwitch SetX;
  static QorFailureSwitch SetY;
  static QorFailureSwitch SetInstanceScale;
  static QorFailureSwitch SetAngle;
  static QorFailureSwitch AddInstanceObserver;
  static QorFailureSwitch RemoveInstanceObserver;
  static QorFailureSwitch ListPositionObservers;
  static QorFailureSwitch SetMode;  // the three mode setters
  // QorIVynScaleStatusAccess of core view features
  static QorFailureSwitch GetScaleStatusAccess;
  static QorFailureSwitch SetScaleStatusAccess;
  // feature containers, streams, attributes, connections
  static QorFailureSwitch GetFeatContainerInfo;
  static QorFailureSwitch GetViewStreamFeatContainer;
  static QorFailureSwitch GetStringAttribute;
  static QorFailureSwitch SetStringAttribute;
  static QorFailureSwitch ListPLMChildren;
  static QorFailureSwitch BuildConnection;  // the three connection factories answer null
  static QorFailureSwitch SetConnectionTarget;
  static QorFailureSwitch RemoveConnection;
  static QorFailureSwitch CleanUpConnection;
  // core factory setters
  static QorFailureSwitch SetParamStandard;
  static QorFailureSwitch SetParamStandardRuntime;
  static QorFailureSwitch SetParamViewFrame;
  static QorFailureSwitch SetSupplementalGeometryScale;
  static QorFailureSwitch SetParamScale;
  static QorFailureSwitch SetParamAngle;
  static QorFailureSwitch SetParamPosition;
  // core builds
  static QorFailureSwitch BuildComponent;  // every core factory build answers null

  /// Resets every switch of the core and of the stand-ins below it (zeb, plm), the core's counters
  /// and tracing.
  static void ResetAll();
  /// When on, core operations write "trace" events ("SetOrientation(Sheet.1, 1)"); off by default.
  static void TraceCalls(bool iOn);
  static bool IsTracing();
};

/// Test hooks of the core: data changes that no interface offers.
class QOR_OM_EXPORT QorCoreTestHooks {
 public:
  /// Number of QorIVynCoreViewFeatAccess::GetCoreViewFeature calls answered by feature containers
  /// since the last ResetAll.
  static int CoreViewFeatureRequests();
  /// The feature container of an object (null when none).
  static QorBaseUnknown_var FeatContainerOf(QorBaseUnknown* iObject);
  /// The core view feature of an object (null when none).
  static QorBaseUnknown_var CoreViewFeatureOf(QorBaseUnknown* iObject);
  /// Replaces the object's core view feature (and authored view) by a new one of the same late type;
  /// the old one dies when nobody else holds it. Answers the new feature.
  static QorBaseUnknown_var ReplaceCoreViewFeature(QorBaseUnknown* iObject);
  /// Takes the core view feature (and authored view) out of the object's container.
  static HRESULT RemoveCoreViewFeature(QorBaseUnknown* iObject);
  /// Sets the authored view of the object's container apart from its core view feature (null: none).
  static HRESULT SetAuthView(QorBaseUnknown* iObject, QorBaseUnknown* iAuthViewOrNull);
  /// Gives the object's feature container a background view of its own (null: the authored view
  /// stands for it again).
  static HRESULT SetBackgroundView(QorBaseUnknown* iObject, QorBaseUnknown* iFeatureOrNull);
  /// Takes the object's feature container away (the object then has none).
  static HRESULT RemoveFeatContainer(QorBaseUnknown* iObject);
  /// Takes the object's stream away (the stream stays in the session, unlinked).
  static HRESULT RemoveStream(QorBaseUnknown* iObject);
  /// Gives a capture's view root (or the view root itself) the feature that QorIVynCaptureFeatAccess
  /// answers at a position (1 to 5, 10, 11, 12; null: none). E_INVALIDARG for another position or an
  /// object without view root.
  static HRESULT SetCaptureContentFeature(QorBaseUnknown* iCaptureOrViewRoot, int iPosition,
                                          QorBaseUnknown* iFeatureOrNull);
};
