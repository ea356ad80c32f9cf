// The private 3D background context of views, captures and their instances: makes, activates,
// shows and hides the view's background, connects it to what its drawing follows, and answers what
// the background asks back (position reference, 3D matrix, make-up, core view feature).
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"

#include "QorIVynView3DPositionPrivate.h"

class ExportedByVynModeler QorVynViewAssocPlane3DBackgroundContextPrivAdapter
    : public QorIVynViewAssocPlane3DBackgroundContextPriv {
 public:
  QorVynViewAssocPlane3DBackgroundContextPrivAdapter();
  ~QorVynViewAssocPlane3DBackgroundContextPrivAdapter() override;

  HRESULT ActivateVisuBackground() override;
  QorBaseUnknown_var GetVisuBackground(int iForce) override;
  HRESULT DeactivateVisuBackground() override;
  HRESULT HideVisuBackground() override;
  HRESULT ShowVisuBackground() override;
  HRESULT GetViewPositionReferenceId(QorIAdpPLMIdentificator_var& oId) override;
  HRESULT GetView3DMatrix(QorMathTransformation& oMatrix) override;
  QorVynMakeup GetViewInstanceMakeup() override;
  HRESULT ConnectListeners() override;
  HRESULT DisconnectListeners() override;
  QorBaseUnknown_var GetContextObject() override;

 private:
  // What a print reads of every view instance (the kept position and the capture flag) comes first,
  // next to the object's header: the query that finds this extension and the print's reads then
  // share a cache line more often.
  QorIVynView3DPositionPrivate_var m_position;  // of m_coreViewFeature, once asked
  signed char m_capture = -1;                   // -1 not asked yet, else 0 or 1
  QorBaseUnknown_var m_visuBackground;

 protected:
  /// The core view feature of the view, kept for the later asks; null after a check when the view
  /// gives none.
  QorBaseUnknown_var KeepCoreViewFeatureOf(QorBaseUnknown* iView);

  QorBaseUnknown_var m_coreViewFeature;

 private:
  bool CreateBackground();
  /// Whether the object is a capture or a capture instance; asked once, an object's kind does not
  /// change.
  bool IsCapture();
  /// The 3D position of the core view feature: the one kept with the feature once found.
  QorIVynView3DPositionPrivate_var PositionOf(const QorBaseUnknown_var& iFeature);
  /// Connects the background to (or disconnects it from) what its drawing follows, in one order:
  /// the object's planes, the core view feature's position, the instance's positioning, the
  /// clippings and the visual filter. E_UNEXPECTED after a check at the first link that is missing.
  HRESULT WalkListeners(bool iConnect);
  /// The clipping and 3D clipping observers: on the object, off its context object.
  HRESULT WalkClippingObservers(bool iConnect);
  /// The visual filter's listener and its filter access's.
  HRESULT WalkFilterListeners(bool iConnect);
};

class ExportedByVynModeler QorEVynViewInstanceAssocPlane3DBackgroundContextPriv
    : public QorVynViewAssocPlane3DBackgroundContextPrivAdapter {
  QOR_DECLARE_CLASS(QorEVynViewInstanceAssocPlane3DBackgroundContextPriv)
 public:
  QorBaseUnknown_var GetViewInstance() override;
  QorBaseUnknown_var GetCoreViewFeature() override;
  /// Turn (degrees on the sheet, converted once), scale and origin of the instance.
  HRESULT GetBackground3DTransformation(QorMathTransformation& oTransformation) override;
};

class ExportedByVynModeler QorEVynViewReferenceAssocPlane3DBackgroundContextPriv
    : public QorVynViewAssocPlane3DBackgroundContextPrivAdapter {
  QOR_DECLARE_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContextPriv)
 public:
  QorBaseUnknown_var GetViewInstance() override;
  QorBaseUnknown_var GetCoreViewFeature() override;
  /// The third axis scaled by the scale of the view's one instance.
  HRESULT GetBackground3DTransformation(QorMathTransformation& oTransformation) override;
};
