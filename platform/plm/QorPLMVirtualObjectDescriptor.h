// The client core's virtual-object descriptor: it designates a PLM object by the path of objects
// that leads to it, root first (PLM components, then optionally an object inside the last one).
#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorFailureSwitch.h"
#include "QorListVal.h"

#include <vector>

/// A descriptor is a component of its own (made by `Create`, held by its handles). It holds the
/// designated objects weakly: it never keeps them loaded, and answers null for one that is gone.
///
/// The path: the root component, the intermediate components, the leaf component (the last PLM
/// component of the path), then the target (the object inside the leaf that is designated; the leaf
/// itself when nothing follows it). The designated PLM object is the leaf.
class QOR_OM_EXPORT QorPLMVirtualObjectDescriptor : public PLMIOmbVirtualObjectDescriptor {
  QOR_DECLARE_CLASS(QorPLMVirtualObjectDescriptor)
 public:
  QorPLMVirtualObjectDescriptor();
  ~QorPLMVirtualObjectDescriptor() override;

  /// A new descriptor of the objects (root first; null entries are skipped). An empty list gives an
  /// empty descriptor, which designates nothing until `SetDesignatedObjects`.
  static PLMIOmbVirtualObjectDescriptor_var Create(const QorListValQorBaseUnknown_var& iDesignated);
  /// A new descriptor of weakly held objects, gone ones included (a link that outlived its target
  /// still designates it).
  static PLMIOmbVirtualObjectDescriptor_var Create(const std::vector<QorBaseUnknown_WR>& iDesignated);
  /// The descriptor object of any interface pointer of a descriptor; null for anything else.
  static QorPLMVirtualObjectDescriptor* Of(QorBaseUnknown* iObject);

  /// Makes CheckValidity fail (E_FAIL) while set.
  static QorFailureSwitch CheckValiditySwitch;
  /// Makes GetPLMObject fail (E_FAIL, null) while set.
  static QorFailureSwitch GetPLMObjectSwitch;

  // ---- PLMIOmbVirtualObjectDescriptor, in its order
  /// Replaces the designated objects (null entries are skipped). E_INVALIDARG for an empty list.
  HRESULT SetDesignatedObjects(const QorListValQorBaseUnknown_var& iObjects) override;
  /// Completes the descriptor once its objects are set: S_OK when it designates a PLM component,
  /// E_FAIL otherwise.
  HRESULT CompleteDescriptor() override;
  /// The first designated object; E_FAIL and null when it is gone or there is none.
  HRESULT GetRootComponent(QorBaseUnknown_var& oRoot) override;
  /// The PLM components between the root and the leaf, in order (emptied first).
  HRESULT ListIntermediateComponents(QorListValQorBaseUnknown_var& oComponents) override;
  /// The last PLM component of the path; E_FAIL and null when it is gone or there is none.
  HRESULT GetLeafComponent(QorBaseUnknown_var& oLeaf) override;
  /// The target asked for an interface (its answer, with a reference); E_NOINTERFACE when it does
  /// not answer, E_FAIL when it is gone.
  HRESULT GetTargetObject(const IID& iIID, QorBaseUnknown_var& oTarget) override;
  /// The designated PLM object (the leaf): S_OK; S_FALSE and null when the path holds no PLM
  /// component; E_FAIL and null when a designated object is gone or there is none.
  HRESULT GetPLMObject(QorBaseUnknown_var& oObject) override;
  /// The representation instance of the path nearest the leaf; S_FALSE and null when there is none.
  HRESULT GetRepInstance(QorBaseUnknown_var& oRepInstance) override;
  /// The last designated object when it is loaded; null otherwise.
  QorBaseUnknown_var GetDescribedObject() override;
  /// The descriptor's own check: S_OK when it designates something and every designated object is
  /// loaded; E_FAIL otherwise.
  HRESULT CheckValidity() override;

  /// The designated objects, root first; a null entry where one is gone.
  QorListValQorBaseUnknown_var GetDesignatedObjects() const;
  /// Number of designated objects (gone ones included).
  int CountDesignated() const { return static_cast<int>(m_designated.size()); }

 private:
  /// 0-based position of the leaf among the designated objects, or -1.
  int LeafPosition() const;
  std::vector<QorBaseUnknown_WR> m_designated;
};
