// Gap properties of views, diagrams and location-plan views: those of the core authoring view
// behind the view's feature.
#pragma once

#include "QorIVynGapProperties.h"

/// Readers answer the core view's value, 0 (0.0) when there is no core view; writers call the core
/// view once and answer S_OK for any success, E_UNEXPECTED for a failure (logged) or when there is
/// no core view. Each missing link of the way to the core view is a check ("NULL handler").
class QorVynViewExtIVynGapProperties : public QorIVynGapProperties {
  QOR_DECLARE_CLASS(QorVynViewExtIVynGapProperties)
 public:
  QorVynViewExtIVynGapProperties();
  ~QorVynViewExtIVynGapProperties() override;

  int GetGapType() override;
  HRESULT SetGapType(int iType) override;
  double GetGapSize() override;
  HRESULT SetGapSize(double iSize) override;
  int GetGapPriority() override;
  HRESULT SetGapPriority(int iPriority) override;
  HRESULT SetGapColor(const unsigned int* iRGBA) override;
  int GetGapColor(unsigned int* oRGBA) override;

 private:
  /// The gap properties of the core view; null after a check.
  QorIVynGapProperties_var CoreView();
  /// The result of a write as this extension answers it.
  static HRESULT Normalised(HRESULT iResult);
};
