// The platform's section dress-up: the feature that draws the cut faces of a capture's section in its
// own way. It shows itself through 3D displays of its own, one for the plain 3D scene (VYNI3DVisu),
// one inside a layout (VYNI3DVisuLayoutContext) and one for printing (VYNI3DVisuLayoutContextPrint);
// each builds and keeps its own representation, labelled "dress-up of <dress-up> (<display>)" with
// the display "3D", "layout" or "print".
#pragma once

#include "QorExtIVisu.h"
#include "QorIVynSectionDressUp.h"
#include "QorOMHandle.h"

class QorPathElement;
class QorRepPath;

class QOR_OM_EXPORT QorVynSectionDressUp : public QorIVynSectionDressUp {
  QOR_DECLARE_CLASS(QorVynSectionDressUp)
 public:
  /// A new dress-up, held by the handle alone; labelled for the recorder when a label is given.
  static QorBaseUnknown_var Create(const char* iLabel = nullptr);
};

/// The base of the dress-up's three displays: a representation of its own, no sub-representation.
class QOR_OM_EXPORT QorVynSectionDressUpDisplay : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorVynSectionDressUpDisplay)
 public:
  QorRep* BuildRep() override;
  // The operations of the 3D display interfaces: the dress-up has none of these parts.
  QorRep* GetSupportPlaneRep() { return nullptr; }
  QorRep* GetAnnotatedProductRep() { return nullptr; }
  QorRep* GetSectionedRep() { return nullptr; }
  QorRep* GetClippedRep() { return nullptr; }
  QorRep* GetLayoutRep() { return nullptr; }
  QorRep* GetRootRep() { return nullptr; }
  HRESULT SetAnnotationSet(const QorBaseUnknown_var&) { return S_OK; }
  HRESULT SetFather(const QorBaseUnknown_var&) { return S_OK; }
  HRESULT GetFather(QorBaseUnknown_var& oFather);
  HRESULT GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet);
  HRESULT BuildLayoutRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
    return BuildRepPath(iPath, oRepPath);
  }
  HRESULT UpdateFilters() { return S_OK; }

 protected:
  virtual const char* DisplayName() const = 0;
};
