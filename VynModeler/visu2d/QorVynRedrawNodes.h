// The redraw nodes of the modeler's objects: the redraw tree runs from a layout to its sheet
// instances, from a sheet or sheet instance to the sheet's view instances, from a capture or capture
// instance to its supplemental-geometry and view instances, and from a template to its library.
// Each node redraws through its object's redraw channel.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebRedraw.h"

/// The common redraw: the object's QorIRedrawEvent (none: "NULL handler", E_UNEXPECTED), whose
/// outcome is not looked at.
class ExportedByVynModeler QorVynRedrawNodeBase : public QorZebRedrawNodeAdapter {
 public:
  HRESULT Redraw() override;
};

#define VYN_REDRAW_NODE_CLASS(C)                                            \
  class ExportedByVynModeler C : public QorVynRedrawNodeBase {              \
    QOR_DECLARE_CLASS(C)                                                    \
   public:                                                                  \
    HRESULT GetChildren(QorListValQorBaseUnknown_var& ioChildren) override; \
  };

/// Its sheet instances.
VYN_REDRAW_NODE_CLASS(QorVynLayoutExtIRedrawNode)
/// Its view instances.
VYN_REDRAW_NODE_CLASS(QorVynSheetExtIRedrawNode)
/// The view instances of its sheet.
VYN_REDRAW_NODE_CLASS(QorVynSheetInstExtIRedrawNode)
/// Its supplemental-geometry instances, then its view instances (a capture without views container:
/// E_UNEXPECTED, the geometries appended).
VYN_REDRAW_NODE_CLASS(QorVynCaptureExtIRedrawNode)
/// The same two lists of the instance; the view instances only when it has a views container.
VYN_REDRAW_NODE_CLASS(QorVynCaptureInstExtIRedrawNode)
/// No children.
VYN_REDRAW_NODE_CLASS(QorVynViewExtIRedrawNode)
/// No children.
VYN_REDRAW_NODE_CLASS(QorVynViewInstExtIRedrawNode)
/// Its library, when it has one.
VYN_REDRAW_NODE_CLASS(QorEVynTemplateForZebRedrawNode)

#undef VYN_REDRAW_NODE_CLASS
