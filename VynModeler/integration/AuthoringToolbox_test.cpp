// The 3D view toolbox: what its creations make, and that a creation refused after it made objects
// takes them out of the document again; the driven support planes; the deletion of instances; the
// completion of an annotation's path from its context.
#include "factories/QorVynFactories.h"
#include "integration/QorVyn3DViewToolbox.h"

#include "QorCoreAuthoringServices.h"
#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorDrwStandardRep.h"
#include "QorHvlKnowledgeServices.h"
#include "QorIDrwStandard.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynLayout.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynSheetInstance.h"
#include "QorKBEObjects.h"
#include "QorOMRecorder.h"
#include "QorPLMClientCoreRepRefServices.h"
#include "QorPLMTypes.h"
#include "QorPathElement.h"
#include "QorVisFilter.h"
#include "QorWxnClippingToolbox.h"
#include "VYNIFilterAccess.h"

#include "VynTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Base of the toolbox tests: one "ISO" standard per test, made when first asked for, so that the
// objects of a test share it.
class AuthoringToolboxTest : public VynSessionTest {
 protected:
  // The standard is dropped before the base fixture's teardown, as it was created in that
  // fixture's session.
  void TearDown() override {
    standard = nullptr;
    VynSessionTest::TearDown();
  }
  QorIDrwStandard_var Standard() {
    if (!standard) standard = QorIDrwStandard_var(QorDrwStandardRep::Create(Session(), "ISO"));
    return standard;
  }
  int Count(const char* iLateType) { return Session().CountOf(iLateType); }
  QorIDrwStandard_var standard;
};

TEST_F(AuthoringToolboxTest, ACaptureInAnAnnotationSetIsInstantiatedAndItsOneRepresentationGetsStatus0) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference", "Product.1");
  QorBaseUnknown_var set = QorVyn3DViewToolbox::CreateAnnotationSet(product, Standard());
  ASSERT_TRUE(set);
  QorBaseUnknown_var capture = QorVyn3DViewToolbox::CreateCapture(set);
  ASSERT_TRUE(capture);
  // Creating the capture in a set also makes its instance there; the test asks for no instance
  // itself.
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), 1);
  QorListValQorBaseUnknown_var representations;
  QorIVynPLMReference_var(capture)->ListChildren(QorPLMCoreType::RepInstance, representations);
  // The size is asserted before the access below, because these lists count from 1 and the element
  // must exist.
  ASSERT_EQ(representations.Size(), 1);
  QorIPLMNavRepReference* raw = nullptr;
  ASSERT_EQ(QorIPLMNavRepInstance_var(representations[1])->GetRepReference(&raw), S_OK);
  // The smart pointer holds a reference of its own, so the one handed out with raw can be given
  // back at once. Released first, the object could be gone before it is used.
  QorIPLMNavRepReference_var representation(raw);
  raw->Release();
  // Starts at a value other than the expected 0, so that a status left unwritten fails the check.
  int status = -1;
  ASSERT_EQ(QorPLMClientCoreRepRefServices::GetRepRefStatus(representation, status), S_OK);
  EXPECT_EQ(status, 0);
}

TEST_F(AuthoringToolboxTest, ACaptureInASetWithoutAnnotatedProductIsRefusedAndRemoved) {
  // The factory is used directly because the toolbox's CreateAnnotationSet takes a product, and
  // this set must have none.
  QorIVynAnnotationSetFactory_var factory = QorVynFactories::VynAnnotationSetFactory();
  ASSERT_EQ(factory->SetParamStandard(Standard()), S_OK);
  QorBaseUnknown_var set(factory->BuildVynAnnotationSet());
  ASSERT_TRUE(set);
  // Counted once the set exists, so that an equal count at the end shows that only the refused
  // creation's objects are gone.
  const int components = Session().Count();
  ClearTraces();
  EXPECT_FALSE(QorVyn3DViewToolbox::CreateCapture(set));
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
  // The two counts name the kinds that must not stay behind; the total below also catches an
  // object of any other kind.
  EXPECT_EQ(Count("PCCMemVYNCapture"), 0);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), 0);
  EXPECT_EQ(Session().Count(), components);
}

TEST_F(AuthoringToolboxTest, A3DViewOfAnotherTypeThanMBDViewCreatesNothing) {
  VynTestDocument doc;
  const int components = doc.Session().Count();
  QorIType_var captureType;
  // The type is a real one, found by name, so the refusal below comes from the kind of view and
  // not from a failed lookup.
  ASSERT_EQ(QorHvlTypeProtectedServices::RetrieveKnowledgeType("VYNCapture", captureType), S_OK);
  EXPECT_FALSE(QorVyn3DViewToolbox::Create3DView(doc.view1, captureType, "ISO"));
  EXPECT_EQ(VynKit::CountCheckLines("BOOL IS FALSE", ""), 1);
  EXPECT_EQ(doc.Session().Count(), components);
}

TEST_F(AuthoringToolboxTest, ANoteViewIsACaptureOfViewType20WithoutInstance) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference", "Product.1");
  // Taken before the creation and compared after it, so the check holds whatever number of
  // instances the session starts with.
  const int instances = Count("PCCMemVYNCaptureInstance");
  QorBaseUnknown_var note = QorVyn3DViewToolbox::CreateNoteView(product, Standard());
  ASSERT_TRUE(note);
  QorIVynCapture_var capture(note);
  ASSERT_TRUE(capture);
  // Compared as a plain number, so that the code itself is pinned down and not just the name of an
  // enumerator.
  EXPECT_EQ(static_cast<int>(capture->GetViewType()), 20);
  EXPECT_EQ(Count("PCCMemVYNCaptureInstance"), instances);
}

// The single creation accepts one plane and no other count, while the creation of all planes
// passes on whatever the feature gives. With two planes the first returns E_FAIL and a null plane,
// the second S_OK and a list of two.
TEST_F(AuthoringToolboxTest, ADrivenSupportPlaneNeedsExactlyOnePlane) {
  VynTestDocument doc;
  // The capture's core view feature drives the planes: it hands out as many as the case gives it.
  QorCoreFeature* feature = QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc.capture));
  ASSERT_NE(feature, nullptr);
  struct Case {
    int planes;
    HRESULT result;
  };
  // Zero and two are the neighbours of the one accepted count, so a test for "at least one" or "at
  // most one" would fail here.
  for (const Case& c : {Case{0, E_FAIL}, Case{1, S_OK}, Case{2, E_FAIL}}) {
    SCOPED_TRACE(c.planes);
    // Emptied at each turn; otherwise the planes would add up to 0, 1 and 3 over the three cases.
    feature->drivenPlanes = QorListValQorBaseUnknown_var();
    for (int i = 0; i < c.planes; ++i)
      feature->drivenPlanes.Append(Session().CreateReference("PCCMemNMVReference", "Plane"));
    // Declared inside the loop, so that the plane of the accepted case cannot be taken for a
    // result of the next one.
    QorBaseUnknown_var plane;
    EXPECT_EQ(QorVyn3DViewToolbox::CreateDrivenSupportPlane(doc.capture, doc.view1, doc.view2, plane), c.result);
    EXPECT_EQ(static_cast<bool>(plane), c.result == S_OK);
    QorListValQorBaseUnknown_var all;
    EXPECT_EQ(QorVyn3DViewToolbox::CreateAllDrivenSupportPlanesFromCapture(doc.capture, doc.view1, all), S_OK);
    EXPECT_EQ(all.Size(), c.planes);
  }
  const std::string one =
      "CreateDrivenSupportPlanes(" + QorOMRecorder::Label(doc.view1) + ", " + QorOMRecorder::Label(doc.view2) + ")";
  // The call is searched for, not compared with the whole record, which spans the three cases. Its
  // text also fixes the order of the two views.
  EXPECT_NE(std::find(feature->Calls().begin(), feature->Calls().end(), one), feature->Calls().end());
  QorBaseUnknown_var plane;
  // A missing first view gives E_UNEXPECTED, which a caller can tell from the E_FAIL of a wrong
  // number of planes.
  EXPECT_EQ(QorVyn3DViewToolbox::CreateDrivenSupportPlane(doc.capture, nullptr, doc.view2, plane), E_UNEXPECTED);
}

TEST_F(AuthoringToolboxTest, DeletingAMixedListIsOneDeletionAndAWrongElementDeletesNothing) {
  VynTestDocument doc;
  // The good element comes first and the wrong one, a capture instead of an instance, second: a
  // deletion that worked through the list without checking it beforehand would already have
  // removed the instance.
  QorListValQorBaseUnknown_var wrong;
  wrong.Append(doc.captureInstance);
  wrong.Append(doc.capture);
  const int components = doc.Session().Count();
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(wrong), E_FAIL);
  EXPECT_EQ(doc.Session().Count(), components);
  // The wrong element is refused through the result code alone, without a check line.
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());

  QorListValQorBaseUnknown_var mixed;
  mixed.Append(doc.mbdViewInstance);
  mixed.Append(doc.captureInstance);
  // The record must start empty here, since the events are compared below as one exact list.
  ClearTraces();
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(mixed), S_OK);
  EXPECT_EQ(doc.Session().CountOf("PCCMemMBDViewInstance"), 0);
  EXPECT_EQ(doc.Session().CountOf("PCCMemVYNCaptureInstance"), 1);  // the capture placed on the sheet
  // Both instances go in one DeleteEntities call, in the order of the list, and the annotation set
  // is then notified once for each removed child: two elements, two equal notifications.
  EXPECT_EQ(VynKit::RecordedEvents(),
            (std::vector<std::string>{"plm DeleteEntities(MBDViewInstance.1, CaptureInstance.1)",
                                      "notify DispatchNotification(AnnotationSet.1, QorDbiModifyRemoveChild)",
                                      "notify DispatchNotification(AnnotationSet.1, QorDbiModifyRemoveChild)"}));
  // An empty list is a success, not a wrong argument.
  EXPECT_EQ(QorVyn3DViewToolbox::DeleteVynCaptureAndMBDViewInstances(QorListValQorBaseUnknown_var()), S_OK);
}

// ---- path elements ------------------------------------------------------------------------------

class PathElementTest : public VynSessionTest {
 protected:
  // The annotation set shown in layouts (visualisation mode 0), presented by the document's layout
  // and current in it; sheet instance 1 the layout's current sheet.
  void MakeCurrent(VynTestDocument& ioDoc) {
    QorIVynAnnotationSetSession_var(ioDoc.annotationSet)->SetVisuMode(0);
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on.
    ASSERT_EQ(QorIVynPresentationSet_var(ioDoc.layout)->AddPresentedComponent(ioDoc.annotationSet), S_OK);
    ASSERT_EQ(QorIVynAnnotationSetSession_var(ioDoc.annotationSet)->SetCurrentLayout(QorIVynLayout_var(ioDoc.layout)),
              S_OK);
    QorIVynLayoutSession_var(ioDoc.layout)->SetCurrentSheet(QorIVynSheetInstance_var(ioDoc.sheetInstance1));
    // Drops what the preparation recorded, so that the tests see only the lines of the completion.
    ClearTraces();
  }
  // The elements are added from the top down, so the order of the list is the order of the path.
  static QorPathElement PathOf(std::initializer_list<QorBaseUnknown*> iElements) {
    QorPathElement path;
    for (QorBaseUnknown* element : iElements) path.AddChildElement(element);
    return path;
  }
  using Completion = HRESULT (*)(QorPathElement*&, QorPathElement*&, QorPathElement*&);
  // Both functions share one signature and are held to the same results, so each path test runs
  // its cases through both.
  static constexpr Completion kBoth[] = {&QorVyn3DViewToolbox::CompletePathElementFromContextPath,
                                         &QorVyn3DViewToolbox::CreateFullPathElementForAnnotation};
};

// The context names three elements, and the completion adds the sheet of the sheet instance as the
// fourth. With the two of the object path, the result has six.
TEST_F(PathElementTest, TheCurrentLayoutAndSheetInstanceGiveFourContextElementsBeforeTheObjectPath) {
  VynTestDocument doc;
  MakeCurrent(doc);
  QorPathElement context = PathOf({doc.annotationSet, doc.layout, doc.sheetInstance1});
  QorPathElement object = PathOf({doc.view1, doc.viewInstance1});
  for (Completion complete : kBoth) {
    // The parameters are references to pointers, which a call could change, so each turn passes
    // fresh ones.
    QorPathElement* contextPath = &context;
    QorPathElement* objectPath = &object;
    QorPathElement* made = nullptr;
    ASSERT_EQ(complete(contextPath, objectPath, made), S_OK);
    ASSERT_TRUE(made);
    // The path made is the caller's to delete; the unique_ptr does so even when a check fails.
    std::unique_ptr<QorPathElement> owned(made);
    EXPECT_EQ(VynKit::Labels(made->GetElements()),
              (std::vector<std::string>{"AnnotationSet.1", "Layout.1", "SheetInstance.1", "Sheet.1", "View.1",
                                        "ViewInstance.1"}));
    EXPECT_EQ(made->GetPosition(), 1);  // positioned at its top
    // The sheet went into the new path only: the context given still has its three elements.
    EXPECT_EQ(context.GetSize(), 3);
  }
  EXPECT_TRUE(QorOMRecorder::Texts("trace").empty());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(PathElementTest, ALayoutOrSheetInstanceThatIsNotCurrentIsTracedAndGivesNoPath) {
  VynTestDocument doc;
  MakeCurrent(doc);
  QorBaseUnknown_var otherLayout = VynKit::NewLayout();
  // Making the second layout may leave lines of its own, and the first case expects exactly one
  // trace.
  ClearTraces();
  struct Case {
    const char* what;
    QorBaseUnknown* layout;
    QorBaseUnknown* sheetInstance;
    const char* trace;
  };
  // Each case has one thing wrong. The first keeps the right sheet instance; the second keeps the
  // current layout, so that the sheet instance is what fails. The numbers 400 and 600 tell the two
  // refusals apart.
  const Case cases[] = {
      {"a layout that is not the set's current one", otherLayout, doc.sheetInstance1,
       "QorSysBftier(400, QorVyn3DViewToolbox::CompletePathElementFromContextPath)"},
      {"a sheet instance that is not the layout's current one", doc.layout, doc.sheetInstance2,
       "QorSysBftier(600, QorVyn3DViewToolbox::CompletePathElementFromContextPath)"},
  };
  QorPathElement object = PathOf({doc.view1});
  for (const Case& c : cases) {
    for (Completion complete : kBoth) {
      SCOPED_TRACE(c.what);
      QorPathElement context = PathOf({doc.annotationSet, c.layout, c.sheetInstance});
      QorPathElement* contextPath = &context;
      QorPathElement* objectPath = &object;
      QorPathElement* made = nullptr;
      EXPECT_EQ(complete(contextPath, objectPath, made), E_FAIL);
      EXPECT_EQ(made, nullptr);
      // The expected text names CompletePathElementFromContextPath for both functions, so
      // CreateFullPathElementForAnnotation must fail with that same single line.
      EXPECT_EQ(QorOMRecorder::Texts("trace"), std::vector<std::string>{c.trace});
      EXPECT_TRUE(VynKit::CheckLineTexts().empty());
      // Cleared at the end of each turn, as the next one again expects a single trace.
      ClearTraces();
    }
  }
}

// ---- detail and auxiliary captures ------------------------------------------------------------

// An annotation set on a product with a capture (the parent) and an MBD view; a supplemental geometry.
class DerivedCaptureTest : public AuthoringToolboxTest {
 protected:
  // The base comes first, since the session is needed to create the product. The parent capture
  // and the MBD view are made in the same set.
  void SetUp() override {
    AuthoringToolboxTest::SetUp();
    product = Session().CreateReference("PCCMemNMVReference", "Product.1");
    set = QorVyn3DViewToolbox::CreateAnnotationSet(product, Standard());
    ASSERT_TRUE(set);
    parent = QorVyn3DViewToolbox::CreateCapture(set);
    mbdView = QorVyn3DViewToolbox::CreateMBDView(set);
    geometry = VynKit::NewSupplementalGeometry();
    // After a fatal failure in SetUp, GoogleTest skips the test body, so the tests can use these
    // objects without asking again.
    ASSERT_TRUE(parent && mbdView && geometry);
    ClearTraces();
  }
  // The references go in the reverse order of the setup: these objects first, then the standard
  // and the session in the base classes.
  void TearDown() override {
    product = set = parent = mbdView = geometry = nullptr;
    AuthoringToolboxTest::TearDown();
  }
  QorBaseUnknown_var product, set, parent, mbdView, geometry;
};

TEST_F(DerivedCaptureTest, ADetailCaptureRefusedAtItsSketchLeavesNothingOfWhatItMade) {
  // Taken after SetUp, so the parent capture and the other prepared objects are part of the count
  // that must come back.
  const int components = Session().Count();
  const int captures = Count("PCCMemVYNCapture");
  // By then the capture, its instance, its detail object, an MBD view instance and a supplemental
  // geometry instance exist.
  QorWxnClippingToolbox::SetFailCreateUpdateSketchFromPlane(true);
  QorBaseUnknown_var sketch;
  EXPECT_FALSE(QorVyn3DViewToolbox::CreateDetailCapture(set, parent, mbdView, geometry, sketch));
  // The sketch is an output too, and must stay null when the creation is refused.
  EXPECT_FALSE(sketch);
  EXPECT_EQ(VynKit::CheckLineTexts(), std::vector<std::string>{"ON POINTER |NULL handler"});
  EXPECT_EQ(Session().Count(), components);
  EXPECT_EQ(Count("PCCMemVYNCapture"), captures);

  // Only EXPECTs stand above, so a failed check cannot leave the switch on for later tests. The
  // same arguments then succeed, which shows that the switch alone caused the refusal.
  QorWxnClippingToolbox::SetFailCreateUpdateSketchFromPlane(false);
  ClearTraces();
  QorBaseUnknown_var detail = QorVyn3DViewToolbox::CreateDetailCapture(set, parent, mbdView, geometry, sketch);
  ASSERT_TRUE(detail);
  EXPECT_TRUE(sketch);
  EXPECT_EQ(static_cast<int>(QorIVynCapture_var(detail)->GetViewType()), 11);
  // Exactly one capture more: the refused attempt left none that would make it two.
  EXPECT_EQ(Count("PCCMemVYNCapture"), captures + 1);
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(DerivedCaptureTest, AnAuxiliaryCaptureRefusedAfterItsCaptureExistsLeavesNothingOfWhatItMade) {
  // Counted before the extra reference below is created, hence the "+ 1" in the later checks.
  const int components = Session().Count();
  QorBaseUnknown_var notADescriptor = Session().CreateReference("PCCMemNMVReference", "Other.1");
  struct Case {
    const char* what;
    bool failAuxiliary;
    QorBaseUnknown* descriptor;
  };
  // The second is refused after its MBD view instance exists and its auxiliary object got its flag
  // and parent.
  const Case cases[] = {{"the auxiliary object cannot be made", true, nullptr},
                        {"the descriptor object is no virtual-object descriptor", false, notADescriptor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the first case uses the switch; the second must get past the making of the auxiliary
    // object to reach its descriptor.
    if (c.failAuxiliary) QorCoreAuthoringTestSwitches::CreateCaptureAuxiliary.FailAlways();
    const unsigned char flag = 1;
    EXPECT_FALSE(QorVyn3DViewToolbox::CreateAuxiliaryCapture(set, parent, mbdView, flag, c.descriptor));
    // Reset at every turn, even where it was not set, so that the second case and the final
    // creation run without it.
    QorCoreAuthoringTestSwitches::CreateCaptureAuxiliary.Reset();
    // One check line for each refusal; its text is left open because the two cases fail at
    // different points.
    EXPECT_EQ(VynKit::ReadCheckLines().size(), 1u);
    EXPECT_EQ(Session().Count(), components + 1);  // the reference made above
    ClearTraces();
  }
  const unsigned char flag = 1;
  // A null descriptor is accepted, so in the first case above the switch was the only reason for
  // the refusal.
  QorBaseUnknown_var auxiliary = QorVyn3DViewToolbox::CreateAuxiliaryCapture(set, parent, mbdView, flag, nullptr);
  ASSERT_TRUE(auxiliary);
  EXPECT_EQ(static_cast<int>(QorIVynCapture_var(auxiliary)->GetViewType()), 7);
  EXPECT_GT(Session().Count(), components + 1);
}

namespace {

// A capture as the platform's commands make it: in its annotation set, positioned against the set's
// product. Placed on a sheet, it makes its filters over its set's cell; a capture built on its own and
// placed on a sheet has neither set nor product to show, so it has no filter to give.
class CaptureOnASheetTest : public VynSessionTest {
 protected:
  // Counts the check lines whose file path contains iFile, so a folder and the start of a file
  // name are enough.
  static int CheckLinesOf(const char* iFile) {
    int count = 0;
    for (const VynCheckLine& line : VynKit::ReadCheckLines())
      if (line.file.find(iFile) != std::string::npos) ++count;
    return count;
  }
  // Asks for the five filters in one go, so that both halves of the test check the same set.
  static std::vector<QorVisAnnotation*> Filters(const VYNIFilterAccess_var& iAccess) {
    return {iAccess->GetDisplayedElementsFilter(), iAccess->GetPlaneObjectsFilter(),
            iAccess->GetSecondaryDisplayedElementsFilter(), iAccess->GetSecondaryPlaneObjectsFilter(),
            iAccess->GetProductOccurrenceFilter()};
  }
};

TEST_F(CaptureOnASheetTest, ACaptureMadeInItsAnnotationSetMakesItsFiltersOnASheet) {
  QorBaseUnknown_var product = Session().CreateReference("PCCMemNMVReference");
  QorIDrwStandard_var standard(QorDrwStandardRep::Create(Session(), "ISO"));
  QorBaseUnknown_var set = QorVyn3DViewToolbox::CreateAnnotationSet(product, standard);
  ASSERT_TRUE(set);
  QorBaseUnknown_var capture = QorVyn3DViewToolbox::CreateCapture(set);
  ASSERT_TRUE(capture);
  QorIVynSheetFactory_var sheets = QorVynFactories::VynSheetFactory();
  ASSERT_EQ(sheets->SetParamStandard(standard), S_OK);  // the sheet and the set share their standard
  QorBaseUnknown_var sheet = sheets->BuildVynSheet();
  // The capture is placed on the sheet before its filters are asked for, as they are made for a
  // capture on a sheet.
  QorIVynViewInstanceFactory_var place = QorVynFactories::VynViewInstanceFactory(capture, sheet);
  ASSERT_TRUE(place);
  ASSERT_TRUE(place->BuildVynViewInstance());
  // Forgets the lines of the preparation, so that the counts below belong to the filters alone.
  ClearTraces();
  VYNIFilterAccess_var access(capture);
  ASSERT_TRUE(access);
  for (QorVisAnnotation* filter : Filters(access)) EXPECT_NE(filter, nullptr);
  EXPECT_EQ(CheckLinesOf("layoutcontext/VYNEFilterAccessForCapture"), 0);
  EXPECT_EQ(CheckLinesOf("VYNEVisuAccessForCapture.cpp"), 0);

  // Built by the view factory alone: no annotation set, no product.
  QorIVynViewFactory_var views = QorVynFactories::VynViewFactory();
  // The same standard as the sheet's, so that the missing set and product are what sets this
  // capture apart.
  views->SetParamStandard(standard);
  views->SetParamCreationType(QorKBEType::Make("VYNCapture"));
  QorBaseUnknown_var alone = views->BuildVynView();
  QorIVynViewInstanceFactory_var placeAlone = QorVynFactories::VynViewInstanceFactory(alone, sheet);
  ASSERT_TRUE(placeAlone && placeAlone->BuildVynViewInstance());
  ClearTraces();
  VYNIFilterAccess_var without(alone);
  // The access itself is still answered for the lone capture; only the filters it gives are null.
  ASSERT_TRUE(without);
  for (QorVisAnnotation* filter : Filters(without)) EXPECT_EQ(filter, nullptr);
  // At least one line is asked for, not a fixed number: the refusal must be logged, however many
  // of the five requests log it.
  EXPECT_GT(CheckLinesOf("layoutcontext/VYNEFilterAccessForCapture"), 0);
}

}  // namespace
