// The frame mini-box that a capture instance provides: the 2D box of the framed 3D content of the
// object its frame controller measures (the capture it shows, given by SetProvider). The framed
// content is the frame mini-box bag of that object's 3D representation.
#include "QorExtIVisu.h"
#include "QorIRyxFrameMiniBox.h"
#include "QorIZeb2DBoxAuto.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"

namespace {

/// The first frame mini-box bag at or below the representation, depth first; null when none.
const Qor3DRep* FramedContentBelow(const QorRep* iRep) {
  if (!iRep) return nullptr;
  if (iRep->IsAKindOf("QorRyxFMB3DBagRep")) return dynamic_cast<const Qor3DRep*>(iRep);
  for (int i = 1; i <= iRep->GetChildCount(); ++i)
    if (const Qor3DRep* found = FramedContentBelow(iRep->GetChild(i))) return found;
  return nullptr;
}

}  // namespace

class QorRyxFrameMiniBoxInstanceProvider : public QorIRyxFrameMiniBoxProvider {
  QOR_DECLARE_CLASS(QorRyxFrameMiniBoxInstanceProvider)
 public:
  /// The framed content in the measured object's model coordinates (new), or null.
  Qor2DBoundingBox* GetFrameMiniBox() override { return MiniBox(QorMathTransformation()); }

  /// The framed content in the axis system the matrix places (the matrix's inverse applied to the
  /// model coordinates), a new box; null when nothing is measured, the content is empty or the
  /// matrix cannot be inverted.
  Qor2DBoundingBox* GetFrameMiniBoxInMatrix(const QorMathTransformation& iMatrix) override {
    QorMathTransformation inverse;
    if (FAILED(iMatrix.ComputeInverse(inverse))) return nullptr;
    return MiniBox(inverse);
  }

 private:
  Qor2DBoundingBox* MiniBox(const QorMathTransformation& iToBox) {
    const QorBaseUnknown_var measured = QorRyxFrameMiniBoxProviders::MeasuredOf(GetImpl());
    QorVisManager* manager = QorVisManager::GetVisManager();
    if (!measured || !manager) return nullptr;
    QorExtIVisu* visu = manager->FindVisuOf(measured.Get(), 3);
    const Qor3DRep* content = FramedContentBelow(visu ? visu->GetRep() : nullptr);
    if (!content) return nullptr;
    const Qor3DBoundingBox space = content->GetBoundingBox();
    if (space.IsEmpty()) return nullptr;
    const Qor3DBoundingBox seen = space.Transformed(iToBox);
    return new Qor2DBoundingBox(seen.GetMin().GetX(), seen.GetMin().GetY(), seen.GetMax().GetX(), seen.GetMax().GetY());
  }
};
QOR_IMPLEMENT_CLASS(QorRyxFrameMiniBoxInstanceProvider, TypeOfClass_StatelessExtension, QorIRyxFrameMiniBoxProvider,
                    "PCCMemVYNCaptureInstance")
QOR_PLATFORM_REGISTER_BOA(QorIRyxFrameMiniBoxProvider, QorRyxFrameMiniBoxInstanceProvider)
