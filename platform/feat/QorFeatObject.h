// Features and feature containers of the feature modeler: implementation objects with a late type
// of their own.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOMInterned.h"
#include "QorUnicodeString.h"
#include "QorWithholdingComponent.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One implementation class for both: a container holds its features (counted) and knows its owner
/// (weakly); a feature knows its container and father (weakly), has a role given by the stand-in
/// that made it ("CoreViewFeature", "AuthView", ...) and text attributes.
///
/// Features answer `QorISpecObject`; containers answer `QorIContainer`. Both can be made to withhold
/// an interface of the stand-ins (QorWithholdingComponent).
class QOR_OM_EXPORT QorFeatObject : public QorBaseUnknown, public QorWithholdingComponent {
  QOR_DECLARE_CLASS(QorFeatObject)
 public:
  QorFeatObject();
  ~QorFeatObject() override;

  /// The feature object of any interface pointer of a component; null when it is none (no reference).
  static QorFeatObject* Of(QorBaseUnknown* iObject);

  /// A new feature of a late type; label for the recorder (default: the late type and a rank).
  static QorBaseUnknown_var CreateFeature(const char* iLateType, const char* iRole = "", const char* iLabel = nullptr);
  /// A new container of a late type ("QorVynFeatCont" for the core's containers) owned by a PLM
  /// object (kept weakly; may be null).
  static QorBaseUnknown_var CreateContainer(const char* iLateType, QorBaseUnknown* iOwner,
                                            const char* iLabel = nullptr);

  /// Gives a feature or container made by a higher stand-in (a class derived from this one) its
  /// late type, role, owner and label, and takes over the creation reference.
  static QorBaseUnknown_var Adopt(QorFeatObject* iNew, bool iContainer, const char* iLateType, const char* iRole,
                                  QorBaseUnknown* iOwner, const char* iLabel);

  bool IsContainer() const { return m_container; }
  const std::string& LateType() const { return *m_lateType; }
  const std::string& Role() const { return *m_role; }
  void SetRole(const std::string& iRole) { m_role = &QorOMInterned::Text(iRole); }

  // ---- container -------------------------------------------------------------------------------
  /// Adds a feature (counted by the container); the feature's container becomes this one.
  HRESULT AddMember(QorBaseUnknown* iFeature);
  /// Takes a feature out (the feature dies when nobody else holds it).
  HRESULT RemoveMember(QorBaseUnknown* iFeature);
  const QorListValQorBaseUnknown_var& Members() const { return m_members; }
  /// The first member of a role, or null.
  QorBaseUnknown_var FindMember(const std::string& iRole) const;
  /// Named slots of a container or feature, each holding one object (counted) or null.
  QorBaseUnknown_var GetSlot(const std::string& iName) const;
  void SetSlot(const std::string& iName, QorBaseUnknown* iObjectOrNull);
  QorBaseUnknown_var GetOwner() const { return m_owner.Get(); }
  void SetOwner(QorBaseUnknown* iOwner) { m_owner = iOwner; }

  // ---- feature ---------------------------------------------------------------------------------
  QorBaseUnknown_var GetContainer() const { return m_containerOf.Get(); }
  QorBaseUnknown_var GetFather() const { return m_father.Get(); }
  void SetFather(QorBaseUnknown* iFather) { m_father = iFather; }
  /// Aggregates a child feature (counted, in order); the child's father becomes this feature, and a
  /// child of another feature leaves that one. S_FALSE when it is a child here already; E_INVALIDARG
  /// for a container, a non-feature, this feature or one of its fathers (the list would hold itself).
  HRESULT AddChildFeature(QorBaseUnknown* iChild);
  /// Takes a child feature out (its father is cleared); S_FALSE when it is none of this feature's.
  HRESULT RemoveChildFeature(QorBaseUnknown* iChild);
  /// The child features in the order they were added (`QorISpecObjectChildren::ListChildren`).
  const QorListValQorBaseUnknown_var& ChildFeatures() const { return m_children; }
  bool GetAttribute(const std::string& iName, QorUnicodeString& oValue) const;
  void SetAttribute(const std::string& iName, const QorUnicodeString& iValue);
  /// The PLM representation of a feature held outside any container (templates): set by tests.
  QorBaseUnknown_var GetRepresentation() const { return m_representation.Get(); }
  void SetRepresentation(QorBaseUnknown* iRepresentation) { m_representation = iRepresentation; }

 private:
  bool m_container = false;
  // Late types, roles and slot names are few and shared: each is kept once (QorOMInterned).
  const std::string* m_lateType = &QorOMInterned::Empty();
  const std::string* m_role = &QorOMInterned::Empty();
  QorListValQorBaseUnknown_var m_members;
  QorListValQorBaseUnknown_var m_children;
  QorBaseUnknown_WR m_owner;
  QorBaseUnknown_WR m_containerOf;
  QorBaseUnknown_WR m_father;
  QorBaseUnknown_WR m_representation;
  std::unique_ptr<std::map<std::string, QorUnicodeString>> m_attributes;   // made on the first attribute
  std::vector<std::pair<const std::string*, QorBaseUnknown_var>> m_slots;  // a container holds a few
};
