// Base of the extensions that build the BVK view of a view-like object (views, diagrams, captures,
// result views, MBD views): the fixed sequence of the build, with three steps left to the deriving
// class (the representation to export, the filling of the BVK view, the release of the
// representation).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"

class QorRep;

class ExportedByVynModeler QorZebBvkViewProviderAdapter : public QorIZebBvkViewProvider {
  QOR_DECLARE_CLASS(QorZebBvkViewProviderAdapter)
 public:
  QorZebBvkViewProviderAdapter();
  ~QorZebBvkViewProviderAdapter() override;
  QorZebBvkViewProviderAdapter(const QorZebBvkViewProviderAdapter&) = delete;
  QorZebBvkViewProviderAdapter& operator=(const QorZebBvkViewProviderAdapter&) = delete;

 protected:
  /// The BVK view of the object (the view's stream): named after the UUID of the view's core view
  /// feature ("RYXResultView_TODO" when the stream's container gives no core view feature access),
  /// carrying the representation that BuildBvkViewRep gives (with the identity 2D transformation),
  /// then filled by FillBvkView; ReleaseBvkViewRep runs after a successful fill. Null, after one
  /// failed check, when a step fails.
  QorIZebBvkView_var CreateZebBvkView(const QorBaseUnknown_var& iObject) override;
  /// The representation to export, or null (the BVK view then goes without representation).
  virtual QorRep* BuildBvkViewRep() = 0;
  /// Fills the BVK view held in m_bvkView.
  virtual HRESULT FillBvkView() = 0;
  /// Releases what BuildBvkViewRep made; its result is not looked at.
  virtual HRESULT ReleaseBvkViewRep() = 0;

  /// The core view feature of the last export (left as it was for a result view).
  QorBaseUnknown_var m_coreFeature;
  /// The BVK view of the last export, set before FillBvkView.
  QorIZebBvkView_var m_bvkView;
};
