#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "QorIVynAnnotatedProductAccess.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorPLMSession.h"
#include "QorVisFilter.h"
#include "QorWxnVisuHashObject.h"
#include "VYNIFilterAccess.h"

#include <map>
#include <string>
#include <vector>

namespace {
using Strings = std::vector<std::string>;

/// What the view filter of the tests answers for each listed object (its boolean properties 0..4).
struct TranslateSetup {
  std::map<QorBaseUnknown*, std::vector<bool>> flags;  // missing: the read fails
};
TranslateSetup* g_setup = nullptr;

class ViewFilterTranslationTest : public VynKitTest {
 protected:
  void SetUp() override {
    VynKitTest::SetUp();
    g_setup = &setup;
    // Both of the filter's iterators list the objects of the test.
    m_filter = VynViewFilterAccess::New(m_filterHandle);
    m_filter->flag = [](QorBaseUnknown* iObject, int iIndex, bool& ioFlag) {
      auto found = g_setup->flags.find(iObject);
      if (found == g_setup->flags.end()) return E_FAIL;
      ioFlag = found->second.at(iIndex);
      return S_OK;
    };
    m_filter->triple = [](QorBaseUnknown*, int&, int&, int&, int& oSet) {
      oSet = 0;
      return S_OK;
    };
    m_filter->value = [](QorBaseUnknown*, int&, int& oSet) {
      oSet = 0;
      return S_OK;
    };
    doc = std::make_unique<VynTestDocument>();
    // The capture's view shows through the test's filter, set before the capture listens to it.
    QorIWxnViewVisuFilter_var(doc->capture)->SetVisuFilter(m_filterHandle);
    root = doc->Session().CreateReference("PCCMemNMVReference");
    c1 = doc->Session().CreateReference("PCCMemNMVReference");
    c2 = doc->Session().CreateReference("PCCMemNMVReference");
    QorIVynAnnotatedProductAccess_var(doc->annotationSet)->SetAnnotatedProduct(root);
    access = VYNIFilterAccess_var(doc->capture);
  }
  void TearDown() override {
    access = nullptr;
    setup = TranslateSetup();
    root = c1 = c2 = nullptr;
    doc.reset();
    m_filter = nullptr;
    m_filterHandle = nullptr;
    g_setup = nullptr;
    VynKitTest::TearDown();
  }
  /// A listed link over the path, with its answers for properties 0..4 (none: they cannot be read).
  QorBaseUnknown_var List(std::vector<QorBaseUnknown*> iPath, std::vector<bool> iFlags) {
    QorPathElement path;
    for (QorBaseUnknown* element : iPath) path.AddChildElement(element);
    QorBaseUnknown_var link = QorWxnFilterLinks::CreateASMLinkFromPath(nullptr, &path);
    m_filter->listed.push_back(link);
    m_filter->others.push_back(link);
    if (!iFlags.empty()) setup.flags[link->GetImpl()] = iFlags;
    return link;
  }
  static Strings Paths(const QorVisAnnotation* iFilter) {
    Strings paths;
    if (!iFilter) return paths;
    for (int i = 1; i <= iFilter->GetPathCount(); ++i) {
      std::string text = QorDescribePath(iFilter->GetPath(i));
      if (!iFilter->GetProperties(i).empty()) text += " flag0=" + std::to_string(iFilter->GetProperties(i)[0]);
      paths.push_back(text);
    }
    return paths;
  }
  std::string L(const QorBaseUnknown_var& iObject) const { return QorOMRecorder::Label(iObject); }
  std::string Occurrence() const { return "root occurrence of " + L(root); }

  TranslateSetup setup;
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var root, c1, c2;
  VYNIFilterAccess_var access;
  VynViewFilterAccess* m_filter = nullptr;  // held by the handle

 private:
  QorBaseUnknown_var m_filterHandle;
};

const std::vector<bool> kShown = {true, true, true, true, false};    // flags 0..3 clear, flag 4 clear
const std::vector<bool> kHidden = {false, true, true, true, false};  // flag 0 set

TEST_F(ViewFilterTranslationTest, AComponentTakesThePropertiesOfTheFirstOfTwoObjectsStoredAtAnAncestor) {
  List({root, c1}, kShown);
  List({root, c1}, kHidden);
  List({root, c1, c2}, kHidden);  // alone under its own key: that changes nothing
  QorVisAnnotation* product = access->GetProductFilter();
  ASSERT_NE(product, nullptr);
  // The root reference heading each path is replaced by the root occurrence.
  const std::string head = "[" + Occurrence() + ", " + L(c1);
  EXPECT_EQ(Paths(product), (Strings{head + "] flag0=0", head + "] flag0=0", head + ", " + L(c2) + "] flag0=0"}));
  // The filter mode is set: the product-occurrence filter gets every path too, plainly.
  EXPECT_EQ(access->GetProductOccurrenceFilter()->GetPathCount(), 3);
}

TEST_F(ViewFilterTranslationTest, AnObjectWhosePropertiesCannotBeReadIsNotAdded) {
  List({root, c1}, kShown);
  List({root, c2}, {});
  QorVisAnnotation* product = access->GetProductFilter();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(Paths(product), (Strings{"[" + Occurrence() + ", " + L(c1) + "] flag0=0"}));
  EXPECT_EQ(VynKit::CountCheckLines("", "Failed to get info"), 1);
}

TEST_F(ViewFilterTranslationTest, AnObjectOnASupportPlaneGoesToThePlaneObjectsFiltersOnlyWhenTheyAreHeld) {
  QorIZebSupportPlaneManager_var planes(doc->mbdView);
  QorBaseUnknown_var plane(planes->AddSupportPlane(nullptr)->GetImpl());
  QorBaseUnknown_var onPlane = doc->Session().CreateReference("PCCMemNMVReference");
  List({doc->mbdView, plane, onPlane}, {true, true, true, true, true});  // property 4 true
  ASSERT_NE(access->GetProductFilter(), nullptr);
  const std::string path = "[" + L(doc->capture) + ", " + L(onPlane) + "] flag0=0";
  EXPECT_EQ(Paths(access->GetPlaneObjectsFilter()), Strings{path});
  // Without the plane-objects filters held, the object is not added anywhere.
  access->ResetPlaneObjectsFilter();
  EXPECT_EQ(access->BuildProductFilter(), S_OK);
  EXPECT_EQ(Paths(access->GetDisplayedElementsFilter()).size(), 0u);
  // With property 4 false it goes to the displayed-elements filters, built when needed.
  setup.flags[m_filter->listed[0]->GetImpl()][4] = false;
  EXPECT_EQ(access->BuildProductFilter(), S_OK);
  EXPECT_EQ(Paths(access->GetSecondaryDisplayedElementsFilter()), Strings{path});
}

}  // namespace
