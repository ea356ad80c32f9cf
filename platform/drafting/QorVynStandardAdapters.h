// Adapters of the standard modeler that the modeler's extensions derive from.
#pragma once

#include "QorIRyxElementWithStandard.h"
#include "QorIVynStandardManager.h"
#include "QorIZebStandardRepAccess.h"

/// Answers QorIRyxElementWithStandard with what the deriving class's hook computes.
class QOR_OM_EXPORT QorVynRyxElementWithStandardAdapter : public QorIRyxElementWithStandard {
  QOR_DECLARE_CLASS(QorVynRyxElementWithStandardAdapter)
 public:
  QorVynRyxElementWithStandardAdapter();
  ~QorVynRyxElementWithStandardAdapter() override;
  /// E_INVALIDARG for a null output or one that already holds a standard (left as it is); E_FAIL
  /// when the hook gives no standard; else S_OK with the standard and a reference for the caller.
  HRESULT GetStandard(QorIRyxStandard** oStandard) override;
  /// The hook: the standard of the object.
  virtual QorIRyxStandard_var ComputeStandard() = 0;

 protected:
  /// The standard of the object's own standard representation; null when it has none.
  QorIRyxStandard_var GetStandardRepHelper();
  /// The standard of that name and number from the standard services (-1: the current version);
  /// null when there is none.
  QorIRyxStandard_var GetStandardRuntimeHelper(const QorUnicodeString& iName, int iNumber);
};

/// Makes a standard representation the object's own (see QorDrwStandardLinks).
class QOR_OM_EXPORT QorVynStandardManagerAdapter : public QorIVynStandardManager {
  QOR_DECLARE_CLASS(QorVynStandardManagerAdapter)
 public:
  QorVynStandardManagerAdapter();
  ~QorVynStandardManagerAdapter() override;
  /// E_INVALIDARG for null or an object that is no standard representation; S_FALSE when it is the
  /// object's already; else S_OK. The flag is not used.
  HRESULT SetVynStandardRep(QorBaseUnknown* iStandardRep, bool iFlag) override;
};

/// Gives the object's own standard representation.
class QOR_OM_EXPORT QorVynStandardRepAccessAdapter : public QorIZebStandardRepAccess {
  QOR_DECLARE_CLASS(QorVynStandardRepAccessAdapter)
 public:
  QorVynStandardRepAccessAdapter();
  ~QorVynStandardRepAccessAdapter() override;
  /// S_OK with the representation; S_FALSE and null when the object has none.
  HRESULT GetStandardRep(QorBaseUnknown_var& oStandardRep) override;
};
