// Factory of one view instance of a view-like reference under a parent that holds views.
#pragma once

#include "frame/QorVynExport.h"

#include "QorVynCoreFactories.h"
#include "QorZebPLMFactoryAdapter.h"

#include <memory>

/// Made by QorVynFactories::VynViewInstanceFactory and RYXResultViewInstanceFactory for one
/// (reference, parent) pair; answers QorIVynViewInstanceFactory through a tie. Scale, angle and
/// position set on the factory stay for every later build.
class ExportedByVynModeler QorVynViewInstFactory : public QorZebPLMFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynViewInstFactory)
 public:
  /// A null reference or parent is logged ("Illegal argument"); the factory is made in every case.
  QorVynViewInstFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorVynViewInstFactory() override;
  QorVynViewInstFactory(const QorVynViewInstFactory&) = delete;
  QorVynViewInstFactory& operator=(const QorVynViewInstFactory&) = delete;

  QorZebCoreFactory* GetCoreFactory() override;
  /// Refuses a reference whose scale is held by its instances ("Cannot multi-instanciate a view
  /// with scale on view instance"). A capture's instance is connected to its capture and its parent
  /// and announced to the parent; any other instance connects its model events to its reference.
  /// Then the undo service is told that the parent changed. Null after a check; an instance built
  /// but not completed is taken out of the document again.
  virtual QorBaseUnknown_var BuildVynViewInstance();
  virtual HRESULT SetParamScale(double iScale);
  virtual HRESULT SetParamAngle(double iAngle);
  virtual HRESULT SetParamPosition(double iX, double iY);

 private:
  std::unique_ptr<QorVynCoreViewInstFactory> m_coreFactory;  // null only when its allocation failed
  QorBaseUnknown_var m_parent;                               // the parent's implementation object
};
