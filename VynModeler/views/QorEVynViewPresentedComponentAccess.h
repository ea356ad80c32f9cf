// The component a view presents: a universal link in the "RepresentedComponent" attribute of the
// view's authoring feature, read back as a virtual-object descriptor.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynPresentedComponentAccess.h"

#include "QorISpecAttrAccess.h"

class ExportedByVynModeler QorEVynViewPresentedComponentAccess : public QorIVynPresentedComponentAccess {
  QOR_DECLARE_CLASS(QorEVynViewPresentedComponentAccess)
 public:
  QorEVynViewPresentedComponentAccess();
  ~QorEVynViewPresentedComponentAccess() override;

  /// A new descriptor of the stored component; null when none is stored or on any failure.
  PLMIOmbVirtualObjectDescriptor_var GetPresentedComponent() override;
  /// Stores a link made from the descriptor, replacing the previous one; E_UNEXPECTED after a check
  /// (nothing changed) for a null argument, an object that is no descriptor, or a missing feature,
  /// attribute access or key.
  HRESULT SetPresentedComponent(QorBaseUnknown* iDescriptor) override;
  /// Clears the link: the attribute access's answer, E_UNEXPECTED after a check.
  HRESULT RemovePresentedComponent() override;

 private:
  /// The view's core view feature as its authored view; null after a check.
  QorBaseUnknown_var AuthoringFeature();
  /// The authoring feature's attribute access and the key of "RepresentedComponent"; false after a
  /// check when one of them is missing.
  bool LinkAttribute(QorBaseUnknown_var& oFeature, QorISpecAttrAccess_var& oAccess, QorISpecAttrKey_var& oKey);
};
