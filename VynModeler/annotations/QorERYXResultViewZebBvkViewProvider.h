// The BVK view of a result view: an empty bag, nothing filled in.
#pragma once

#include "views/QorZebBvkViewProviderAdapter.h"

#include "QorOMHandle.h"

class QorERYXResultViewZebBvkViewProvider : public QorZebBvkViewProviderAdapter {
  QOR_DECLARE_CLASS(QorERYXResultViewZebBvkViewProvider)
 public:
  QorERYXResultViewZebBvkViewProvider();
  ~QorERYXResultViewZebBvkViewProvider() override;

 protected:
  /// A new empty 3D bag, kept until the release (the BVK view takes its own reference).
  QorRep* BuildBvkViewRep() override;
  /// Nothing to fill: S_OK.
  HRESULT FillBvkView() override;
  /// Drops the bag's reference kept since the build: S_OK.
  HRESULT ReleaseBvkViewRep() override;

 private:
  QorBaseUnknown_var m_bag;
};
