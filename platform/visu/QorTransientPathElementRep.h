// A representation that stands for one whole rep path inside another rep path: a highlight that
// runs through several instances of one object gives one of these per instance.
#pragma once

#include "Qor3DRep.h"
#include "QorRepPath.h"

class QOR_OM_EXPORT QorTransientPathElementRep : public Qor3DRep {
  QOR_DECLARE_CLASS(QorTransientPathElementRep)
 public:
  /// A new representation holding a copy of the path (the caller keeps its own), or null (failure
  /// switch QorVisuTestSwitches::CreateRep). The mode is the platform's and is kept only.
  static QorTransientPathElementRep* CreateRep(const QorRepPath& iPath, int iMode);
  ~QorTransientPathElementRep() override;
  const QorRepPath& GetPath() const { return m_path; }
  int GetMode() const { return m_mode; }
  /// Draws nothing of its own: an empty box.
  Qor3DBoundingBox GetBoundingBox() const override { return Qor3DBoundingBox(); }
  /// Drops the path it holds and the caller's reference.
  void Destroy() override;

 private:
  QorTransientPathElementRep() = default;
  QorRepPath m_path;
  int m_mode = 0;
};
