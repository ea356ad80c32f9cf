// A representation standing for a rep path: the picking services hand one out per way an element
// is shown (a product occurrence of a capture placed twice on a sheet gives two).
#pragma once

#include "Qor3DRep.h"
#include "QorRepPath.h"

class QOR_OM_EXPORT QorTransientPathElementRep : public Qor3DRep {
  QOR_DECLARE_CLASS(QorTransientPathElementRep)
 public:
  /// A new representation holding a copy of the rep path (one reference for the caller), or null
  /// (failure switch QorVisuTestSwitches::CreateRep). The mode is kept as given.
  static QorTransientPathElementRep* CreateRep(const QorRepPath& iPath, int iMode);
  ~QorTransientPathElementRep() override;
  const QorRepPath& GetPath() const { return m_path; }
  int GetMode() const { return m_mode; }
  /// The box of the path's leaf (empty when it has none or it is not of space).
  Qor3DBoundingBox GetBoundingBox() const override;

 private:
  QorTransientPathElementRep(const QorRepPath& iPath, int iMode);
  QorRepPath m_path;
  int m_mode = 0;
};
