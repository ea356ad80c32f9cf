// The 3D display adapter base on its own, as the capture's display over the kit's document: the
// fixture of the adapter's tests, which are split by subject over several files. The per-type
// displays, which add their own steps (the capture's own display draws nothing), are tested on their
// own; the annotation set keeps its own display.
//
//   TEST_F(AdapterTest, Something) {
//     root = visu->BuildRep();                  // the capture's tree, released at the end
//     EXPECT_EQ(root->GetChild(1), adapter->GetClippedRep());
//   }
#pragma once

#include "VynTestKit.h"

#include "visu3d/VYNE3DVisuAdapter.h"

#include "QorRep.h"
#include "VYNI3DVisu.h"

#include <memory>
#include <string>
#include <vector>

/// The adapter base under test, answering VYNI3DVisu on captures.
class AdapterTestVisu : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(AdapterTestVisu)
};

namespace VynKit {
/// The recorder's label of a representation; empty for one it gave no label (a "#" name).
std::string RepName(const QorRep* iRep);
}  // namespace VynKit

/// The document's capture, shown with a cell (its annotation set annotates a product), one MBD view
/// (made by the cell) and one supplemental geometry.
class AdapterTest : public VynKitTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// The capture's display adapter among the extensions of the object.
  static VYNE3DVisuAdapter* AdapterOf(QorBaseUnknown* iObject);
  /// Sets the view type of the capture's core view feature.
  void SetViewType(int iType);
  /// The tree held in root, one representation a line.
  std::string Dump() const;

  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product;
  std::vector<QorBaseUnknown_var> held;
  VYNI3DVisu_var visu;
  VYNE3DVisuAdapter* adapter = nullptr;
  QorRep* root = nullptr;

 private:
  VynKit::Doubles m_doubles;
};
