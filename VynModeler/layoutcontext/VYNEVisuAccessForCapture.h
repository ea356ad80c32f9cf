// The visu access of a capture: it shares the root occurrence and the cell of the annotation set it
// is shown in, which it finds through the annotation set that instantiates it or through the current
// annotation set of a layout that holds its sheet.
#pragma once

#include "frame/QorVynExport.h"
#include "layoutcontext/VYNEVisuAccessAdapter.h"

class ExportedByVynModeler VYNEVisuAccessForCapture : public VYNEVisuAccessAdapter {
  QOR_DECLARE_CLASS(VYNEVisuAccessForCapture)
 public:
  VYNEVisuAccessForCapture();
  ~VYNEVisuAccessForCapture() override;

  /// The annotation set's cell (one more reference) when the capture has one, else its own cell.
  QorWxnBgndEmbeddedCell* GetBackgroundEmbeddedCell() override;
  QorIPLMNavOccurrence_var GetRootOccurrence() override;
  /// The annotation set set, else the one the capture is shown in (remembered once found).
  QorBaseUnknown_var GetAnnotationSet() override;
  /// Another annotation set drops the root occurrence, and the cell when one was set before.
  HRESULT SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) override;
  HRESULT ComputeRootOccurrence() override;
  HRESULT CreateBackgroundEmbeddedCell() override;

  /// The annotation set in whose context the capture is shown, or null.
  virtual QorBaseUnknown_var GetSessionAnnotationSet();
  /// Whether one of the object's view instances is an instance of this capture. S_FALSE for null.
  virtual HRESULT IsInstantiatedIn(const QorBaseUnknown_var& iObject, bool& oFound);

 private:
  unsigned long m_foundNoSessionSetIn = 0;  // the layout-context build that found no annotation set
};
