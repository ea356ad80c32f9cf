// The layouts that present an annotation set: found through the PLM relations "VYNIsAPresentationOf"
// that point from each layout's connection at the set, or opened from the database.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynPresentedComponent.h"

class ExportedByVynModeler QorEVynAnnotationSetVynPresentedComponent : public QorIVynPresentedComponent {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetVynPresentedComponent)
 public:
  QorEVynAnnotationSetVynPresentedComponent();
  ~QorEVynAnnotationSetVynPresentedComponent() override;

  /// Appends, in the order of the inverse relations, the component holding each presentation
  /// connection (a layout), and inserts the connection into the bag. A relation that cannot be
  /// followed is skipped after a check. S_OK with nothing added while the key "VYNModeler03" is not
  /// declared; E_UNEXPECTED when the set has no PLM component or no relation snapshot.
  HRESULT GetPresentedComponents(QorListValQorBaseUnknown_var& ioComponents, QorOmbLifeCycleRootsBag& ioBag) override;
  /// Opens every layout that presents the set (content rules, authoring parameters), inserts each into
  /// the bag and replaces the list by them; the list is left as it was when a step fails (E_UNEXPECTED),
  /// the layouts opened before the failure staying in the bag.
  HRESULT LoadPresentedComponents(QorListValQorBaseUnknown_var& ioComponents, QorOmbLifeCycleRootsBag& ioBag) override;
};
