// Brings an annotation set to the current data version: capture by capture, then its core side.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebUpgrade.h"

class ExportedByVynModeler QorEVynAnnotationSetZebUpgrade : public QorIZebUpgrade {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetZebUpgrade)
 public:
  QorEVynAnnotationSetZebUpgrade();
  ~QorEVynAnnotationSetZebUpgrade() override;

  /// Upgrades every capture to the version (a capture without QorIZebUpgrade is skipped after a
  /// check; the first failure ends with E_UNEXPECTED, later captures and the core side untouched),
  /// then writes version 2 on the core annotation set whatever version was asked, unless the core
  /// side holds a higher version already (never lowered).
  HRESULT Upgrade(int iVersion) override;
};
