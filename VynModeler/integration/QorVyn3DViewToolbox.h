// The toolbox through which the commands of the 3D annotation side create the modeler's authoring
// objects (annotation sets, captures and their instances, MBD views, note views, detail and
// auxiliary captures, standard representations, driven support planes), complete the path of an
// annotation from the current context and delete capture and MBD view instances.
//
// Every function works on the caller's thread and keeps no state. A creation that refuses (a
// check line, a null result) after it made objects takes them out of the document again.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIDrwStandard.h"
#include "QorIMBDView.h"
#include "QorIRyxStandard.h"
#include "QorIType.h"
#include "QorListVal.h"
#include "QorOMHandle.h"
#include "QorUnicodeString.h"

class QorPathElement;

namespace QorVyn3DViewToolbox {

/// An annotation set annotating the product (an annotated component), in the standard.
ExportedByVynModeler QorBaseUnknown_var CreateAnnotationSet(const QorBaseUnknown_var& iProduct,
                                                            const QorIDrwStandard_var& iStandard);
/// A capture in the annotation set, instantiated under it, positioned on the set's annotated
/// product; a capture with exactly one representation instance gets its representation's status 0.
ExportedByVynModeler QorBaseUnknown_var CreateCapture(const QorBaseUnknown_var& iAnnotationSet);
/// An MBD view in the annotation set with its instance under the set.
ExportedByVynModeler QorBaseUnknown_var CreateMBDView(const QorBaseUnknown_var& iAnnotationSet);
/// An instance of the MBD view under the capture.
ExportedByVynModeler QorBaseUnknown_var CreateMBDViewInstance(const QorBaseUnknown_var& iMBDView,
                                                              const QorBaseUnknown_var& iCapture);
/// An MBD view (knowledge type "MBDView") attached as a presentation of the object, without instance.
ExportedByVynModeler QorIMBDView_var Create3DView(const QorBaseUnknown_var& iPresentedObject, const QorIType_var& iType,
                                                  const QorUnicodeString& iStandardName);
/// A capture of view type 20 ("NoteView") positioned by the product, without instance.
ExportedByVynModeler QorBaseUnknown_var CreateNoteView(const QorBaseUnknown_var& iProduct,
                                                       const QorIDrwStandard_var& iStandard);
/// A standard representation carrying the standard's name, named after the object name (the
/// standard's name when the object name is empty).
ExportedByVynModeler QorIDrwStandard_var CreateBasicVynStandardRep(const QorUnicodeString& iStandardName,
                                                                   const QorUnicodeString& iObjectName);

/// A capture of view type 11 ("DetailView") detailing the parent capture, with an optional MBD view
/// instance, an instance of the supplemental geometry and a profile sketch on the parent's plane
/// (handed back through oSketch).
ExportedByVynModeler QorBaseUnknown_var CreateDetailCapture(const QorBaseUnknown_var& iAnnotationSet,
                                                            const QorBaseUnknown_var& iParentCapture,
                                                            const QorBaseUnknown_var& iMBDView,
                                                            const QorBaseUnknown_var& iSupplementalGeometry,
                                                            QorBaseUnknown_var& oSketch);
/// A capture of view type 7 ("Auxiliary") with its auxiliary object, an optional parent capture,
/// MBD view instance and descriptor.
ExportedByVynModeler QorBaseUnknown_var CreateAuxiliaryCapture(const QorBaseUnknown_var& iAnnotationSet,
                                                               const QorBaseUnknown_var& iParentCapture,
                                                               const QorBaseUnknown_var& iMBDView,
                                                               const unsigned char& iFlag,
                                                               const QorBaseUnknown_var& iDescriptorObject);
/// The one support plane that the capture drives from two elements: S_OK; E_FAIL when the capture
/// yields another number of planes (the out handle untouched); E_UNEXPECTED on a failed step.
ExportedByVynModeler HRESULT CreateDrivenSupportPlane(QorBaseUnknown* iCapture, QorBaseUnknown* iElement,
                                                      QorBaseUnknown* iSecondElement, QorBaseUnknown_var& oPlane);
/// Every support plane that the capture drives from one element, appended to the list.
ExportedByVynModeler HRESULT CreateAllDrivenSupportPlanesFromCapture(QorBaseUnknown* iCapture, QorBaseUnknown* iElement,
                                                                     QorListValQorBaseUnknown_var& oPlanes);

/// A new path (owned by the caller, at its top): annotation set, layout, sheet instance, sheet,
/// capture instance, capture of the context (each when present), then the object path's elements.
/// S_OK; E_FAIL after a traced refusal; E_UNEXPECTED after a failed check.
ExportedByVynModeler HRESULT CompletePathElementFromContextPath(QorPathElement*& iContext, QorPathElement*& iObjectPath,
                                                                QorPathElement*& oPath);
/// The same with the MBD view holding the context's support plane and that support plane.
ExportedByVynModeler HRESULT CreateFullPathElementForAnnotation(QorPathElement*& iContext, QorPathElement*& iObjectPath,
                                                                QorPathElement*& oPath);

/// Deletes capture and MBD view instances in one transaction call, then tells each father.
/// S_OK; E_FAIL (nothing deleted) when an element is neither kind; E_UNEXPECTED on a failed step.
ExportedByVynModeler HRESULT DeleteVynCaptureAndMBDViewInstances(const QorListValQorBaseUnknown_var& iInstances);

}  // namespace QorVyn3DViewToolbox
