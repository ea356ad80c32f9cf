// Base of every visualisation of a sheet's 2D content: a root bag holding, back to front, a bag with
// the sheet's background view, a bag with the view instances placed on the sheet, and the sheet
// frame; the background activation of the sheet decides which of the two bags may be picked and
// the colour of the frame.
#pragma once

#include "frame/QorVynExport.h"

#include "Qor2DRep.h"
#include "QorExtIVisu.h"
#include "QorOMHandle.h"

class ExportedByVynModeler QorVynSheetVisuAdapt : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorVynSheetVisuAdapt)
 public:
  QorVynSheetVisuAdapt();
  ~QorVynSheetVisuAdapt() override;

  /// BuildSheetRep.
  QorRep* BuildRep() override;
  /// A modification keyed by IID_QorIVynSheetActivateBackground applies the activation again (1);
  /// 1 at once while no representation is held; any other notification goes to the base.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the frame and the two bags, then the representation.
  void UnreferenceRep() override;
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;

  /// The frame of the sheet's format (plain when "QOR_OSF_LA" is set, else with a gradient); null
  /// when the sheet draws no frame or a step fails.
  virtual Qor2DRep* BuildFrameRep();
  /// A print visualisation has no frame and builds its views in place.
  virtual bool IsForPrint();
  /// The sheet whose content is shown.
  virtual QorBaseUnknown_var GetSheet() = 0;

  /// The root bag with the background, the views and the frame (the parts that can be built); null
  /// when the context push or the root bag fails. The caller owns the root.
  QorRep* BuildSheetRep();
  /// Pick modes of the two bags and colour of the frame from the sheet's background activation.
  void UpdateBackgroundActivation();

  /// What the last build made (lent; null when none or unreferenced).
  Qor2DRep* GetFrameRep() const { return m_frameRep; }
  Qor2DBagRep* GetBackgroundBag() const { return m_backgroundBag; }
  Qor2DBagRep* GetViewsBag() const { return m_viewsBag; }

 protected:
  Qor2DRep* m_frameRep = nullptr;
  Qor2DBagRep* m_backgroundBag = nullptr;
  Qor2DBagRep* m_viewsBag = nullptr;
};
