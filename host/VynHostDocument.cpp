// The host's document and its printing. The walk reaches the library's own interfaces by name, as
// the platform does, so that the host needs nothing of the library but what it loads.
#include "VynHostDocument.h"
#include "VynHostSection.h"

#include "QorPLMSession.h"
#include "VynHostReportText.h"

#include "QorIModelEvents.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynCoreSheet.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynFatherAccess.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynViewInstance.h"
#include "QorIZebSheetsContainer.h"
#include "QorKBEObjects.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorVynCoreFactories.h"
#include "interfaces/QorIVynSheetsContainer.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// One of the library's own interfaces, asked by name; released at the end of its scope.
template <class I>
class ByName {
 public:
  ByName(QorBaseUnknown* iObject, const char* iInterfaceName) {
    void* answer = nullptr;
    if (iObject && SUCCEEDED(iObject->QueryInterface(iInterfaceName, &answer)) && answer)
      m_p = static_cast<I*>(static_cast<QorBaseUnknown*>(answer));
  }
  // Gives back the reference that the successful query handed out.
  ~ByName() {
    if (m_p) m_p->Release();
  }
  // Copying is off because two holders of the same m_p would each release the one reference the
  // query gave.
  ByName(const ByName&) = delete;
  ByName& operator=(const ByName&) = delete;
  // No null test here: check the holder with operator bool before going through it.
  I* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  I* m_p = nullptr;
};

// Without a creation type the type handle stays empty and the factory is asked to build with no
// type. Both arguments of BuildComponent can therefore be null.
QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationType = nullptr) {
  QorIType_var type;
  if (iCreationType) type = QorKBEType::Make(iCreationType);
  return ioFactory.BuildComponent(type, nullptr);
}

// The same factory makes the three kinds of view used below: a plain one without a creation type,
// a capture with "VYNCapture" and an MBD view with "MBDView".
QorBaseUnknown_var BuildView(const char* iCreationType = nullptr) {
  QorVynCoreViewFactory factory;
  return BuildReference(factory, iCreationType);
}

// Width comes before height, so 297, 210 asks for a sheet wider than tall. If the new sheet does
// not answer QorIVynCoreSheet, it is returned with the size its factory gave it.
QorBaseUnknown_var BuildSheet(double iWidth, double iHeight) {
  QorVynCoreSheetFactory factory;
  QorBaseUnknown_var sheet = BuildReference(factory);
  if (QorIVynCoreSheet_var core{sheet}) core->SetFormatSize(iWidth, iHeight);
  return sheet;
}

// Works for any factory constructed from a reference and a parent: sheet instances, view instances
// and supplemental geometry instances all go through it. The document build drops the answered
// instance, so a placement that did not happen shows up as a line absent from the printed tree.
template <class Factory>
QorBaseUnknown_var Place(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  Factory factory(iReference, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

// Declared ahead because PrintView and PrintViews call each other.
void PrintViews(std::ostream& oStream, QorBaseUnknown* iContainerOwner, const std::string& iIndent);

// Completes the line PrintViews has begun with the instance's label, then goes one level down. In
// this document the sheet leads to the capture and the capture to the MBD view.
void PrintView(std::ostream& oStream, QorBaseUnknown* iView, const std::string& iIndent) {
  QorIVynCoreViewFeatAccess_var access(iView);
  QorBaseUnknown_var feature = access ? access->GetCoreViewFeature() : QorBaseUnknown_var();
  oStream << " -> " << VynHostLabel(iView) << "  (core view feature " << VynHostLabel(feature) << ")\n";
  ByName<QorIVynSupplementalGeometriesContainer> geometries(iView, "QorIVynSupplementalGeometriesContainer");
  if (geometries) {
    QorListValQorBaseUnknown_var instances = geometries->ListSupplementalGeometryInstances();
    QorListValQorBaseUnknown_var references = geometries->ListSupplementalGeometries();
    // Instances and references are paired by position, counted from 1. The double bound stops at
    // the shorter list, so two instances with one reference print a single line.
    for (int i = 1; i <= instances.Size() && i <= references.Size(); ++i)
      oStream << iIndent << "  supplemental geometry " << VynHostLabel(instances[i]) << " -> "
              << VynHostLabel(references[i]) << "\n";
  }
  // A view that is no container prints nothing here, which ends the recursion.
  PrintViews(oStream, iView, iIndent + "  ");
}

// Lists one line per instance, so a view placed twice is walked twice: the A4 sheet, with front,
// side, front again and the capture, counts 4 view instances.
void PrintViews(std::ostream& oStream, QorBaseUnknown* iContainerOwner, const std::string& iIndent) {
  ByName<QorIVynViewsContainer> container(iContainerOwner, "QorIVynViewsContainer");
  if (!container) return;
  QorListValQorBaseUnknown_var instances = container->GetViewInstances();
  QorListValQorBaseUnknown_var views = container->GetViews();
  oStream << iIndent << "views container of " << VynHostLabel(iContainerOwner) << ": " << instances.Size()
          << " view instance(s), " << views.Size() << " view(s)\n";
  for (const QorBaseUnknown_var& element : instances) {
    oStream << iIndent << "  " << VynHostLabel(element);
    // MBD view instances are no view instances: they answer their view as instances of a father.
    QorIVynView_var view;
    if (QorIVynViewInstance_var instance{element})
      view = instance->GetView();
    else if (QorIVynFatherAccess_var placed{element})
      view = placed->GetReferenceView();
    // The line is still open at this point. PrintView would end it, so this branch has to write
    // the newline itself before moving on.
    if (!view) {
      oStream << "  (no view)\n";
      continue;
    }
    PrintView(oStream, view, iIndent + "  ");
  }
}

}  // namespace

// References are built first and on their own; Place then ties them into the tree, so one
// reference can have several parents. The layout ends up with 3 sheet instances of 2 sheets.
QorBaseUnknown_var VynHostBuildDocument() {
  QorVynCoreLayoutFactory layouts;
  QorBaseUnknown_var layout = BuildReference(layouts);
  QorBaseUnknown_var a4 = BuildSheet(297, 210), a3 = BuildSheet(420, 297);
  Place<QorVynCoreSheetInstFactory>(a4, layout);
  Place<QorVynCoreSheetInstFactory>(a3, layout);
  Place<QorVynCoreSheetInstFactory>(a4, layout);  // the same sheet placed twice
  // The A3 sheet is built at 420 x 297 and turned afterwards; the tree prints whatever
  // GetSheetSize answers after the turn.
  if (QorIVynSheet_var portrait{a3}) portrait->SetOrientation(QorIVynSheet::Portrait);

  QorBaseUnknown_var front = BuildView(), side = BuildView(), capture = BuildView("VYNCapture");
  QorBaseUnknown_var mbd = BuildView("MBDView");
  Place<QorVynCoreViewInstFactory>(front, a4);
  Place<QorVynCoreViewInstFactory>(side, a4);
  Place<QorVynCoreViewInstFactory>(front, a4);  // the same view placed twice
  Place<QorVynCoreViewInstFactory>(capture, a4);
  // Placing the MBD view inside the capture gives the walk a nested container, and an instance
  // that reaches its view through QorIVynFatherAccess.
  Place<QorVynCoreViewInstFactory>(mbd, capture);
  QorVynCoreSupplementalGeometryFactory geometries;
  QorBaseUnknown_var geometry = BuildReference(geometries);
  Place<QorVynCoreSupplementalGeometryInstanceFactory>(geometry, capture);

  QorVynCoreAnnotationSetFactory sets;
  QorBaseUnknown_var set = BuildReference(sets);
  // The annotation set annotates a product, whose root occurrence its captures are shown over.
  QorPLMSession* plm = QorPLMSession::Current();
  QorBaseUnknown_var product = plm ? plm->CreateReference("PCCMemNMVReference") : QorBaseUnknown_var();
  if (QorIVynAnnotatedProductAccess_var annotated{set}) annotated->SetAnnotatedProduct(product);
  // The capture and the MBD view gain a second parent here: the same references already stand
  // under the A4 sheet and under the capture.
  Place<QorVynCoreViewInstFactory>(capture, set);
  Place<QorVynCoreViewInstFactory>(mbd, set);

  // Two changes whose events the recorder keeps: a frame change of the first sheet, and a
  // modification of the first view, which wires its channel to its instances first.
  if (QorIVynSheet_var sheet{a4})
    sheet->SetFrameMode(sheet->GetFrameMode() == QorIVynSheet::FrameShown ? QorIVynSheet::FrameHidden
                                                                          : QorIVynSheet::FrameShown);
  // The modification names the front view and is dispatched through that view's own events
  // interface, so source and channel are the same object.
  if (QorIModelEvents_var events{front}) {
    QorModify modification(front);
    events->Dispatch(modification);
  }
  return layout;
}

// The A4 sheet's whole subtree appears under each of its two instances, since the walk follows
// instances and not sheets.
void VynHostPrintDocumentTree(std::ostream& oStream, const QorBaseUnknown_var& iLayout) {
  ByName<QorIVynSheetsContainer> sheets(iLayout, "QorIVynSheetsContainer");
  if (!sheets) {
    oStream << VynHostLabel(iLayout) << ": no layout\n";
    return;
  }
  QorListValQorBaseUnknown_var sheetInstances = sheets->GetSheetInstances();
  QorIZebSheetsContainer_var numbering(iLayout);
  // The container lists a sheet once per instance of it: count each sheet once.
  std::vector<QorBaseUnknown*> distinctSheets;
  for (const QorBaseUnknown_var& sheet : sheets->GetSheets()) {
    // Identity is taken from GetImpl, so handles on different interfaces of one sheet still count
    // as one. The vector holds plain pointers used for comparison and owns nothing. For the sheets
    // A4, A3, A4 it ends with two entries.
    QorBaseUnknown* impl = sheet ? sheet->GetImpl() : nullptr;
    if (impl && std::find(distinctSheets.begin(), distinctSheets.end(), impl) == distinctSheets.end())
      distinctSheets.push_back(impl);
  }
  oStream << "layout " << VynHostLabel(iLayout) << ": " << sheetInstances.Size() << " sheet instance(s) of "
          << distinctSheets.size() << " sheet(s)\n";
  for (const QorBaseUnknown_var& element : sheetInstances) {
    int number = 0;
    // Set back to 0 on any answer but S_OK, so a value written by a refused call is not printed; 0
    // thus means "no number".
    if (!numbering || numbering->GetSheetNumber(element, number) != S_OK) number = 0;
    oStream << "  sheet instance " << VynHostLabel(element) << "  number " << number;
    QorIVynSheetInstance_var sheetInstance(element);
    QorIVynSheet_var sheet = sheetInstance ? sheetInstance->GetSheet() : QorIVynSheet_var();
    if (!sheet) {
      oStream << "  (no sheet)\n";
      continue;
    }
    QorVynSheetSize size = sheet->GetSheetSize();
    oStream << " -> sheet " << VynHostLabel(sheet) << "  " << size.width << " x " << size.height
            << (sheet->GetOrientation() == QorIVynSheet::Portrait ? " portrait" : " landscape") << "\n";
    PrintViews(oStream, sheet, "    ");
  }
}

// Reads the recorder without emptying it, so a second call prints the same events again.
void VynHostPrintRecordedEvents(std::ostream& oStream) {
  for (const QorOMEvent& event : QorOMRecorder::Events()) oStream << event.ToString() << "\n";
}

namespace {

// Members are destroyed in reverse order, so the layout handle goes before the session it was
// built in. Keep the layout declared after the session.
struct Story {
  std::unique_ptr<QorPLMSession> session;
  QorBaseUnknown_var layout;
};

// The story is created at the first call and lives until the program ends, or is emptied earlier
// by VynHostEndStory.
Story& TheStory() {
  static Story story;
  return story;
}

int RunDocument(std::ostream& oStream) {
  QorBaseUnknown_var layout = VynHostStoryLayout();
  if (!layout) {
    oStream << "no document\n";
    return 1;
  }
  VynHostPrintDocumentTree(oStream, layout);
  oStream << "-- events of the two changes made after the build (a frame change, a modification of a view)\n";
  // VynHostApplyAndPrintFormats clears the recorder, so these events have to be printed before the
  // formats are applied.
  VynHostPrintRecordedEvents(oStream);
  return 0;
}

}  // namespace

// The session pointer doubles as the "already built" mark. If the build answers an empty layout,
// later calls answer that same empty layout without trying again, until VynHostEndStory resets the
// mark.
QorBaseUnknown_var VynHostStoryLayout() {
  Story& story = TheStory();
  if (!story.session) {
    // The session comes first because the build asks QorPLMSession::Current() for the session in
    // which it creates the annotated product.
    story.session = std::make_unique<QorPLMSession>();
    story.layout = VynHostBuildDocument();
  }
  return story.layout;
}

// The layout handle is emptied before its session is destroyed. Afterwards the session is null
// again, so the next VynHostStoryLayout builds a new document.
void VynHostEndStory() {
  Story& story = TheStory();
  story.layout = QorBaseUnknown_var();
  story.session.reset();
}

VYN_HOST_SECTION(10, "Document",
                 "The host's document, built through the core library and walked through the modeler's interfaces.",
                 RunDocument)
