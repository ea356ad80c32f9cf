// Completes the SVG file of a view with its XML description: the view offset on the root, the
// bounding information of the view's symbols, their ports and its routes, and the element of the
// application that owns the view's stream.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIDOM.h"
#include "QorIXMLDOMDocumentBuilder.h"
#include "QorOMHandle.h"
#include "QorUnicodeString.h"

/// One writer serves one file: construct, StreamViewToSVG (or Init, WriteViewBoundingBoxInfos,
/// WriteToFile), destroy. Numbers are read and written in the "C" locale without touching the
/// process's locale.
class ExportedByVynModeler QorVynViewXMLWriter {
 public:
  QorVynViewXMLWriter();
  virtual ~QorVynViewXMLWriter();
  QorVynViewXMLWriter(const QorVynViewXMLWriter&) = delete;
  QorVynViewXMLWriter& operator=(const QorVynViewXMLWriter&) = delete;

  /// Init, WriteViewBoundingBoxInfos, WriteToFile. S_OK at once, file untouched, while
  /// "ReplayPurify" or "ReplayPurcov" is set without "UFK_MEMORY_COVER"; 1 when Init fails (the
  /// file is left as it was; callers read it as "no description"); E_UNEXPECTED after a check when
  /// a later step fails (nothing written).
  HRESULT StreamViewToSVG(const QorUnicodeString& iPath, const QorBaseUnknown_var& iView, const float& iX,
                          const float& iY);
  /// Parses the file, reads the root's height, appends "BoundingInfos". 1 after the check "Cannot
  /// parse the SVG file\n" when the file does not parse; E_UNEXPECTED after a check when the root
  /// already holds "BoundingInfos" or a step fails.
  HRESULT Init(const QorUnicodeString& iPath);
  /// Writes the offsets min(x, 0) and min(y, 0), the children of "BoundingInfos" and the applicative
  /// element.
  HRESULT WriteViewBoundingBoxInfos(const QorBaseUnknown_var& iView, float iX, float iY);
  /// Asks the object to write its element under the parent; its answer.
  HRESULT WriteElement(const QorBaseUnknown_var& iObject, QorIDOMNode_var& ioParent);
  /// Writes the document back to the path kept by Init (replaced whole or not at all).
  HRESULT WriteToFile();
  /// Always S_OK.
  HRESULT GetBoundingInfosNode(QorIDOMNode_var& oNode);

  /// The height read by Init (0 until then, or when the root's "height" is not a number).
  double GetSVGHeight() const { return m_svgHeight; }

 private:
  QorIDOMDocument_var m_document;
  QorIDOMNode_var m_boundingInfos;
  QorIDOMElement_var m_root;
  QorIXMLDOMDocumentBuilder_var m_builder;
  QorUnicodeString m_path;
  double m_svgHeight = 0.0;
};
