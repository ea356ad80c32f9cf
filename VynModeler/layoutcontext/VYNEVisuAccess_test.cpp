/*
 * Checks the visu access of annotation sets and captures on a small test document: what is made
 * once and kept, what a capture shares with its set, and how it finds that set. Cell reference
 * counts and object identity show sharing, where equal values would not be enough. The capture
 * tests build the structure step by step and ask again after each step, so a remembered answer can
 * be told from a fresh search.
 */
#include "VynTestKit.h"

#include "interfaces/VYNIVisuAccess.h"
#include "layoutcontext/QorVynLayoutContextBuildScope.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPresentationSet.h"
#include "QorOMRecorder.h"
#include "QorRootOccurrenceMgr.h"
#include "QorWxnBgndEmbeddedCell.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Turns a list into labels, so that two lists compare by content and order and a failure prints
// readable names.
Strings Labels(const QorListValQorBaseUnknown_var& iList) {
  Strings labels;
  for (const QorBaseUnknown_var& element : iList) labels.push_back(QorOMRecorder::Label(element));
  return labels;
}

// Adds two set-ups to the kit's fixture: an annotated product, without which a set has no
// occurrence, and a capture that is on a sheet but in no annotation set.
class VisuAccessTest : public VynKitTest {
 protected:
  /// Gives the document's annotation set a product to annotate.
  QorBaseUnknown_var Annotate(VynTestDocument& ioDocument) {
    QorBaseUnknown_var product = ioDocument.Session().CreateReference("PCCMemNMVReference");
    EXPECT_EQ(QorIVynAnnotatedProductAccess_var(ioDocument.annotationSet)->SetAnnotatedProduct(product), S_OK);
    return product;
  }
  /// A new capture placed on the first sheet (its instance given), whose layout's current annotation
  /// set is the document's, which does not hold the capture yet.
  QorBaseUnknown_var CaptureOnSheetOfCurrentSet(VynTestDocument& ioDocument, QorBaseUnknown_var& oOnSheet) {
    QorBaseUnknown_var capture = VynKit::NewView("VYNCapture");
    // The instance goes back to the caller, so the test can hold it for as long as the placement
    // matters.
    oOnSheet = VynKit::PlaceViewRadians(capture, ioDocument.sheet1, 10.0, 10.0);
    // The set is presented in the layout first and made its current set afterwards.
    EXPECT_EQ(QorIVynPresentationSet_var(ioDocument.layout)->AddPresentedComponent(ioDocument.annotationSet), S_OK);
    EXPECT_EQ(QorIVynLayoutSession_var(ioDocument.layout)
                  ->SetCurrentAnnotationSet(QorIVynAnnotationSet_var(ioDocument.annotationSet)),
              S_OK);
    return capture;
  }
};

TEST_F(VisuAccessTest, AnAnnotationSetMakesItsRootOccurrenceAndCellOnceOverItsProduct) {
  VynTestDocument doc;
  Annotate(doc);
  VYNIVisuAccess_var access(doc.annotationSet);
  ASSERT_TRUE(access);
  QorIPLMNavOccurrence_var occurrence = access->GetRootOccurrence();
  ASSERT_TRUE(occurrence);
  // Compares implementation objects: the second request has to return the kept occurrence.
  EXPECT_EQ(access->GetRootOccurrence()->GetImpl(), occurrence->GetImpl());
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetOccurrence()->GetImpl(), occurrence->GetImpl());
  EXPECT_EQ(access->GetBackgroundEmbeddedCell(), cell);
  // Two requests have been made and the count is still 1, because the getter lends the cell
  // without adding a reference.
  EXPECT_EQ(cell->GetCount(), 1);
  // A reset drops the occurrence only; the next one is the same live root occurrence.
  EXPECT_EQ(access->ResetRootOccurrence(), S_OK);
  EXPECT_EQ(access->GetBackgroundEmbeddedCell(), cell);
  EXPECT_EQ(access->GetRootOccurrence()->GetImpl(), occurrence->GetImpl());
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(VisuAccessTest, AnAnnotationSetWithoutProductHasNeitherOccurrenceNorCellAndKeepsTrying) {
  VynTestDocument doc;
  VYNIVisuAccess_var access(doc.annotationSet);
  // Neither failure is remembered: nothing is stored when no product is found, so the same access
  // succeeds once the product is there.
  EXPECT_FALSE(access->GetRootOccurrence());
  EXPECT_EQ(access->GetBackgroundEmbeddedCell(), nullptr);
  Annotate(doc);
  EXPECT_TRUE(access->GetRootOccurrence());
  EXPECT_NE(access->GetBackgroundEmbeddedCell(), nullptr);
}

TEST_F(VisuAccessTest, ACaptureOfAnAnnotationSetSharesItsCellAndRootOccurrence) {
  VynTestDocument doc;
  Annotate(doc);
  VYNIVisuAccess_var setAccess(doc.annotationSet);
  VYNIVisuAccess_var captureAccess(doc.capture);
  ASSERT_TRUE(captureAccess);
  // The set is given explicitly, so the capture does not have to search for it.
  EXPECT_EQ(captureAccess->SetAnnotationSet(doc.annotationSet), S_OK);
  QorWxnBgndEmbeddedCell* cell = captureAccess->GetBackgroundEmbeddedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell, setAccess->GetBackgroundEmbeddedCell());
  // One reference is held by the set's access and one by the capture's.
  EXPECT_EQ(cell->GetCount(), 2);
  EXPECT_EQ(captureAccess->GetRootOccurrence()->GetImpl(), setAccess->GetRootOccurrence()->GetImpl());
  // A capture that made its own occurrence would bring this to 2.
  EXPECT_EQ(QorRootOccurrenceMgr::LiveRootOccurrences(), 1);
  // The same annotation set again keeps both.
  EXPECT_EQ(captureAccess->SetAnnotationSet(doc.annotationSet), S_OK);
  EXPECT_EQ(captureAccess->GetBackgroundEmbeddedCell(), cell);
  EXPECT_EQ(cell->GetCount(), 2);
  // Clearing it gives the cell back.
  EXPECT_EQ(captureAccess->SetAnnotationSet(QorBaseUnknown_var()), S_OK);
  // Only the set's own reference is left. The capture's was given back during the call, without
  // waiting for another request.
  EXPECT_EQ(cell->GetCount(), 1);
}

TEST_F(VisuAccessTest, ACaptureFindsTheAnnotationSetThatInstantiatesIt) {
  VynTestDocument doc;
  VYNIVisuAccess_var captureAccess(doc.capture);
  // No set was given before, so this answer comes from the search through the capture's instances.
  QorBaseUnknown_var set = captureAccess->GetAnnotationSet();
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetImpl(), doc.annotationSet->GetImpl());
}

TEST_F(VisuAccessTest, ACaptureOnASheetTakesTheLayoutsCurrentAnnotationSetOnlyWhenThatSetHoldsIt) {
  VynTestDocument doc;
  QorBaseUnknown_var onSheet;
  QorBaseUnknown_var capture = CaptureOnSheetOfCurrentSet(doc, onSheet);
  VYNIVisuAccess_var access(capture);
  // The search gets from the sheet to the layout and its current set, then rejects that set
  // because none of its view instances is of this capture.
  EXPECT_FALSE(access->GetAnnotationSet());
  // Once the current set holds an instance of the capture, the capture is shown in it.
  QorBaseUnknown_var inSet = VynKit::PlaceViewRadians(capture, doc.annotationSet);
  // No build is running, so the earlier null was not remembered. The capture now has an instance
  // on the sheet and one in the set, and both routes lead to the same set.
  QorBaseUnknown_var set = access->GetAnnotationSet();
  ASSERT_TRUE(set);
  EXPECT_EQ(set->GetImpl(), doc.annotationSet->GetImpl());
}

TEST_F(VisuAccessTest, ACaptureInNoAnnotationSetIsSearchedOncePerBuildAndAfreshAfterIt) {
  VynTestDocument doc;
  QorBaseUnknown_var onSheet;
  QorBaseUnknown_var capture = CaptureOnSheetOfCurrentSet(doc, onSheet);
  VYNIVisuAccess_var access(capture);
  // Declared outside the block, so the test still holds the instance when the second build
  // searches.
  QorBaseUnknown_var inSet;
  {
    QorVynLayoutContextBuildScope building;
    // Searches in full, finds nothing and notes this build.
    EXPECT_FALSE(access->GetAnnotationSet());
    // A build never changes the structure; if something did, the build keeps the answer it found,
    // and so does a build nested in it.
    inSet = VynKit::PlaceViewRadians(capture, doc.annotationSet);
    // The structure would now give the set, so a null here shows that the noted build answered
    // instead of a new search.
    EXPECT_FALSE(access->GetAnnotationSet());
    QorVynLayoutContextBuildScope nested;
    EXPECT_FALSE(access->GetAnnotationSet());
  }
  // Outside a build, and in the next one, the capture is searched again.
  {
    QorVynLayoutContextBuildScope next;
    // This build has another number than the noted one, so the search runs again and finds the
    // set.
    QorBaseUnknown_var set = access->GetAnnotationSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetImpl(), doc.annotationSet->GetImpl());
  }
  EXPECT_TRUE(VynKit::CheckLineTexts().empty());
}

TEST_F(VisuAccessTest, AnMBDViewUnderTwoCapturesIsListedOnceWhereItIsFirstFound) {
  VynTestDocument doc;
  QorBaseUnknown_var capture2 = VynKit::NewView("VYNCapture");
  QorBaseUnknown_var mbd2 = VynKit::NewView("MBDView");
  // The handles i1 to i3 are not read again; they hold the placements during the walk. With them,
  // mbd2 lies under two captures.
  QorBaseUnknown_var i1 = VynKit::PlaceViewRadians(capture2, doc.annotationSet);
  QorBaseUnknown_var i2 = VynKit::PlaceViewRadians(mbd2, doc.capture);
  QorBaseUnknown_var i3 = VynKit::PlaceViewRadians(mbd2, capture2);
  QorListValQorBaseUnknown_var views;
  views.Append(doc.layout);  // emptied first
  EXPECT_EQ(VYNIVisuAccess_var(doc.annotationSet)->GetMBDViews(views), S_OK);
  // A walk that did not filter would list mbd2 twice and give three entries. The comparison is by
  // position, so the order of discovery is checked as well.
  EXPECT_EQ(Labels(views), (Strings{QorOMRecorder::Label(mbd2), QorOMRecorder::Label(doc.mbdView)}));
}

TEST_F(VisuAccessTest, SupplementalGeometriesAreTheSameWhateverTheOption) {
  VynTestDocument doc;
  VYNIVisuAccess_var access(doc.annotationSet);
  QorListValQorBaseUnknown_var first, second, planes;
  // The two options are arbitrary and different; only the equality of the two lists matters.
  EXPECT_EQ(access->GetSupplementalGeometries(first, 0), S_OK);
  EXPECT_EQ(access->GetSupplementalGeometries(second, 7), S_OK);
  EXPECT_EQ(Labels(first), Labels(second));
  EXPECT_EQ(access->GetSupportPlanes(planes), S_OK);
}

}  // namespace
