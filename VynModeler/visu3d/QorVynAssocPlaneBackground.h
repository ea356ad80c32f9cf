// The 3D background of a view tied to an associative plane: the product the view is drawn from,
// behind the view's 2D content. Made and kept by the view's private 3D background context, which
// activates and deactivates it; it tells the frame editor of its activation and withdraws itself as
// the view's frame mini-box provider when it is deactivated.
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/QorIVynBackgroundEditor.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include "QorExtIVisu.h"
#include "QorIWxnFilterStrategy.h"
#include "QorMathTransformation.h"
#include "QorOmbLifeCycleRootsBag.h"

class ExportedByVynModeler QorVynAssocPlaneBackground : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorVynAssocPlaneBackground)
 public:
  /// Keeps the context and runs Initialize.
  explicit QorVynAssocPlaneBackground(const QorIVynViewAssocPlane3DBackgroundContext_var& iContext);
  ~QorVynAssocPlaneBackground() override;

  /// ActivateInternal with the listeners connected; E_UNEXPECTED when it fails.
  HRESULT Activate();
  /// DeactivateInternal with the listeners disconnected; E_UNEXPECTED when it fails.
  HRESULT Deactivate();
  /// Shows / hides the representation held; S_FALSE when it is shown / hidden already.
  HRESULT Show();
  HRESULT Hide();

  /// Takes the frame editor, the filter strategy and the root occurrence of the product the view is
  /// positioned on; a step that fails leaves the rest empty.
  void Initialize();
  /// Drops everything but the context and the root occurrence.
  void Reset();
  HRESULT ActivateInternal(bool iConnectListeners);
  HRESULT DeactivateInternal(bool iDisconnectListeners);
  /// The view a view-instance context instantiates; empty for a view or capture context.
  QorBaseUnknown_var GetInstantiatedView();

  bool IsShown() const { return m_shown; }
  const QorBaseUnknown_var& GetRootOccurrence() const { return m_rootOccurrence; }

 private:
  QorIVynViewAssocPlane3DBackgroundContext_var m_context;
  bool m_shown = true;
  QorBaseUnknown_var m_rootOccurrence;
  QorOmbLifeCycleRootsBag m_openedComponents;
  QorIVynBackgroundEditor_var m_backgroundEditor;
  QorMathTransformation m_view3DMatrix;
  QorIWxnFilterStrategy_var m_filterStrategy;
  bool m_built = false;
};
