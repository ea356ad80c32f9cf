// The platform's adapter of Tolvar owners: it does the Tolvar's work (positions 1-5) over what the
// owner tells (positions 6-13, which an owner overrides).
#pragma once

#include "QorFailureSwitch.h"
#include "QorISpecAttrKey.h"
#include "QorIZebTolvarOwnerPriv.h"

#include <cstdint>
#include <string>

/// The Tolvar is a feature of late type "QorZebTolvar" aggregated by the owner feature
/// (`GetTolvarOwnerFeature`) in its attribute named `GetTolvarName()` (declared on that feature when
/// it is first needed). The display state is kept in the extension.
class QOR_OM_EXPORT QorZebTolvarOwnerPrivAdapter : public QorIZebTolvarOwnerPriv {
 public:
  QorZebTolvarOwnerPrivAdapter();
  ~QorZebTolvarOwnerPrivAdapter() override;

  /// E_FAIL without an owner feature.
  HRESULT GetTolvar(QorBaseUnknown_var& oTolvar) override;
  HRESULT CreateAndStoreTolvar(QorBaseUnknown_var& oTolvar) override;
  /// E_FAIL without a Tolvar.
  HRESULT InitDisplayTolvar() override;
  /// E_FAIL before InitDisplayTolvar.
  HRESULT DisplayTolvar() override;
  HRESULT HideTolvar() override;

  /// Defaults of the owner's side: the adapter's own descriptor check; the extended component for
  /// positions 7-10; no owner feature; the names "TolvarExternal" and "Tolvar".
  bool IsOwnerVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) override;
  QorBaseUnknown_var GetTolvarOwnerComponent() override;
  QorBaseUnknown_var GetTolvarDisplayComponent() override;
  QorBaseUnknown_var GetTolvarContextComponent() override;
  QorBaseUnknown_var GetTolvarLinkComponent() override;
  QorBaseUnknown_var GetTolvarOwnerFeature() override;
  const char* GetExternalTolvarName() override;
  const char* GetTolvarName() override;

  bool IsTolvarDisplayInitialised() const { return m_initialised; }
  bool IsTolvarShown() const { return m_shown; }

  /// Fails the adapter's own descriptor check (IsWoSVODValid answers false).
  static QorFailureSwitch IsWoSVODValidSwitch;

 protected:
  /// The adapter's own check of a descriptor: false for a null one.
  bool IsWoSVODValid(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor);

 private:
  /// The Tolvar of the owner feature, made when asked and missing.
  virtual HRESULT _GetTolvar(QorBaseUnknown_var& oTolvar, bool iCreate);

  // What every lookup reads comes first, right after the object's header, and the whole stays small:
  // an owner's own fields then follow on the same one or two cache lines (a reprint asks every view
  // instance for its Tolvar).
  //
  // The key of the Tolvar's attribute on the owner feature it was asked of: a feature gives one key
  // per attribute for its life, and a declared attribute stays.
  QorISpecAttrKey_var m_key;
  // The attributes' generation (QorFeatAttributes::ValuesGeneration) at which the owner feature of
  // m_keyOwner was last found without a Tolvar; 0 when unknown. Any attribute change drops it.
  std::uint64_t m_emptyAt = 0;
  QorBaseUnknown_WR m_keyOwner;
  const std::string* m_keyName;  // the attribute's name, interned (QorOMInterned); never null
  bool m_initialised = false;
  bool m_shown = false;
};
