// The runtime standard of a view: a standard name with a number, kept by the stream of its core
// view, as a sheet keeps its own on its core sheet's stream. A view made on a sheet takes the
// sheet's runtime standard through it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynStandardRuntime.h"

class ExportedByVynModeler QorVynViewExtIVynStandardRuntime : public QorIVynStandardRuntime {
  QOR_DECLARE_CLASS(QorVynViewExtIVynStandardRuntime)
 public:
  /// The view stream's answer, unchanged; E_UNEXPECTED when it cannot be reached.
  HRESULT GetStandardInfo(QorUnicodeString& oName, int& oNumber) override;
  HRESULT SetStandardInfo(const QorUnicodeString& iName, int iNumber) override;

 private:
  QorIVynStandardRuntime_var Target();
};
