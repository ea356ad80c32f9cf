#include "VynTestKit.h"

#include "visu3d/QorVynPickPathDecoder.h"

#include "QorOMRecorder.h"
#include "QorPathElement.h"

#include <string>
#include <vector>

namespace {
using Labels = std::vector<std::string>;

Labels LabelsOf(const QorPathElement& iPath) {
  Labels labels;
  for (int i = 1; i <= iPath.GetSize(); ++i) labels.push_back(QorOMRecorder::Label(iPath.GetElement(i)));
  return labels;
}

std::string L(const QorBaseUnknown_var& iObject) { return QorOMRecorder::Label(iObject); }

/// The document, with the supplemental geometry placed in the capture too.
class PickPathDecoderTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    doc = std::make_unique<VynTestDocument>();
    geometryInCapture = VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture);
  }
  void TearDown() override {
    geometryInCapture = nullptr;
    doc.reset();
    VynKitTest::TearDown();
  }
  /// What the display of the object makes of a decoded path.
  Labels Decode(const QorBaseUnknown_var& iObject, std::vector<QorBaseUnknown_var> iDecoded,
                const QorBaseUnknown_var& iCapture = QorBaseUnknown_var(),
                const QorBaseUnknown_var& iAnnotationSet = QorBaseUnknown_var()) {
    QorPathElement path;
    for (const QorBaseUnknown_var& element : iDecoded) path.AddChildElement(element);
    EXPECT_EQ(QorVynPickPathDecoder(iObject, iCapture, iAnnotationSet).Decode(path), S_OK);
    return LabelsOf(path);
  }

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var geometryInCapture;
};
}  // namespace

TEST_F(PickPathDecoderTest, AnAnnotationSetPutsItselfAndTheCapturesInstanceOverThePickedGeometrysInstance) {
  // The objects above the picked geometry go; the geometry is replaced by its instance in the capture.
  EXPECT_EQ(Decode(doc->annotationSet, {doc->view1, doc->supplementalGeometry}, doc->capture),
            (Labels{L(doc->annotationSet), L(doc->captureInstance), L(geometryInCapture)}));
  // Without a capture shown, the geometry's own instance in the annotation set.
  EXPECT_EQ(Decode(doc->annotationSet, {doc->supplementalGeometry}),
            (Labels{L(doc->annotationSet), L(doc->supplementalGeometryInstance)}));
}

TEST_F(PickPathDecoderTest, APathThatHoldsItsContextAlreadyIsLeftAsItIs) {
  // What lies above the picked element goes first: an annotation set there is no context yet.
  EXPECT_EQ(Decode(doc->annotationSet, {doc->supplementalGeometry, doc->annotationSet}, doc->capture),
            (Labels{L(doc->supplementalGeometry), L(doc->annotationSet)}));
  EXPECT_EQ(Decode(doc->annotationSet, {doc->annotationSet, doc->supplementalGeometry}, doc->capture),
            (Labels{L(doc->annotationSet), L(doc->captureInstance), L(geometryInCapture)}));
  EXPECT_EQ(Decode(doc->mbdViewInstance, {doc->mbdViewInstance, doc->view1}),
            (Labels{L(doc->mbdViewInstance), L(doc->view1)}));
  // Another display's object over the path is no reason to leave the display's own context out.
  EXPECT_EQ(Decode(doc->mbdViewInstance, {doc->view1}), (Labels{L(doc->mbdViewInstance), L(doc->view1)}));
}

TEST_F(PickPathDecoderTest, ACaptureInstanceShowsAPickedGeometryThroughTheInstanceInItsCapture) {
  EXPECT_EQ(Decode(doc->captureInstance, {doc->supplementalGeometry}),
            (Labels{L(doc->captureInstance), L(geometryInCapture)}));
  // A product element picked: the capture instance alone heads it.
  EXPECT_EQ(Decode(doc->captureInstance, {doc->view1}), (Labels{L(doc->captureInstance), L(doc->view1)}));
}

TEST_F(PickPathDecoderTest, ACaptureKeepsThePathFromThePickedElementDown) {
  EXPECT_EQ(Decode(doc->capture, {doc->view1, doc->supplementalGeometry, doc->view2}, doc->capture, doc->annotationSet),
            (Labels{L(doc->supplementalGeometry), L(doc->view2)}));
}

TEST_F(PickPathDecoderTest, AnElementNotInstancedUnderTheParentHasNoPLMInstance) {
  EXPECT_EQ(L(QorVynPickPathDecoder::FindPLMInstance(doc->capture, doc->supplementalGeometry)), L(geometryInCapture));
  EXPECT_FALSE(QorVynPickPathDecoder::FindPLMInstance(doc->layout, doc->supplementalGeometry));
  EXPECT_FALSE(QorVynPickPathDecoder::FindPLMInstance(QorBaseUnknown_var(), doc->supplementalGeometry));
  EXPECT_EQ(L(QorVynPickPathDecoder::GetPLMReference(geometryInCapture)), L(doc->supplementalGeometry));
}
