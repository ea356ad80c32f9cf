// Base of the 2D visualisation of views and every object drawn like a view: the view's
// representation holds that of its authored view, and picks are decoded by the visualisation
// manager.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebVisuAdapt.h"

class ExportedByVynModeler QorVynView2DGeoVisuAdapter : public QorZebVisuAdapt {
  QOR_DECLARE_CLASS(QorVynView2DGeoVisuAdapter)
 public:
  /// The identifier of the interface the deriving class answers.
  explicit QorVynView2DGeoVisuAdapter(const IID& iInterface);
  ~QorVynView2DGeoVisuAdapter() override;

  /// The manager decodes the next element of the pick into the path; S_OK, path untouched, without
  /// a manager.
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

 protected:
  /// The authored view of the view (or of the result view), as it comes.
  void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren) override;
};

/// The views' answer to QorI2DGeoVisu.
class QorEVynView2DGeoVisu : public QorVynView2DGeoVisuAdapter {
  QOR_DECLARE_CLASS(QorEVynView2DGeoVisu)
 public:
  QorEVynView2DGeoVisu();
  ~QorEVynView2DGeoVisu() override;
};
