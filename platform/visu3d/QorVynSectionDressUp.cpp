/*
 * Creates the section dress-up and defines the three displays that draw it. They share one base,
 * which builds and labels the representation, and differ in the interface they are tied to and the
 * name they put in the label.
 */
#include "QorVynSectionDressUp.h"

#include "Qor3DRep.h"
#include "QorOMRecorder.h"
#include "VYNI3DVisu.h"

QOR_IMPLEMENT_CLASS(QorVynSectionDressUp, TypeOfClass_Implementation, QorIVynSectionDressUp, "QorNull")

QorBaseUnknown_var QorVynSectionDressUp::Create(const char* iLabel) {
  auto* dressUp = new QorVynSectionDressUp;
  if (!dressUp) return QorBaseUnknown_var();
  QorBaseUnknown_var handle(dressUp);
  // The handle has taken its own reference, so giving back the one from new leaves the handle as
  // sole owner.
  dressUp->Release();
  if (iLabel) QorOMRecorder::SetLabel(dressUp, iLabel);
  return handle;
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSectionDressUpDisplay, TypeOfClass_DataExtension, QorExtIVisu, "QorNull")

QorRep* QorVynSectionDressUpDisplay::BuildRep() {
  // The representation is a polyline of a single default point; its label tells the displays
  // apart, as in "dress-up of DressUp.1 (3D)".
  Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
  if (rep) QorOMRecorder::SetLabel(rep, "dress-up of " + QorOMRecorder::Label(GetImpl()) + " (" + DisplayName() + ")");
  return rep;
}

HRESULT QorVynSectionDressUpDisplay::GetFather(QorBaseUnknown_var& oFather) {
  // The caller's handle is cleared, so an old value cannot pass for a father; SetFather accepts
  // one but keeps nothing.
  oFather = QorBaseUnknown_var();
  return S_OK;
}

HRESULT QorVynSectionDressUpDisplay::GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) {
  oAnnotationSet = QorBaseUnknown_var();
  return S_OK;
}

// Each use defines a display class, declares it an extension of QorVynSectionDressUp by that class
// name, and ties it to interface I. The name string must therefore follow a renaming of the class.
#define QOR_DRESS_UP_DISPLAY(C, I, NAME)                                                                 \
  class C : public QorVynSectionDressUpDisplay {                                                         \
    QOR_DECLARE_CLASS(C)                                                                                 \
   protected:                                                                                            \
    const char* DisplayName() const override { return NAME; }                                            \
  };                                                                                                     \
  QOR_IMPLEMENT_CLASS(C, TypeOfClass_DataExtension, QorVynSectionDressUpDisplay, "QorVynSectionDressUp") \
  QOR_PLATFORM_REGISTER_TIE(I, C)

QOR_DRESS_UP_DISPLAY(QorVynSectionDressUpVisu, VYNI3DVisu, "3D")
QOR_DRESS_UP_DISPLAY(QorVynSectionDressUpLayoutVisu, VYNI3DVisuLayoutContext, "layout")
QOR_DRESS_UP_DISPLAY(QorVynSectionDressUpPrintVisu, VYNI3DVisuLayoutContextPrint, "print")
#undef QOR_DRESS_UP_DISPLAY
