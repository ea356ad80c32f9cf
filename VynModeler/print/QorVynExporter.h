// The exporter of the modeler's representations, made by the creation name "VynExporter".
#pragma once

#include "frame/QorVynExport.h"

#include "QorIOmbExporter.h"

/// "ksr": the 3D representation of a supplemental geometry or 3D shape into the platform's stream;
/// "BVK": the object's review stream; the stream descriptor of a view representation ("ksr",
/// "SVG") through its feature container's alternative stream.
class ExportedByVynModeler QorVynExporter : public QorIOmbExporter {
  QOR_DECLARE_CLASS(QorVynExporter)
 public:
  QorVynExporter();
  ~QorVynExporter() override;

  /// E_FAIL without a stream; S_OK with nothing written when there is nothing to export; a short or
  /// failed write, a failed attachment or detachment: E_UNEXPECTED after a check; any other format
  /// (letter case counts): E_UNEXPECTED after a check.
  HRESULT Export(QorBaseUnknown* iObject, const QorUnicodeString& iFormat, void* iArgument,
                 QorIOmbOutputStream* iStream) override;
  /// E_INVALIDARG for a format, descriptor format or object it does not recognise; E_FAIL when the
  /// feature container cannot stream; the stream's failure, else S_OK.
  HRESULT ExportStreamDescriptor(QorBaseUnknown* iObject, const QorUnicodeString& iFormat,
                                 const QorUnicodeString& iDescriptorFormat, const QorUnicodeString& iPath) override;
};
