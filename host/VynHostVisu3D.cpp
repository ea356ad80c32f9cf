/*
 * Builds an annotation set whose capture holds two MBD views, then checks and prints what the
 * modeler displays for it. The objects made at the start serve the later stages: the visu access
 * and filters are read, a view filter is attached and the filters are read again, and last the
 * set's 3D tree is built, modified and used for a pick. That tree is printed through one pointer
 * from GiveRep to UnreferenceRep, so successive prints show the effect of each change. Failed
 * checks add up without stopping the run, but a missing interface that later stages need ends it
 * early with one more failure.
 */
#include "VynHostVisu3D.h"
#include "VynHostReportText.h"

#include "VynHostSection.h"
#include "VynHostSessions.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCoreView.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMSession.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisFilter.h"
#include "QorVyn3DBagReps.h"
#include "QorVynCoreFactories.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"
#include "interfaces/VYNIVisuAccess.h"

#include <string>

namespace {

/// The label of a representation that has one of its own.
std::string RepName(const QorRep* iRep) {
  // A label containing '#' is not taken as a name: "Rep#3" gives an empty string, while
  // "MBDView.1" comes back unchanged. The empty answer lets the rep-path print fall back on the
  // class name.
  const std::string label = VynHostLabel(const_cast<QorRep*>(iRep));
  return label.find('#') == std::string::npos ? label : std::string();
}

void PrintTree(std::ostream& oStream, const char* iWhen, const QorRep* iRep) {
  oStream << "  tree " << iWhen << ":\n";
  std::string dump = QorDumpRepTree(iRep, &RepName);
  std::size_t start = 0;
  while (start < dump.size()) {
    const std::size_t end = dump.find('\n', start);
    oStream << "    " << VynHostFilterText(dump.substr(start, end - start)) << "\n";
    start = end + 1;
  }
}

QorBaseUnknown_var Build(QorZebCoreFactory& ioFactory, const char* iCreationType) {
  QorIType_var type;
  if (iCreationType) type = QorKBEType::Make(iCreationType);
  return ioFactory.BuildComponent(type, nullptr);
}

// The reference and its parent go to the factory's constructor, so BuildComponent is given
// neither. The reference comes first: Place(capture, set) puts the capture under the set.
template <class Factory>
QorBaseUnknown_var Place(QorBaseUnknown* iReference, QorBaseUnknown* iParent) {
  Factory factory(iReference, iParent);
  return factory.BuildComponent(nullptr, nullptr);
}

/// The 2D-layout filter of the capture's view, as the platform would give it: it keeps its listeners.
class VynHostViewFilter : public QorIWxnVisuFilterAccess {
  QOR_DECLARE_CLASS(VynHostViewFilter)
 public:
  // Only records the call, under the kind "host", which the run prints beside the library's
  // notifications; no listener is stored or called back.
  HRESULT AddListener(QorBaseUnknown* iListener) override {
    QorOMRecorder::Record("host", "AddListener(" + VynHostLabel(iListener) + ")");
    return S_OK;
  }
  HRESULT RemoveListener(QorBaseUnknown* iListener) override {
    QorOMRecorder::Record("host", "RemoveListener(" + VynHostLabel(iListener) + ")");
    return S_OK;
  }
  int GetFilterMode() override { return 1; }
  // This query and the two below succeed without writing their outputs, so a caller keeps the
  // values it put there.
  HRESULT GetObjectFlag(QorBaseUnknown*, int, bool&) override { return S_OK; }
  HRESULT GetObjectTriple(QorBaseUnknown*, int&, int&, int&, int&) override { return S_OK; }
  HRESULT GetObjectValue(QorBaseUnknown*, int&, int&) override { return S_OK; }
};

// A null filter is accepted and prints as none. Paths, uncut marks and properties share one index
// that runs from 1 to GetPathCount().
void PrintFilter(std::ostream& oStream, const char* iName, const QorVisAnnotation* iFilter) {
  oStream << "  " << iName << ": ";
  if (!iFilter) {
    oStream << "none\n";
    return;
  }
  oStream << "annotation mode " << iFilter->GetMode() << ", " << iFilter->GetPathCount() << " path(s)\n";
  for (int i = 1; i <= iFilter->GetPathCount(); ++i)
    oStream << "    " << QorDescribePath(iFilter->GetPath(i)) << (iFilter->IsUncut(i) ? " uncut" : "")
            << VynHostFilterProperties(iFilter->GetProperties(i)) << "\n";
}

// Asks the access for the filters anew at each call, so the print made after the attachment shows
// what it answers then. iAccess must not be null.
void PrintFilters(std::ostream& oStream, const VYNIFilterAccess_var& iAccess) {
  PrintFilter(oStream, "displayed elements", iAccess->GetDisplayedElementsFilter());
  PrintFilter(oStream, "secondary displayed elements", iAccess->GetSecondaryDisplayedElementsFilter());
  PrintFilter(oStream, "plane objects", iAccess->GetPlaneObjectsFilter());
  PrintFilter(oStream, "product", iAccess->GetProductFilter());
  PrintFilter(oStream, "product occurrence", iAccess->GetProductOccurrenceFilter());
}

}  // namespace

QOR_IMPLEMENT_CLASS(VynHostViewFilter, TypeOfClass_Implementation, QorIWxnVisuFilterAccess, "QorNull")

int VynHostRunVisu3D(std::ostream& oStream) {
  VynHostExpectations expect(oStream);
  QorPLMSession session;
  QorVynCoreAnnotationSetFactory sets;
  QorVynCoreViewFactory views;
  QorVynCoreSupplementalGeometryFactory geometries;
  QorBaseUnknown_var set = Build(sets, "VYNAnnotationSet");
  QorBaseUnknown_var capture = Build(views, "VYNCapture");
  QorBaseUnknown_var mbd = Build(views, "MBDView");
  QorBaseUnknown_var geometry = Build(geometries, "VYNSupplementalGeometry");
  QorBaseUnknown_var product = session.CreateReference("PCCMemNMVReference");
  // Placed from the top down: capture in set, view in capture, geometry in view. The MBD-view
  // search and the displayed paths below depend on this nesting.
  Place<QorVynCoreViewInstFactory>(capture, set);
  Place<QorVynCoreViewInstFactory>(mbd, capture);
  Place<QorVynCoreSupplementalGeometryInstanceFactory>(geometry, mbd);
  QorIVynAnnotatedProductAccess_var annotated(set);
  expect.Check(annotated && annotated->SetAnnotatedProduct(product) == S_OK, "the annotation set annotates a product");
  QorIVynVersion_var version(capture);
  expect.Check(version && version->SetVersion(2) == S_OK, "the capture is at version 2");
  // A capture shows one plane of each of its views: a second MBD view carries the second plane.
  QorBaseUnknown_var mbd2 = Build(views, "MBDView");
  Place<QorVynCoreViewInstFactory>(mbd2, capture);
  QorIVynDisplayedSupportPlaneSet_var displayed(capture);
  // Each round adds one plane and displays it, which gives two of the four paths expected below. A
  // view without a plane manager leaves plane null, and the check then fails before plane is
  // dereferenced.
  for (const QorBaseUnknown_var& view : {mbd, mbd2}) {
    QorIZebSupportPlaneManager_var planes(view);
    QorIZebSupportPlane_var plane = planes ? planes->AddSupportPlane(nullptr) : QorIZebSupportPlane_var();
    expect.Check(
        plane && displayed && displayed->AddDisplayedSupportPlane(QorBaseUnknown_var(plane->GetImpl())) == S_OK,
        "a support plane of an MBD view is displayed by the capture");
  }

  VYNIVisuAccess_var captureAccess(capture), setAccess(set);
  VYNIFilterAccess_var filters(capture);
  if (!captureAccess || !setAccess || !filters) {
    oStream << "  the capture answers no visu access or no filter access\n";
    return expect.Failures() + 1;
  }
  oStream << "-- visu access of " << VynHostLabel(capture) << "\n";
  oStream << "  annotation set " << VynHostLabel(captureAccess->GetAnnotationSet()) << ", root occurrence of "
          << VynHostLabel(product) << (captureAccess->GetRootOccurrence() ? " made" : " missing") << "\n";
  QorWxnBgndEmbeddedCell* cell = captureAccess->GetBackgroundEmbeddedCell();
  // Compares addresses: the set's access must answer the very same cell object. A null cell fails
  // the check too, even if both are null.
  expect.Check(cell && cell == setAccess->GetBackgroundEmbeddedCell(), "the capture shares its annotation set's cell");
  if (cell) oStream << "  one background embedded cell for both, held " << cell->GetCount() << " times\n";
  QorListValQorBaseUnknown_var found;
  setAccess->GetMBDViews(found);
  oStream << "  MBD views below " << VynHostLabel(set) << ":";
  for (const QorBaseUnknown_var& view : found) oStream << " " << VynHostLabel(view);
  oStream << "\n";

  oStream << "-- filters of " << VynHostLabel(capture) << "\n";
  PrintFilters(oStream, filters);
  // The geometry placed in MBDView.1 has a 3D display: it is displayed through the view and on its own.
  expect.Check(filters->GetDisplayedElementsFilter() && filters->GetDisplayedElementsFilter()->GetPathCount() == 4,
               "two support-plane paths and two supplemental-geometry paths are displayed");

  oStream << "-- the view filter of " << VynHostLabel(capture) << " is attached\n";
  auto* viewFilter = new VynHostViewFilter;
  QorBaseUnknown_var viewFilterHandle(viewFilter);
  // The handle was made first, so it keeps the filter alive when this gives up the reference held
  // since new.
  viewFilter->Release();
  // Drops the events of the setup, so that the print and the count of two notifications below
  // start from the attachment.
  QorOMRecorder::Clear();
  // If the capture does not answer the listener interface, nothing is attached, and the
  // notification check below finds 0 instead of 2.
  if (QorIWxnViewVisuFilterListener_var listener{capture}) listener->OnVisuFilterAttached(capture, viewFilter);
  for (const QorOMEvent& event : QorOMRecorder::Events())
    if (event.kind == "notify" || event.kind == "host") oStream << "  " << event.ToString() << "\n";
  expect.Check(QorOMRecorder::Texts("notify").size() == 2, "the annotation set and the capture are told");
  PrintFilters(oStream, filters);
  expect.Check(filters->GetProductFilter() != nullptr, "a new product filter is built after the change");

  // The annotation set in 3D: its tree, then with its capture current, then in ghost mode.
  oStream << "-- " << VynHostLabel(set) << " in 3D\n";
  VYNI3DVisu_var setVisu(set);
  QorIVynAnnotationSetSession_var setSession(set);
  if (!setVisu || !setSession) {
    oStream << "  the annotation set has no 3D visualisation or no session\n";
    return expect.Failures() + 1;
  }
  QorRep* shown = setVisu->GiveRep();
  expect.Check(shown != nullptr, "the annotation set gives its 3D representation");
  PrintTree(oStream, "after BuildRep", shown);
  // The session's state is set first and the change is then passed to the visualisation, whose
  // ModifyRep must answer 1. The ghost-mode step follows the same order.
  expect.Check(setSession->SetCurrentCapture(QorIVynCapture_var(capture)) == S_OK, "the capture becomes current");
  QorDbiModifyCurrentCapture currentCapture(set, capture);
  expect.Check(setVisu->ModifyRep(currentCapture) == 1, "the current-capture change is handled");
  PrintTree(oStream, "with the current capture", shown);
  expect.Check(setSession->SetGhostMode(1) == S_OK, "ghost mode is on");
  QorDbiModifyGhostMode ghost(set, 1);
  expect.Check(setVisu->ModifyRep(ghost) == 1, "the ghost-mode change is handled");
  PrintTree(oStream, "in ghost mode", shown);

  // A plane of the first MBD view picked: the rep path from the view's bag to the plane's rep.
  QorListValQorBaseUnknown_var mbdPlanes;
  // A view that answers no plane manager leaves the list empty, and the pick stage is then skipped
  // without adding a failure.
  if (QorIZebSupportPlaneManager_var manager{mbd}) manager->ListSupportPlanes(mbdPlanes);
  VYNI3DVisu_var mbdVisu(mbd);
  if (mbdVisu && mbdPlanes.Size() > 0) {
    QorPathElement picked;
    // The list counts from 1, so [1] is the first plane. The path runs from container to content:
    // the view, then the plane.
    picked.AddChildElement(mbd, mbdPlanes[1]);
    QorRepPath reps;
    expect.Check(mbdVisu->BuildRepPath(picked, reps) == S_OK, "the rep path of a picked plane is built");
    oStream << "  rep path of " << VynHostLabel(mbdPlanes[1]) << " picked in " << VynHostLabel(mbd) << ":";
    for (int i = 1; i <= reps.GetSize(); ++i) {
      const std::string name = RepName(reps.GetRep(i));
      oStream << " " << (name.empty() ? reps.GetRep(i)->IsA() : name);
    }
    oStream << "\n";
    // The same plane picked in the annotation set's 3D scene: the decoded path names the context.
    QorPathElement decoded;
    // Just the plane goes in; DecodeGraphic receives this path together with a pick left as
    // constructed, and the path is printed as it stands after the call.
    decoded.AddChildElement(mbdPlanes[1]);
    QorPickPath pick;
    expect.Check(setVisu->DecodeGraphic(pick, decoded) == S_OK, "the pick is decoded");
    oStream << "  decoded pick of " << VynHostLabel(mbdPlanes[1]) << " in " << VynHostLabel(set) << ":";
    for (int i = 1; i <= decoded.GetSize(); ++i) oStream << " " << VynHostLabel(decoded.GetElement(i));
    oStream << "\n";
  }
  // Comes after the last use of shown. The early returns above lie before GiveRep, so they have
  // nothing to give back.
  setVisu->UnreferenceRep();
  return expect.Failures();
}

VYN_HOST_SECTION(65, "3D visualisation",
                 "A capture of an annotation set: its visu access and its filters, before and after its view filter "
                 "is attached; the annotation set in 3D.",
                 VynHostRunVisu3D)
