// Applicative content written into the XML description of a view; implemented outside the library.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

// Declared by the platform's libraries; only named here.
class QorIDOMDocument;
using QorIDOMDocument_var = QorHandle<QorIDOMDocument>;
class QorIDOMNode;
using QorIDOMNode_var = QorHandle<QorIDOMNode>;

#define QorIVynSVGApplicativeOpeness_OPS(X)                                                                   \
  /** Writes the application's content into the applicative element of the document. */                       \
  X(HRESULT, WriteApplicativeInfos, (QorIDOMDocument_var & iDocument, QorIDOMNode_var & iApplicativeElement), \
    (iDocument, iApplicativeElement))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSVGApplicativeOpeness, QorBaseUnknown,
                      QorIVynSVGApplicativeOpeness_OPS)
