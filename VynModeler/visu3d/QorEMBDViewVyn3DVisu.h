// The platform's 3D display of an MBD view (a bag holding its annotation feature's representation)
// and of an MBD view instance (a bag holding its view's representation).
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"

class ExportedByVynModeler QorEMBDViewVyn3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEMBDViewVyn3DVisu)
 public:
  QorEMBDViewVyn3DVisu();
  ~QorEMBDViewVyn3DVisu() override;

  /// A bag holding the representation of the view's annotation feature, once switched on; empty
  /// when the feature cannot be had or stays off; null only when no bag can be made.
  QorRep* BuildRep() override;
  /// An added annotation feature joins the bag; added supplemental geometry or 3D annotations are
  /// passed on to the annotation set holding an instance of the view (to every holder when no
  /// annotation set does). Other notifications go to the platform base.
  int ModifyRep(const QorNotification& iNotification) override;
};

class ExportedByVynModeler QorEMBDViewInstance3DGeoVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEMBDViewInstance3DGeoVisu)
 public:
  QorEMBDViewInstance3DGeoVisu();
  ~QorEMBDViewInstance3DGeoVisu() override;

  /// A bag holding the instantiated view's representation; the instance is connected to the view.
  QorRep* BuildRep() override;
};
