// The platform's modeler interfaces met by the authoring toolboxes and the template integration:
// the auxiliary side of a capture and its auxiliary object, and the callback a reference answers to
// be told that a template was instantiated as its presentation.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureAuxiliaryAccess_OPS(X)                                \
  /** position 1: makes the capture's auxiliary object. */                  \
  X(HRESULT, CreateCaptureAuxiliary, (), ())                                \
  /** position 2: the capture's auxiliary object; null when it has none. */ \
  X(HRESULT, GetCaptureAuxiliary, (QorBaseUnknown_var & oAuxiliary), (oAuxiliary))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureAuxiliaryAccess, QorBaseUnknown, QorIVynCaptureAuxiliaryAccess_OPS)

#define QorIVynCaptureAuxiliaryObject_OPS(X)                                           \
  /** position 1: the option flag. */                                                  \
  X(HRESULT, SetAuxiliaryOption, (const unsigned char& iFlag), (iFlag))                \
  /** position 2: the virtual-object descriptor of the auxiliary view's definition. */ \
  X(HRESULT, SetAuxiliaryDescriptor, (QorBaseUnknown * iDescriptor), (iDescriptor))    \
  /** position 3: the parent capture (null: none). */                                  \
  X(HRESULT, SetAuxiliaryParent, (QorBaseUnknown * iParentCapture), (iParentCapture))
/// The auxiliary object of an auxiliary capture.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureAuxiliaryObject, QorBaseUnknown, QorIVynCaptureAuxiliaryObject_OPS)

#define QorIVynTemplateInstantiationCB_OPS(X)                                                        \
  /** position 1: a layout or sheet was instantiated from a template and attached to this object. */ \
  X(HRESULT, OnTemplateInstantiated, (QorBaseUnknown * iNewReference), (iNewReference))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynTemplateInstantiationCB, QorBaseUnknown, QorIVynTemplateInstantiationCB_OPS)
