// The ten core factories: each builds one kind of the modeler's objects, with its stream,
// feature container and core view feature, in the current PLM session.
//
// A factory is a plain object (not counted): made with `new`, deleted by its owner; its allocation
// fails while QorZebTestSwitches::CoreFactoryAllocation is set. Setters keep their values unchanged
// for every later build and return S_OK, or E_FAIL while their switch in QorCoreTestSwitches is set
// (nothing kept). Builds record nothing.
//
// What a build makes (late types; labels "<short name>.<rank>", see QorPLMSession):
//   layout              "PCCMemVYNLayout" + stream "PCCMemVYNStream" (+ "PCCMemVYNStreamInstance")
//   sheet               "PCCMemVYNSheet" + stream "PCCMemVYNBackgroundViewRep" (+ "...Instance")
//   view                by the creation type's name: "MBDView" -> "PCCMemMBDView", "VYNCapture" ->
//                       "PCCMemVYNCapture", "LocationPlanView" -> "PCCMemLocationPlanView", a diagram
//                       name ("SequenceDiagram", "UseCaseDiagram", "StateMachineDiagram",
//                       "ContextDiagram", "AllocationDiagram", "ActivityDiagram") -> "PCCMem<name>",
//                       anything else (or no type) -> "PCCMemVYNView"; each with a stream
//                       "PCCMemVYNViewStream" (+ "PCCMemVYNViewStreamInstance")
//   annotation set      "PCCMemVYNAnnotationSet" + stream "PCCMemVYNStream"
//   supplemental geom.  "PCCMemVYNSupplementalGeometry" + 3D shape "PCCMemVYN3DShape" and its
//                       instance "PCCMemVYN3DShapeInstance" (core type 3)
//   result view         "PCCMemRYXResultView" + stream "PCCMemVYNViewStream"
//   symbol library      the shape representation "PCCMemVYNShapeRep" itself (a representation
//                       reference: no reference, no representation instance), with its own feature
//                       container ("QorVynFeatCont") and no core view feature
// Every other reference gets a feature container ("QorVynFeatCont", kept by its stream) holding its
// core view feature ("QorVynCoreCaptureFeature" for captures, "QorVynCoreMBDViewFeature" for MBD
// views, "QorVynCoreViewFeature" otherwise), which is also its authored view.
//
// Instance factories place the new instance under the parent's component (a sheet-instance parent
// places it under its sheet, a capture-instance parent under its capture) and append it to the
// parent's core container. The instance's late type follows the reference's: "PCCMemVYNView" ->
// "PCCMemVYNViewInstance", "PCCMemVYNCapture" -> "PCCMemVYNCaptureInstance", "PCCMemMBDView" ->
// "PCCMemMBDViewInstance", "PCCMem<X>" -> "PCCMem<X>Instance" (diagrams, location plans, result
// views, background view representations), "PCCMemVYNSheet" -> "PCCMemVYNSheetInstance",
// "PCCMemVYNSupplementalGeometry" -> "PCCMemVYNSupplementalGeometryInstance". A build without
// reference or parent answers null.
#pragma once

#include "QorHvlScale.h"
#include "QorIVynCoreView.h"
#include "QorUnicodeString.h"
#include "QorZebPLMFactoryAdapter.h"

/// The drafting standard set on a factory, kept for its builds (given on every built component).
class QOR_OM_EXPORT QorVynCoreStandardParameters {
 public:
  /// The standard object (a QorIDrwStandard of the drafting library, which sits above the core).
  HRESULT SetParamStandard(QorBaseUnknown* iStandard);
  HRESULT SetParamStandardRuntime(const QorUnicodeString& iName, int iVersion);
  const QorBaseUnknown_var& GetStandard() const { return m_standard; }
  const QorUnicodeString& GetStandardName() const { return m_standardName; }
  int GetStandardVersion() const { return m_standardVersion; }
  bool HasStandardRuntime() const { return m_hasRuntime; }

 protected:
  /// Gives the kept standard to a new component.
  void ApplyStandard(QorBaseUnknown* iComponent) const;

 private:
  QorBaseUnknown_var m_standard;
  QorUnicodeString m_standardName;
  int m_standardVersion = 0;
  bool m_hasRuntime = false;
};

class QOR_OM_EXPORT QorVynCoreLayoutFactory : public QorZebCoreFactory {
 public:
  QorVynCoreLayoutFactory();
  ~QorVynCoreLayoutFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};

class QOR_OM_EXPORT QorVynCoreSheetFactory : public QorZebCoreFactory, public QorVynCoreStandardParameters {
 public:
  QorVynCoreSheetFactory();
  ~QorVynCoreSheetFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};

class QOR_OM_EXPORT QorVynCoreViewFactory : public QorZebCoreFactory, public QorVynCoreStandardParameters {
 public:
  QorVynCoreViewFactory();
  ~QorVynCoreViewFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
  virtual HRESULT SetParamStandardRuntime(const QorUnicodeString& iName, int iVersion);
  /// The frame status of the views to build (their frame value).
  HRESULT SetParamViewFrame(QorIVynCoreView::ViewFrameStatus iStatus);
  QorIVynCoreView::ViewFrameStatus GetViewFrame() const { return m_viewFrame; }
  /// The late type a creation type name gives.
  static const char* LateTypeOf(const QorUnicodeString& iCreationTypeName);

 private:
  QorIVynCoreView::ViewFrameStatus m_viewFrame = QorIVynCoreView::ViewFrameShown;
};

/// Builds annotation sets. A set built with a drafting standard has that standard's representation
/// as its single representation; one built without has its plain stream instead.
class QOR_OM_EXPORT QorVynCoreAnnotationSetFactory : public QorZebCoreFactory, public QorVynCoreStandardParameters {
 public:
  QorVynCoreAnnotationSetFactory();
  ~QorVynCoreAnnotationSetFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;

  /// Instantiates, under a new annotation set, the standard representation of the standard given
  /// (a standard object or a standard representation); answers the instance, or null. Installed by
  /// the drafting library, which owns standard representations.
  using StandardRepresentationMaker = QorBaseUnknown_var (*)(QorBaseUnknown* iStandard, QorBaseUnknown* iAnnotationSet);
  static void SetStandardRepresentationMaker(StandardRepresentationMaker iMaker);
};

class QOR_OM_EXPORT QorVynCoreSupplementalGeometryFactory : public QorZebCoreFactory {
 public:
  QorVynCoreSupplementalGeometryFactory();
  ~QorVynCoreSupplementalGeometryFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
  /// The scale kind of the geometry to build (kept as given; the built geometry carries its text).
  HRESULT SetScale(const QorHvlScale& iScale);
  bool HasScale() const { return m_hasScale; }
  const QorHvlScale& GetScale() const { return m_scale; }

 private:
  bool m_hasScale = false;
  QorHvlScale m_scale;
};

class QOR_OM_EXPORT QorVynCoreSymbolLibraryFactory : public QorZebCoreFactory, public QorVynCoreStandardParameters {
 public:
  QorVynCoreSymbolLibraryFactory();
  ~QorVynCoreSymbolLibraryFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};

class QOR_OM_EXPORT QorVynCoreRYXResultViewFactory : public QorZebCoreFactory {
 public:
  QorVynCoreRYXResultViewFactory();
  ~QorVynCoreRYXResultViewFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};

/// Parent: the layout (any interface pointer of it).
class QOR_OM_EXPORT QorVynCoreSheetInstFactory : public QorZebCoreInstanceFactory {
 public:
  QorVynCoreSheetInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynCoreSheetInstFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};

/// Parent: a sheet, sheet instance, annotation set, capture or capture instance (any interface
/// pointer). The new instance's core view instance takes the scale, angle (radians, unchanged) and
/// position set before (1, 0, (0, 0) by default).
class QOR_OM_EXPORT QorVynCoreViewInstFactory : public QorZebCoreInstanceFactory {
 public:
  QorVynCoreViewInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynCoreViewInstFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
  HRESULT SetParamScale(double iScale);
  HRESULT SetParamAngle(double iAngle);
  HRESULT SetParamPosition(double iX, double iY);
  double GetParamScale() const { return m_scale; }
  double GetParamAngle() const { return m_angle; }
  double GetParamX() const { return m_x; }
  double GetParamY() const { return m_y; }
  /// The instance late type of a reference late type (empty when the reference is no view kind).
  static std::string InstanceLateTypeOf(const std::string& iReferenceLateType);

 private:
  double m_scale = 1.0;
  double m_angle = 0.0;
  double m_x = 0.0;
  double m_y = 0.0;
};

/// Parent: an annotation set, MBD view or capture (any interface pointer, or an instance of them).
class QOR_OM_EXPORT QorVynCoreSupplementalGeometryInstanceFactory : public QorZebCoreInstanceFactory {
 public:
  QorVynCoreSupplementalGeometryInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynCoreSupplementalGeometryInstanceFactory() override;
  QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) override;
};
