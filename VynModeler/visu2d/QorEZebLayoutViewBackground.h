// The path of the object serving as a layout view's background, handed to the platform. Made only by
// the background with its constructor (the platform never makes one on demand).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebLayoutViewBackground.h"

class ExportedByVynModeler QorEZebLayoutViewBackground : public QorIZebLayoutViewBackground {
  QOR_DECLARE_CLASS(QorEZebLayoutViewBackground)
 public:
  /// Keeps a copy of the path (none for null).
  explicit QorEZebLayoutViewBackground(const QorPathElement* iPath);
  ~QorEZebLayoutViewBackground() override;
  QorEZebLayoutViewBackground(const QorEZebLayoutViewBackground&) = delete;
  QorEZebLayoutViewBackground& operator=(const QorEZebLayoutViewBackground&) = delete;

  /// A new copy of the path, deleted by the caller; E_UNEXPECTED without a path (oPath unchanged).
  HRESULT GetBackgroundPath(QorPathElement*& oPath) override;

 private:
  QorPathElement* m_path = nullptr;
};
