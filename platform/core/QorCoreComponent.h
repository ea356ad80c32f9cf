// The core's components (sheets, views, instances, layouts, annotation sets, streams, connections)
// and its features (core view features, capture details), with what the core stores for them.
#pragma once

#include "QorFeatObject.h"
#include "QorListVal.h"
#include "QorOMInterned.h"
#include "QorPLMComponent.h"
#include "QorPLMStableEntries.h"
#include "QorUnicodeString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// What the core sheet stores.
struct QorCoreSheetData {
  // What a print reads of every sheet (orientation, format size) comes first, on one line.
  int orientation = 0;
  int fixedOrientation = -1;  // 0 or 1 fix the orientation; anything else leaves it free
  double width = 0.0;
  double height = 0.0;
  int frameValue = 0;
  QorUnicodeString formatName;
  bool customFormat = false;
  bool printAreaDefined = false;
  double printArea[4] = {0.0, 0.0, 0.0, 0.0};
  bool printAreaActive = false;
  double realProperty = 0.0;
  QorUnicodeString textProperty;
};

/// What the core view stores.
struct QorCoreViewData {
  int frameValue = 0;
  double scale = 1.0;
  std::vector<QorBaseUnknown_WR> observers;
  double matrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};  // images of X, Y, Z, then translation
  int version = 0;
};

/// What the core view instance stores (angle in radians).
struct QorCoreViewInstanceData {
  double x = 0.0;
  double y = 0.0;
  double scale = 1.0;
  double angle = 0.0;
  std::vector<QorBaseUnknown_WR> observers;
  bool cutMode = false;
  bool selectionMode = false;
  bool hideShowMode = false;
};

/// Implementation object of the core's PLM components.
class QOR_OM_EXPORT QorCoreComponent : public QorPLMComponent {
  QOR_DECLARE_CLASS(QorCoreComponent)
 public:
  QorCoreComponent();
  ~QorCoreComponent() override;

  /// The core component of any interface pointer of a component; null when it is none (no reference).
  static QorCoreComponent* Of(QorBaseUnknown* iObject);

  /// What the component stores as a sheet, a view or a view instance; made on first use, as a
  /// component plays one of these roles at most.
  QorCoreSheetData& Sheet() { return Lazy(m_sheet); }
  QorCoreViewData& View() { return Lazy(m_view); }
  QorCoreViewInstanceData& Placement() { return Lazy(m_placement); }
  /// The view's scale status (0 until set).
  int GetViewScaleStatus() const { return m_viewScaleStatus; }
  void SetViewScaleStatus(int iStatus) { m_viewScaleStatus = iStatus; }

  /// The stream representation of a reference (kept weakly: the session holds it); null when none.
  QorBaseUnknown_var GetStream() const { return m_stream.Get(); }
  void SetStream(QorBaseUnknown* iStream) { m_stream = iStream; }
  /// The feature container this component keeps (a stream keeps its reference's); counted.
  QorBaseUnknown_var GetOwnContainer() const { return m_container; }
  void SetOwnContainer(QorBaseUnknown* iContainer) { m_container = iContainer; }
  /// The feature container of the object: its own, else its stream's; null when none.
  QorBaseUnknown_var GetFeatContainer() const;
  /// The container description this component's container answers to (VIEW_FEATCONT by default).
  const VynFeatContInfo& GetContainerInfo() const;
  /// The same, to change it.
  VynFeatContInfo& ContainerInfo();

  /// The core container list (sheet instances of a layout, view instances of a sheet, annotation
  /// set or capture): insertion order, duplicates and null entries allowed.
  void AppendContainerEntry(QorBaseUnknown* iEntryOrNull);
  int RemoveContainerEntries(QorBaseUnknown* iEntry);
  QorListValQorBaseUnknown_var ContainerEntries() const;

  /// The drafting standard given by the factory (object, or runtime name and version).
  QorBaseUnknown_var GetStandard() const { return m_standard; }
  void SetStandard(QorBaseUnknown* iStandard) { m_standard = iStandard; }
  const QorUnicodeString& GetStandardName() const { return *m_standardName; }
  int GetStandardVersion() const { return m_standardVersion; }
  void SetStandardRuntime(const QorUnicodeString& iName, int iVersion) {
    m_standardName = &QorOMInterned::Unicode(iName);
    m_standardVersion = iVersion;
  }
  /// The link to the standard representation of the component (kept here for the drafting library).
  QorBaseUnknown_var GetStandardRepLink() const { return m_cold ? m_cold->standardRep.Get() : QorBaseUnknown_var(); }
  void SetStandardRepLink(QorBaseUnknown* iRepresentation) { MakeCold().standardRep = iRepresentation; }

  /// The creation type's name and the creation proxy given at build (proxy kept weakly).
  const QorUnicodeString& GetCreationTypeName() const { return *m_creationTypeName; }
  void SetCreationTypeName(const QorUnicodeString& iName) { m_creationTypeName = &QorOMInterned::Unicode(iName); }
  QorBaseUnknown_var GetCreationProxy() const { return m_creationProxy.Get(); }
  void SetCreationProxy(QorBaseUnknown* iProxy) { m_creationProxy = iProxy; }
  /// The scale kind given to a supplemental geometry, as text.
  const std::string& GetScaleKind() const;
  void SetScaleKind(const std::string& iText) { MakeCold().scaleKind = iText; }

  /// Detail side of a capture: the detail object (counted) and the parent capture (weak).
  QorBaseUnknown_var GetDetailObject() const { return m_cold ? m_cold->detail : QorBaseUnknown_var(); }
  void SetDetailObject(QorBaseUnknown* iDetail) { MakeCold().detail = iDetail; }
  QorBaseUnknown_var GetParentCapture() const { return m_cold ? m_cold->parentCapture.Get() : QorBaseUnknown_var(); }
  void SetParentCapture(QorBaseUnknown* iParent) { MakeCold().parentCapture = iParent; }

  /// Target of a connection (weak): presentation, product or presented component.
  QorBaseUnknown_var GetConnectionTarget() const { return m_cold ? m_cold->target.Get() : QorBaseUnknown_var(); }
  void SetConnectionTarget(QorBaseUnknown* iTarget) {
    if (!iTarget && !m_cold) return;
    Cold& cold = MakeCold();
    cold.target = iTarget;
    cold.targetSet = iTarget != nullptr;
  }
  bool HasConnectionTarget() const { return m_cold && m_cold->targetSet && !m_cold->target.IsNull(); }
  void ClearConnectionTarget() {
    if (!m_cold) return;
    m_cold->target.Reset();
    m_cold->targetSet = false;
  }

 private:
  struct Entry {
    QorBaseUnknown_WR object;
    bool explicitNull = false;
  };
  template <class Data>
  static Data& Lazy(std::unique_ptr<Data>& ioData) {
    if (!ioData) ioData = std::make_unique<Data>();
    return *ioData;
  }
  // What few components carry (a standard representation, a scale kind, a capture detail, a
  // connection target, a container description of their own, container entries): made on first need.
  struct Cold {
    // The container list (sheets, layouts, annotation sets, captures) comes first: a print lists a
    // container's entries and reads nothing else here.
    QorPLMStableEntries<Entry> entries;
    std::unique_ptr<VynFeatContInfo> containerInfo;  // null: VIEW_FEATCONT
    QorBaseUnknown_WR standardRep;
    std::string scaleKind;
    QorBaseUnknown_var detail;
    QorBaseUnknown_WR parentCapture;
    QorBaseUnknown_WR target;
    bool targetSet = false;
  };
  Cold& MakeCold() { return Lazy(m_cold); }
  // First, right after the PLM component's graph links: what placing an instance reads of a reference
  // built long before (its stream, standard, scale status), in one or two cache lines.
  QorBaseUnknown_var m_container;
  QorBaseUnknown_WR m_stream;
  QorBaseUnknown_var m_standard;
  const QorUnicodeString* m_standardName;  // interned; never null
  int m_standardVersion = 0;
  int m_viewScaleStatus = 0;  // kept out of the view data, which the placement otherwise never reads
  std::unique_ptr<Cold> m_cold;
  // The role data live apart: every build makes a component, and one that carried all three inline
  // would be too large for the allocator's fast size classes.
  std::unique_ptr<QorCoreViewData> m_view;
  std::unique_ptr<QorCoreSheetData> m_sheet;
  std::unique_ptr<QorCoreViewInstanceData> m_placement;
  const QorUnicodeString* m_creationTypeName;  // interned; never null
  QorBaseUnknown_WR m_creationProxy;
};

/// Implementation object of the core's features: core view features (which also serve as the
/// authored view of their object) and capture detail objects.
///
/// A capture's core view feature answers QorIVynCapture, QorIVynCapturePriv and QorIVynCaptureVisu:
/// each call is kept ("<operation>(<arguments>)" in `Calls()`), results are S_OK unless a test set
/// another for the operation (`SetResult`), the view type is stored (12 at creation, any code kept).
class QOR_OM_EXPORT QorCoreFeature : public QorFeatObject {
  QOR_DECLARE_CLASS(QorCoreFeature)
 public:
  QorCoreFeature();
  ~QorCoreFeature() override;

  static QorCoreFeature* Of(QorBaseUnknown* iObject);
  /// A new feature of a late type and role, labelled "<label>".
  static QorBaseUnknown_var Create(const char* iLateType, const char* iRole, const std::string& iLabel);

  /// The object whose feature this is (weak).
  QorBaseUnknown_var GetOwnerObject() const { return m_ownerObject.Get(); }
  void SetOwnerObject(QorBaseUnknown* iObject) { m_ownerObject = iObject; }

  // capture feature
  int viewType = 12;
  bool productDisplay = true;
  unsigned char visuActive = 1;
  int viewMode = 0;
  int repViewMode = 0;
  int planeObjectsOption = 0;
  /// QorIVynScaleStatusAccess: whether the view holds its own scale (true at creation).
  bool scaleOnView = true;
  /// QorIVynCoreAuthView: the scale parameter (null: none).
  QorBaseUnknown_var scaleParameter;
  /// QorIVynAnnotationSetFeatAccess of an MBD view's root: the annotation set a test set; when none,
  /// the annotation set that holds an instance of the MBD view.
  QorBaseUnknown_WR annotationSet;
  HRESULT annotationSetResult = S_OK;
  /// Capture detail object: the parent capture (weak) and its values.
  QorBaseUnknown_WR parentObject;
  /// The support planes that CreateDrivenSupportPlanes of a capture's feature hands out.
  QorListValQorBaseUnknown_var drivenPlanes;

  const std::vector<std::string>& Calls() const { return m_calls; }
  void AddCall(const std::string& iCall);
  /// The result an operation answers (S_OK unless set).
  HRESULT ResultOf(const std::string& iOperation) const;
  void SetResult(const std::string& iOperation, HRESULT iResult);

 private:
  QorBaseUnknown_WR m_ownerObject;
  std::vector<std::string> m_calls;
  std::unique_ptr<std::map<std::string, HRESULT>> m_results;  // set by tests only
};
