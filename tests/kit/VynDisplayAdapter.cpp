/*
 * Puts the adapter base on captures through a tie double, and builds and takes down the document
 * its tests display. SetUp turns the cell setting on, adds the double, then fills the document;
 * TearDown lets go of everything in roughly the reverse order.
 */
#include "VynDisplayAdapter.h"

#include "frame/QorVynSettings.h"

#include "QorCoreComponent.h"
#include "QorCoreTestSwitches.h"
#include "QorOMDictionary.h"
#include "QorOMRecorder.h"
#include "QorOMSystem.h"
#include "QorVyn3DBagReps.h"

#include <cstdlib>

QOR_IMPLEMENT_CLASS(AdapterTestVisu, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNCapture")
QOR_OM_DEFINE_TIE(VYNI3DVisu, AdapterTestVisu, TypeOfClass_LinkedTie)

namespace VynKit {
std::string RepName(const QorRep* iRep) {
  const std::string label = QorOMRecorder::Label(const_cast<QorRep*>(iRep));
  // A label with a "#" is dropped, so the dump does not name that representation.
  return label.find('#') == std::string::npos ? label : std::string();
}
}  // namespace VynKit

void AdapterTest::SetUp() {
  VynKitTest::SetUp();
  setenv("VYN_MBD_CELL", "1", 1);
  QorVynSettings::ResetForTests();
  // Added before the document exists, because a component keeps the extension it was first given.
  m_doubles.AddTie<VYNI3DVisu, &CreateTIEVYNI3DVisuAdapterTestVisu>("PCCMemVYNCapture");
  doc = std::make_unique<VynTestDocument>();
  product = VynKit::AnnotateNewProduct(doc->annotationSet);
  held.push_back(VynKit::PlaceViewRadians(doc->mbdView, doc->capture));
  held.push_back(VynKit::NewSupplementalGeometryInstance(doc->supplementalGeometry, doc->capture));
  visu = VYNI3DVisu_var(doc->capture);
  adapter = static_cast<AdapterTestVisu*>(AdapterOf(doc->capture));
}

void AdapterTest::TearDown() {
  // A test leaves its built tree in root, and that reference is released by hand here.
  if (root) root->Release();
  root = nullptr;
  // A plain pointer that owns nothing, cleared before the document goes.
  adapter = nullptr;
  visu = nullptr;
  held.clear();
  product = nullptr;
  doc.reset();
  m_doubles.Clear();
  unsetenv("VYN_MBD_CELL");
  QorVynSettings::ResetForTests();
  VynKitTest::TearDown();
}

VYNE3DVisuAdapter* AdapterTest::AdapterOf(QorBaseUnknown* iObject) {
  for (QorBaseUnknown* extension : QorOMRuntime::ExtensionsOf(iObject))
    if (extension->IsAKindOf("VYNE3DVisuAdapter")) return static_cast<VYNE3DVisuAdapter*>(extension);
  return nullptr;
}

void AdapterTest::SetViewType(int iType) {
  QorCoreFeature::Of(QorCoreTestHooks::CoreViewFeatureOf(doc->capture))->viewType = iType;
}

std::string AdapterTest::Dump() const { return QorDumpRepTree(root, &VynKit::RepName); }
