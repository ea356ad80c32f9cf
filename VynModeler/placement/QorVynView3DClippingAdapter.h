// Base of the 3D clipping extensions of the modeler's views: the platform's clipping adapter with
// the modeler's information name and the modeler's answers to the availability questions.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZeb3DClippingAdapter.h"

/// The deriving class names the object that carries the clipping (`GetClippingOwner`, left pure).
class ExportedByVynModeler QorVynView3DClippingAdapter : public QorZeb3DClippingAdapter {
  QOR_DECLARE_CLASS(QorVynView3DClippingAdapter)
 public:
  QorVynView3DClippingAdapter();
  ~QorVynView3DClippingAdapter() override;

  /// "Clipping3DInfo".
  const char* GetClippingInfoName() override;
  /// Refused: a check with the text "Call to GetRootProduct not allowed \n" and E_NOTIMPL, the
  /// output untouched. A deriving class that has a root product overrides it.
  HRESULT GetRootProduct(QorBaseUnknown_var& oRootProduct) override;
  /// TRUE.
  unsigned char IsBoxClippingAvailable() override;
  /// What this object's own IsBoxClippingAvailable answers, so that an override applies.
  unsigned char IsBreakoutAvailable() override;
};
