// A layout as one scene: a layout bag holding the layout-context representations of its displayed
// sheet instances (else its current one, else its first), each handed the layout's context
// annotation set and the layout as father; refilled on an added shown sheet instance, a change of
// current sheet and a generic modification; rep paths down through the sheet instances.
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/VYNE3DVisuAdapter.h"

#include "QorListVal.h"

#include <memory>

class ExportedByVynModeler VYNE3DVisuLayoutContextForLayout : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextForLayout)
 public:
  VYNE3DVisuLayoutContextForLayout();
  ~VYNE3DVisuLayoutContextForLayout() override;

  /// The layout bag, filled (also when the filling stopped part way); null when no bag was made.
  QorRep* BuildRep() override;
  int ModifyRep(const QorNotification& iNotification) override;
  void UnreferenceRep() override;
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// The stored context annotation set; when none, the session's current one, kept from then on.
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) override;

 protected:
  /// For the print flavour, whose traces name its own class.
  VYNE3DVisuLayoutContextForLayout(const char* iTraceName, QorVynDisplayPolicy iPolicy);

 private:
  HRESULT FillLayoutBag();
  HRESULT ListLayoutChildren(QorListValQorBaseUnknown_var& oChildren);
  HRESULT ComputeRepPath(int iFlag, const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The path of what was picked under the layout, resolved by each sheet instance of the layout in
  /// turn from the layout bag on; only a pick one instance alone resolves is kept.
  HRESULT SheetInstancesRepPath(int iFlag, std::unique_ptr<QorPathElement> iPickedPath,
                                const QorBaseUnknown_var& iPickedObject, QorRepPath& ioRepPath);

  const char* m_traceName;
};

class ExportedByVynModeler VYNE3DVisuLayoutContextPrintForLayout : public VYNE3DVisuLayoutContextForLayout {
  QOR_DECLARE_CLASS(VYNE3DVisuLayoutContextPrintForLayout)
 public:
  VYNE3DVisuLayoutContextPrintForLayout();
  ~VYNE3DVisuLayoutContextPrintForLayout() override;
};
