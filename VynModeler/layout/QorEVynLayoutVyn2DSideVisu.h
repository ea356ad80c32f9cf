// The 2D side of a layout shown in a 3D viewer: a root bag holding one sheet bag, which holds the
// 2D side of the layout's current sheet instance (its first one when none is current). A change of
// current sheet replaces the sheet bag; a child added to the layout joins it. The content of a sheet
// is loaded, through the extension's own layout loader, before its 2D side is first shown, and that
// 2D side then stays in a keep-alive bag for the life of the extension.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisu.h"
#include "QorIVynSheetInstance.h"
#include "interfaces/QorIVyn2DSideVisu.h"
#include "layout/QorVynLayoutLoader.h"

class Qor3DBagRep;

class ExportedByVynModeler QorEVynLayoutVyn2DSideVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorEVynLayoutVyn2DSideVisu)
 public:
  QorEVynLayoutVyn2DSideVisu();
  /// Drops the extension's references on both bags (neither is destroyed: the sheet bag goes with
  /// the root that holds it, the keep-alive bag with its last holder).
  ~QorEVynLayoutVyn2DSideVisu() override;

  /// A new root bag holding a new sheet bag filled with the current sheet's 2D side; the root alone
  /// (with a check) when a sheet bag exists already; null when no root can be made.
  QorRep* BuildRep() override;
  /// Handles an added child (it joins the sheet bag when it is shown here) and a change of current
  /// sheet (the sheet bag is made again); 0 when such a notification could not be applied. Other
  /// notifications go to the base.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the sheet bag, then the representation.
  void UnreferenceRep() override;
  /// The root bag, then, when the path goes on into the current sheet instance, that instance's
  /// representation and beyond (through the visualisation manager).
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;

  /// Builds the loader from the layout and gives it the layout session's rules and parameters
  /// (once, when the extension is made for its layout).
  void ConfigureLoader();

  /// What the extension holds, for its callers' tests: the sheet bag and the keep-alive bag (lent,
  /// may be null), and the sheet instances whose content it has loaded.
  Qor3DBagRep* GetSheetBag() const { return m_sheetBag; }
  Qor3DBagRep* GetKeepAliveBag() const { return m_keepAliveBag; }
  const QorListValQorBaseUnknown_var& GetLoadedSheetInstances() const { return m_loadedSheetInstances; }

 private:
  HRESULT CurrentSheet(QorIVynSheetInstance_var& oSheetInstance);
  HRESULT FillSheetBag(Qor3DBagRep* ioSheetBag);
  HRESULT LoadSheet(const QorIVyn2DSideVisu_var& iSide);
  HRESULT BuildPath(const QorPathElement& iPath, QorRepPath& oRepPath, int iHighlight);
  void ForgetSheetBag();

  QorVynLayoutLoader m_loader;
  Qor3DBagRep* m_sheetBag = nullptr;
  Qor3DBagRep* m_keepAliveBag = nullptr;
  QorListValQorBaseUnknown_var m_loadedSheetInstances;
  bool m_configured = false;
};
