// The base of every extension of the view sets and capture groups (on the five view-set feature
// types, on captures, capture instances and sheets) and of the view-set feature factory of captures.
//
// View sets and capture groups are features of the catalog "VynModelerCore.feat" hung under the root
// feature of a capture or a sheet:
//   capture root feature (its core view feature)  "MainViewSet" -> "VynMainViewSet" (primary view set)
//                                                   "ApplicativeStarter" -> "VynLinkedViewSet" (or a
//                                                   starter of another kind)
//   sheet root feature (the core view feature of    "GroupViewSetManager" -> "VynGroupManagerViewSet"
//   its background view)
//   manager "GroupsViewSet" -> "VynGroupViewSet"; group "NodesViewSet" -> "VynNodeViewSet"
// The holders aggregate what they hold: the father of a view set is its capture's core view feature,
// of a group its manager, of a node its group.
//
// The services are protected members for the derived extensions. Unless a line says otherwise, a
// service that meets a null object, a missing interface or a failed platform call logs a check line
// ("ON POINTER " with "NULL handler", or "BOOL IS FALSE" with an empty text after a failed call) and
// answers E_UNEXPECTED or a null result; the caller goes on. Nothing undoes a partial effect.
#pragma once

#include "frame/QorVynExport.h"
#include "frame/QorVynResultCodes.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorIContainer.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorISpecAttrAccess.h"
#include "QorISpecAttrKey.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynSheet.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"
#include "interfaces/QorIVynGroupCapture.h"

#include <optional>

class ExportedByVynModeler QorVynViewSetFeatAdapter : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynViewSetFeatAdapter)
 public:
  QorVynViewSetFeatAdapter();
  ~QorVynViewSetFeatAdapter() override;
  QorVynViewSetFeatAdapter(const QorVynViewSetFeatAdapter&) = delete;
  QorVynViewSetFeatAdapter& operator=(const QorVynViewSetFeatAdapter&) = delete;

  /// The group capture of the extended object. The adapter answers E_NOTIMPL (output unchanged); the
  /// extensions of capture instances and of nodes answer it.
  virtual HRESULT GetGroupCapture(QorIVynGroupCapture_var& oGroup);

  // ---- the view-set result codes (frame/QorVynResultCodes.h), at hand for the view sets ---------
  /// The capture's "ApplicativeStarter" holds a starter that is no linked view set.
  static constexpr HRESULT kStarterOfAnotherKind = QorVynResult::kStarterOfAnotherKind;
  /// A father capture instance is given while the group has no root, or it has no node in the group.
  static constexpr HRESULT kFatherNotInGroup = QorVynResult::kFatherNotInGroup;
  /// No father is given while the group has a root already.
  static constexpr HRESULT kGroupHasRoot = QorVynResult::kGroupHasRoot;
  /// The capture instance is in a group capture already.
  static constexpr HRESULT kAlreadyGrouped = QorVynResult::kAlreadyGrouped;
  /// The capture has neither a primary nor a linked view set.
  static constexpr HRESULT kNoViewSet = QorVynResult::kNoViewSet;
  /// The capture has a view set already.
  static constexpr HRESULT kViewSetExists = QorVynResult::kViewSetExists;
  /// The linked view set's "VYNViewSetLink" is valued already.
  static constexpr HRESULT kAlreadyLinked = QorVynResult::kAlreadyLinked;
  /// The view type is no projection type (primary view set) or not groupable (root of a group).
  static constexpr HRESULT kViewTypeNotAllowed = QorVynResult::kViewTypeNotAllowed;
  /// The other capture has no primary view set, or the link leads to none.
  static constexpr HRESULT kNoPrimaryViewSetToFollow = QorVynResult::kNoPrimaryViewSetToFollow;
  /// The capture's view set is a primary one: there is no link to remove.
  static constexpr HRESULT kPrimaryViewSet = QorVynResult::kPrimaryViewSet;

  // ---- checks ------------------------------------------------------------------------------------
  /// True for the six principal projections (1 to 6).
  static bool IsProjectionViewType(int iViewType);
  /// True for 1 to 9 and 11: the projections, auxiliary, isometric, section and detail views.
  static bool IsGroupableViewType(int iViewType);

 protected:
  // ---- instantiation of the feature types ---------------------------------------------------------
  // Each makes a new feature of its startup in the feature container of the object (GetFeatureContainer)
  // and stores it nowhere: attaching it is the caller's next step. S_OK with the feature; E_UNEXPECTED
  // (logged, output unchanged) when there is no container or the startup gives no feature.
  HRESULT InstantiateMainViewSet(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);
  HRESULT InstantiateLinkedViewSet(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);
  HRESULT InstantiateGroupManagerViewSet(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);
  HRESULT InstantiateGroupViewSet(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);
  HRESULT InstantiateNodeViewSet(const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);

  // ---- attribute access ---------------------------------------------------------------------------
  /// The key of the named attribute: S_OK with it; S_FALSE and a null key when the feature has no such
  /// attribute; E_UNEXPECTED and a null key for a null access (logged).
  HRESULT GetAttributeKey(QorISpecAttrKey_var& oKey, const QorISpecAttrAccess_var& iAccess,
                          const QorUnicodeString& iName);
  /// The single value (index 0): S_OK; E_UNEXPECTED for a null access or key ("NULL handler"); E_FAIL
  /// when the feature has no such attribute ("This feature doesnt have the requested attribute", empty
  /// kind). The output is unchanged on failure.
  HRESULT GetDoubleAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey, double& oValue);
  HRESULT GetIntegerAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey, int& oValue);
  /// Writes the single value (index 0); the same checks and results; the setter's own result is not
  /// looked at.
  HRESULT SetDoubleAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey, double iValue);
  HRESULT SetIntegerAttribute(QorISpecAttrAccess_var iAccess, QorISpecAttrKey_var iKey, int iValue);

  // ---- navigation ---------------------------------------------------------------------------------
  /// The container of the object taken as a feature, else of its root feature. S_OK; E_UNEXPECTED and
  /// a null container after a check.
  HRESULT GetFeatureContainer(QorIContainer_var& oContainer, const QorBaseUnknown_var& iObject);
  /// The feature that holds the view-set links of the object: for a sheet the core view feature of its
  /// background view's aggregating reference; for a capture or view its core view feature; for a
  /// feature the father of this extension's own feature (the argument only chooses that branch).
  /// S_OK; S_FALSE and null for a feature without a father; E_UNEXPECTED and null after a check.
  HRESULT GetRootFeature(QorBaseUnknown_var& oRoot, const QorBaseUnknown_var& iObject);
  /// The father of the feature this extension extends, cached weakly at the first answer and never
  /// refreshed while it lives; null for a feature without a father (no log) or when the extension is
  /// no feature (logged).
  QorBaseUnknown_var GetFatherFeature();
  /// The PLM representation reference that holds the object (for a null object: the father feature).
  HRESULT GetRepReference(QorIPLMNavRepReference_var& oReference, const QorBaseUnknown_var& iObject);
  /// The one representation instance of the object taken as a representation reference, else of
  /// GetRepReference; none or several: E_UNEXPECTED (logged) and null.
  HRESULT GetRepInstance(QorIPLMNavRepInstance_var& oInstance, const QorBaseUnknown_var& iObject);
  /// The capture whose representation holds the object (for a null object: this extension's feature):
  /// the aggregating reference of the object as a representation instance, else of GetRepInstance.
  HRESULT GetCapture(QorIVynCapture_var& oCapture, const QorBaseUnknown_var& iObject);
  /// The sheet the object belongs to: a sheet itself; a capture instance's father sheet; the father of
  /// a capture's single instance; for a feature, the sheet of its representation's capture (or the
  /// sheet whose representation holds it). S_OK with it; S_FALSE and null when there is none (no log);
  /// E_UNEXPECTED and null after a check. Uses no state of the extension.
  HRESULT GetSheet(QorIVynSheet_var& oSheet, const QorBaseUnknown_var& iObject);
  /// The view type of the capture of this extension's feature; 1 (logged) when there is no capture.
  int GetCaptureViewType();
  /// A new, empty virtual-object descriptor of the platform's descriptor factory (for writing an
  /// external link); null after a check.
  PLMIOmbVirtualObjectDescriptor_var CreateVirtualObjectDescriptor();

  // ---- links held by the root feature ---------------------------------------------------------------
  /// The feature in "MainViewSet" / "ApplicativeStarter" of the object's root feature: S_OK with it;
  /// S_FALSE and null when the link is not valued or cannot be read (no log); E_UNEXPECTED for a null
  /// object (logged).
  HRESULT GetMainViewSet(QorISpecObject_var& oViewSet, const QorBaseUnknown_var& iObject);
  HRESULT GetApplicativeStarter(QorISpecObject_var& oStarter, const QorBaseUnknown_var& iObject);
  /// The group-capture manager of the object: for a sheet the feature in its root feature's
  /// "GroupViewSetManager"; for a group capture its father; for a manager itself; null for any other
  /// feature. Results as the link getters.
  HRESULT GetGroupViewSetManager(QorISpecObject_var& oManager, const QorBaseUnknown_var& iObject);
  /// Writes the link (replacing its value): S_OK; E_UNEXPECTED after a check ("BOOL IS FALSE" when the
  /// write fails; the holder is left as it was).
  HRESULT SetMainViewSet(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iViewSet);
  HRESULT SetApplicativeStarter(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iStarter);
  /// As the writers; E_FAIL at once (no log, nothing written) when the object is itself a feature.
  HRESULT SetGroupViewSetManager(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iManager);
  /// Clears the link: S_OK; S_FALSE when it was not valued; E_UNEXPECTED after a check.
  HRESULT UnsetMainViewSet(const QorBaseUnknown_var& iObject);
  HRESULT UnsetApplicativeStarter(const QorBaseUnknown_var& iObject);

  // ---- lists ----------------------------------------------------------------------------------------
  /// The groups in "GroupsViewSet" of the object's manager, in order; no value when the manager, its
  /// access or the attribute is missing.
  std::optional<QorListValQorBaseUnknown_var> GetGroupsViewSetList(const QorBaseUnknown_var& iObject);
  /// Appends the group to "GroupsViewSet" of the object's manager (results as the writers).
  HRESULT AddGroupViewSet(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iGroup);
  /// The nodes in "NodesViewSet" of the group, in order; no value when missing.
  std::optional<QorListValQorBaseUnknown_var> GetNodesViewSetList(const QorBaseUnknown_var& iGroup);
  /// Appends the node to "NodesViewSet" of the group (results as the writers).
  HRESULT AddNodeViewSet(const QorBaseUnknown_var& iGroup, const QorBaseUnknown_var& iNode);
  /// Removes the node at a position (from 1): S_OK; S_FALSE when the group has no "NodesViewSet" or it
  /// is not valued; E_UNEXPECTED after a check.
  HRESULT RemoveNodeViewSetAt(const QorBaseUnknown_var& iGroup, int iPosition);
  /// A copy of the nodes of this extension's group capture (GetGroupCapture), in order; no value when
  /// there is no group (logged) or it has no node list.
  std::optional<QorListValQorBaseUnknown_var> CopyGroupNodeList();
  /// Empties the list, then gives the nodes of the group whose father is the node (the node itself, or
  /// a capture instance's node), or with iRecursive all its descendants, breadth first in
  /// "NodesViewSet" order. S_OK (an empty list when there is no group); E_FAIL when the node gives no
  /// node; E_UNEXPECTED after a check. A node is listed at most once, so a father chain that goes round
  /// ends.
  HRESULT ListChildNodes(int iRecursive, QorBaseUnknown_var iNode, QorListValQorBaseUnknown_var& oList);

 private:
  /// Reads a feature link of the object's root feature.
  HRESULT ReadRootLink(QorISpecObject_var& oValue, const QorBaseUnknown_var& iObject, const QorUnicodeString& iLink);
  /// Writes a feature value into an attribute of a holder (checks 2 to 6 of the writers).
  HRESULT WriteLink(const QorBaseUnknown_var& iHolder, const QorBaseUnknown_var& iValue, const QorUnicodeString& iLink);
  HRESULT UnsetRootLink(const QorBaseUnknown_var& iObject, const QorUnicodeString& iLink);
  std::optional<QorListValQorBaseUnknown_var> ReadList(const QorBaseUnknown_var& iHolder,
                                                       const QorUnicodeString& iLink);
  HRESULT Instantiate(const char* iStartup, const QorBaseUnknown_var& iObject, QorBaseUnknown_var& oFeature);

  QorBaseUnknown_WR m_fatherFeature;  // the cached father of the extended feature
};
