/*
 * Registers the redraw interfaces, walks redraw nodes from parent to children, and supplies redraw
 * channels that write to the recorder instead of drawing. The two channel classes at the end add
 * no behaviour: they inherit the recording methods of QorRedrawObject, bind them to their late
 * types and serve them through a tie of QorIRedrawEvent.
 */
#include "QorZebRedraw.h"

#include "QorOMRecorder.h"

// N enters the identifier twice, in the first and the last field: 0x01 gives 0x7D2A0301 and a
// final 0x01. Reusing a number would give two interfaces the same identifier.
#define QOR_ZEB_REDRAW_INTERFACE(I, N)                                                                       \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME,                                               \
                       {0x7D2A0300u + (N), 0x5244, 0x5257, {0x91, 0x2E, 0x06, 0x00, 0x00, 0x00, 0x01, (N)}}) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

QOR_ZEB_REDRAW_INTERFACE(QorIZebRedrawNode, 0x01)
QOR_ZEB_REDRAW_INTERFACE(QorIRedrawEvent, 0x02)

HRESULT QorZebRedrawNodeAdapter::RedrawFromCurrentToLeaf() {
  Redraw();
  QorListValQorBaseUnknown_var children;
  GetChildren(children);
  // A child that does not answer the interface is skipped together with whatever lies below it.
  // The results of the children are not passed on.
  for (const QorBaseUnknown_var& child : children)
    if (QorIZebRedrawNode_var node(child); node) node->RedrawFromCurrentToLeaf();
  return S_OK;
}

QOR_IMPLEMENT_CLASS(QorRedrawObject, TypeOfClass_CallContextExtension, QorBaseUnknown, "QorNull")

HRESULT QorRedrawObject::Redraw() {
  // The label is that of the extended object, so the event names the object and not the channel.
  QorOMRecorder::Record("redraw", "Redraw(" + QorOMRecorder::Label(GetImpl()) + ")");
  return S_OK;
}

HRESULT QorRedrawObject::RedrawNodeVisu() {
  QorOMRecorder::Record("redraw", "RedrawNodeVisu(" + QorOMRecorder::Label(GetImpl()) + ")");
  return S_OK;
}

/// The redraw channel of the instances of the modeler's references.
class QorZebInstanceRedrawChannel : public QorRedrawObject {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorZebInstanceRedrawChannel)
};
QOR_IMPLEMENT_CLASS(QorZebInstanceRedrawChannel, TypeOfClass_CallContextExtension, QorRedrawObject,
                    "PCCMemVYNSheetInstance", "PCCMemVYNViewInstance", "PCCMemVYNCaptureInstance",
                    "PCCMemMBDViewInstance", "PCCMemVYNSupplementalGeometryInstance")
QOR_PLATFORM_REGISTER_TIE(QorIRedrawEvent, QorZebInstanceRedrawChannel)

/// The redraw channel of the modeler's 2D templates.
class QorZebTemplateRedrawChannel : public QorRedrawObject {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorZebTemplateRedrawChannel)
};
QOR_IMPLEMENT_CLASS(QorZebTemplateRedrawChannel, TypeOfClass_CallContextExtension, QorRedrawObject,
                    "PCCMemVYNTextTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate")
QOR_PLATFORM_REGISTER_TIE(QorIRedrawEvent, QorZebTemplateRedrawChannel)
