// Factory of views and MBD views.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIMBDView.h"
#include "QorIVynView.h"
#include "QorUnicodeString.h"
#include "QorVynCoreFactories.h"
#include "factories/QorVynReferenceFactoryAdapter.h"

#include <memory>

/// Builds views and MBD views through the core view factory (the creation type selects the kind);
/// answers QorIVynViewFactory through a tie. Every new view has its "svg" stream activated, holds
/// its own scale and, where its core view takes one, carries the version 2.
class ExportedByVynModeler QorVynViewFactory : public QorVynReferenceFactoryAdapter {
  QOR_DECLARE_CLASS(QorVynViewFactory)
 public:
  QorVynViewFactory();
  /// Stops on a failed SetParamCreationProxy; then selects the standard "ISO" by name (version -1).
  explicit QorVynViewFactory(const QorInstanciationContext* iContext);
  ~QorVynViewFactory() override;

  QorZebCoreFactory* GetCoreFactory() override;

 protected:
  HRESULT ActivateAlternativeStreams(QorBaseUnknown* iNewView) override;

 public:
  virtual QorIVynView_var BuildVynView();
  virtual QorIMBDView_var BuildMBDView();
  /// The standard given as a component answering QorIDrwStandard.
  virtual HRESULT SetParamStandard(QorBaseUnknown* iStandard);
  virtual HRESULT SetParamStandardRuntime(const QorUnicodeString& iStandardName, int iVersion);
  /// The frame of the views to build: 0 or 1; another value is logged ("Illegal arg") and taken as 0.
  virtual HRESULT SetParamViewFrame(int iViewFrame);

 private:
  /// The steps both builds share after the reference is built and cast to its product.
  bool CompleteView(QorBaseUnknown* iProduct);

  std::unique_ptr<QorVynCoreViewFactory> m_coreFactory;  // null only when its allocation failed
};
