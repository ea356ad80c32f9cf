// The shared behaviour of the 3D background contexts of views, view instances and captures: the
// context path, the cut, selection and hide/show modes with their caches, and the listeners
// (QorIVynViewAssocPlaneListener) told of every change. Deriving extensions store the modes.
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContext.h"

#include "QorPathElement.h"
#include "QorZebObservable.h"

#include <vector>

class ExportedByVynModeler QorVynViewAssocPlane3DBackgroundContextAdapter
    : public QorIVynViewAssocPlane3DBackgroundContext {
  QOR_DECLARE_CLASS(QorVynViewAssocPlane3DBackgroundContextAdapter)
 public:
  QorVynViewAssocPlane3DBackgroundContextAdapter();
  ~QorVynViewAssocPlane3DBackgroundContextAdapter() override;

  /// Keeps the path and tells every listener (each call, even with the same path). S_OK. The kept
  /// path holds its elements weakly: a path through the context's own object would otherwise keep
  /// that object alive for ever.
  HRESULT SetContextPath(const QorPathElement& iPath) override;
  /// S_FALSE, out path untouched, before any SetContextPath; else the kept path (its elements still
  /// alive) and S_OK.
  HRESULT GetContextPath(QorPathElement& oPath) override;
  /// A mode is read from the store once (the first get or set), then answered from its cache. A set
  /// with the current value does nothing; otherwise the value is stored, cached and told to every
  /// listener. E_UNEXPECTED after a check when the store fails (cache and listeners untouched).
  HRESULT SetCutMode(unsigned char iMode) override;
  HRESULT GetCutMode(unsigned char& oMode) override;
  HRESULT SetSelectionMode(unsigned char iMode) override;
  HRESULT GetSelectionMode(unsigned char& oMode) override;
  HRESULT SetHideShowMode(unsigned char iMode) override;
  HRESULT GetHideShowMode(unsigned char& oMode) override;
  /// Also the operations of QorIVynViewAssocPlaneObservable; E_UNEXPECTED after a check when the
  /// observable refuses.
  HRESULT AddListener(const QorIVynViewAssocPlaneListener_var& iListener) override;
  HRESULT RemoveListener(const QorIVynViewAssocPlaneListener_var& iListener) override;

 protected:
  enum class Mode { Cut, Selection, HideShow };

 private:
  HRESULT GetMode(Mode iMode, unsigned char& oValue);
  HRESULT SetMode(Mode iMode, unsigned char iValue);
  int& Cache(Mode iMode);

  int m_hideShowCache = -1;
  int m_selectionCache = -1;
  int m_cutCache = -1;
  bool m_hasContextPath = false;
  std::vector<QorBaseUnknown_WR> m_contextPath;  // root first
  QorZebObservable m_listeners{nullptr};
};
