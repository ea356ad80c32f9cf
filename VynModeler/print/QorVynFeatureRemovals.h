// Removal of 2D templates (their owner is redrawn) and of the children of an MBD view's applicative
// feature (a support plane carrying objects stays; a removed plane leaves the captures showing it
// first), and the feature container of a template root.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCoreFeatContAccess.h"
#include "QorSpecObjectExt.h"

class ExportedByVynModeler QorEVyn2DTemplateForRemove : public QorSpecObjectExt {
  QOR_DECLARE_CLASS(QorEVyn2DTemplateForRemove)
 public:
  QorEVyn2DTemplateForRemove();
  ~QorEVyn2DTemplateForRemove() override;
  void Remove(const QorBaseUnknown_var& iObject, int iFlag) override;
};

class ExportedByVynModeler QorESpecObjectForMBDApplicativeView : public QorSpecObjectExt {
  QOR_DECLARE_CLASS(QorESpecObjectForMBDApplicativeView)
 public:
  QorESpecObjectForMBDApplicativeView();
  ~QorESpecObjectForMBDApplicativeView() override;
  void Remove(const QorBaseUnknown_var& iObject, int iFlag) override;
  int CanRemove(const QorBaseUnknown_var& iObject) override;
  HRESULT Update(const QorBaseUnknown_var& iObject) override;
  /// Takes the support plane out of the displayed planes of every capture showing the MBD view.
  HRESULT RemoveDisplayedSupportPlaneFromCaptures(const QorBaseUnknown_var& iSupportPlane);
};

class ExportedByVynModeler QorEVynTemplateRootFeatCoreFeatContAccess : public QorIVynCoreFeatContAccess {
  QOR_DECLARE_CLASS(QorEVynTemplateRootFeatCoreFeatContAccess)
 public:
  QorIContainer_var GetFeatContainer() override;
};
