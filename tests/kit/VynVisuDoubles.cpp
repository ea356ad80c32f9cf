/*
 * Stands in for the visualisations of platform objects with four doubles that build what a test's
 * script says. A living set publishes its script through one static pointer, and the doubles read
 * that pointer at every build or path request, so they follow the current script whichever set
 * installed them. A build first spends the script's count, then runs its builder or falls back to
 * a labelled default. Sets have to be destroyed in the reverse order of their making, because each
 * one puts back the pointer it found.
 */
#include "VynVisuDoubles.h"

#include "Qor2DRep.h"
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIZebBvkVisu.h"
#include "QorIZebPrintGeoVisu.h"
#include "QorMathPoint.h"
#include "QorOMRecorder.h"
#include "QorPathElement.h"
#include "QorRepPath.h"

// Returns the count itself and not a copy, so that a build can lower it in place.
int& VynVisusScript::Of(VynVisu iVisu) {
  switch (iVisu) {
    case VynVisu::ThreeD:
      return threeD;
    case VynVisu::TwoD:
      return twoD;
    case VynVisu::Print:
      return print;
    case VynVisu::Bvk:
      break;
  }
  return bvk;
}

// The builder may be empty; the caller tests it and then uses the default.
VynVisusScript::Builder& VynVisusScript::BuilderOf(VynVisu iVisu) {
  switch (iVisu) {
    case VynVisu::ThreeD:
      return threeDRep;
    case VynVisu::TwoD:
      return twoDRep;
    case VynVisu::Print:
      return printRep;
    case VynVisu::Bvk:
      break;
  }
  return bvkRep;
}

// Handed out by reference, so that the sets can replace the pointer. It owns nothing: it points
// into a living set, or is null.
VynVisusScript*& VynVisus::Current() {
  static VynVisusScript* s_script = nullptr;
  return s_script;
}

// The previous script is saved in the initialiser, before the body overwrites the pointer. If A is
// alive when B is made, B keeps the address of A's script and gives it back at its end.
VynVisus::VynVisus() : m_previous(Current()) { Current() = &script; }

VynVisus::~VynVisus() {
  // The late types stop answering before the pointer moves back. Objects that keep their double
  // then read the previous script, or none, and not the one about to be destroyed.
  m_doubles.Clear();
  Current() = m_previous;
}

namespace VynKit {
VynVisusScript::Builder LabelledPoint(std::string iPrefix) {
  // The prefix is moved into the builder, which can therefore outlive this call. The object's
  // label is read at build time: "display of " and an object labelled "Plane.1" give "display of
  // Plane.1".
  return [prefix = std::move(iPrefix)](QorBaseUnknown* iObject) -> QorRep* {
    Qor3DPolylineRep* rep = Qor3DPolylineRep::CreateRep({QorMathPoint()}, false);
    if (rep) QorOMRecorder::SetLabel(rep, prefix + QorOMRecorder::Label(iObject));
    return rep;
  };
}

VynVisusScript::Builder Empty3DBag() {
  return [](QorBaseUnknown*) -> QorRep* { return Qor3DBagRep::CreateRep(); };
}

VynVisusScript::Builder Rectangle2D(double iX1, double iY1, double iX2, double iY2) {
  // The corners are copied into the builder, as the parameters are gone when it runs.
  return [=](QorBaseUnknown*) -> QorRep* { return Qor2DPolylineRep::CreateRectangle(iX1, iY1, iX2, iY2); };
}
}  // namespace VynKit

namespace {
/// A new bag with the label, 2D or 3D as the script says.
QorRep* LabelledBag(const VynVisusScript* iScript, const char* iLabel) {
  // The casts give both branches one common type. Without a script the bag is a 2D one.
  QorRep* bag = iScript && iScript->bags3D ? static_cast<QorRep*>(Qor3DBagRep::CreateRep())
                                           : static_cast<QorRep*>(Qor2DBagRep::CreateRep());
  if (bag) QorOMRecorder::SetLabel(bag, iLabel);
  return bag;
}

/// What the visualisation builds for the object, while the current script leaves it builds.
QorRep* BuildVisuRep(VynVisu iVisu, QorBaseUnknown* iObject) {
  VynVisusScript* script = VynVisus::Current();
  if (script) {
    int& builds = script->Of(iVisu);
    // Out of builds means no representation at all, not the default one.
    if (builds == 0) return nullptr;
    // Only a positive count goes down, so -1 stays unlimited. A count of 2 allows two builds,
    // reaches 0 and refuses the third. The build is spent even if the builder then returns null.
    if (builds > 0) --builds;
    if (const VynVisusScript::Builder& builder = script->BuilderOf(iVisu)) return builder(iObject);
  }
  switch (iVisu) {
    case VynVisu::ThreeD:
      // The 3D default is a point in every case; the choice between 2D and 3D bags does not touch
      // it.
      return VynKit::LabelledPoint("display of ")(iObject);
    case VynVisu::TwoD:
      return LabelledBag(script, "2DVisuRep");
    case VynVisu::Print:
      return LabelledBag(script, "PrintVisuRep");
    case VynVisu::Bvk:
      break;
  }
  return LabelledBag(script, "BvkVisuRep");
}

bool NotesPaths() {
  const VynVisusScript* script = VynVisus::Current();
  return script && script->notesPaths;
}

/// Notes the path asked for and ends the rep path with the visualisation's representation.
HRESULT NotePath(QorExtIVisu& ioVisu, const char* iOperation, const QorPathElement& iPath, QorRepPath& oRepPath) {
  std::string elements;
  // Path elements are numbered from 1. Two elements labelled "A" and "B" are noted as "A, B".
  for (int i = 1; i <= iPath.GetSize(); ++i)
    elements += (i > 1 ? ", " : "") + QorOMRecorder::Label(iPath.GetElement(i));
  QorOMRecorder::Record("path", QorOMRecorder::Label(ioVisu.GetImpl()) + " " + iOperation + "(" + elements + ")");
  // Just this visualisation's own representation is added; the platform's default walk along the
  // path is not run.
  oRepPath.AddRep(ioVisu.GiveRep());
  return S_OK;
}
}  // namespace

// One double for each visualisation: it builds what the current script says.
#define VYN_VISU_DOUBLE(NAME, WHICH)                                                         \
  class NAME : public QorExtIVisu {                                                          \
    QOR_DECLARE_CLASS(NAME)                                                                  \
   public:                                                                                   \
    QorRep* BuildRep() override { return BuildVisuRep(WHICH, GetImpl()); }                   \
    HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override {       \
      if (!NotesPaths()) return QorExtIVisu::BuildRepPath(iPath, oRepPath);                  \
      return NotePath(*this, "BuildRepPath", iPath, oRepPath);                               \
    }                                                                                        \
    HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override { \
      if (!NotesPaths()) return QorExtIVisu::BuildHighlightLook(iPath, oRepPath);            \
      return NotePath(*this, "BuildHighlightLook", iPath, oRepPath);                         \
    }                                                                                        \
  };                                                                                         \
  QOR_IMPLEMENT_CLASS(NAME, TypeOfClass_DataExtension, QorExtIVisu, "QorVynTestNone")

// The tie macro after each double defines the creation function that is named further down from
// the interface and the class together, so renaming a double means changing it there too.
VYN_VISU_DOUBLE(Vyn3DVisuDouble, VynVisu::ThreeD)
QOR_OM_DEFINE_TIE(QorI3DGeoVisu, Vyn3DVisuDouble, TypeOfClass_LinkedTie)
VYN_VISU_DOUBLE(Vyn2DVisuDouble, VynVisu::TwoD)
QOR_OM_DEFINE_TIE(QorI2DGeoVisu, Vyn2DVisuDouble, TypeOfClass_LinkedTie)
VYN_VISU_DOUBLE(VynPrintVisuDouble, VynVisu::Print)
QOR_OM_DEFINE_TIE(QorIZebPrintGeoVisu, VynPrintVisuDouble, TypeOfClass_LinkedTie)
VYN_VISU_DOUBLE(VynBvkVisuDouble, VynVisu::Bvk)
QOR_OM_DEFINE_TIE(QorIZebBvkVisu, VynBvkVisuDouble, TypeOfClass_LinkedTie)

namespace VynKit {
void AddVisu(Doubles& ioSet, VynVisu iVisu, const char* iLateType) {
  // The creation functions are template arguments, fixed when compiling, so the choice made at run
  // time needs one branch for each visualisation.
  switch (iVisu) {
    case VynVisu::ThreeD:
      return ioSet.AddTie<QorI3DGeoVisu, &CreateTIEQorI3DGeoVisuVyn3DVisuDouble>(iLateType);
    case VynVisu::TwoD:
      return ioSet.AddTie<QorI2DGeoVisu, &CreateTIEQorI2DGeoVisuVyn2DVisuDouble>(iLateType);
    case VynVisu::Print:
      return ioSet.AddTie<QorIZebPrintGeoVisu, &CreateTIEQorIZebPrintGeoVisuVynPrintVisuDouble>(iLateType);
    case VynVisu::Bvk:
      return ioSet.AddTie<QorIZebBvkVisu, &CreateTIEQorIZebBvkVisuVynBvkVisuDouble>(iLateType);
  }
}
}  // namespace VynKit

// What is added lasts until the set is cleared or destroyed, while the script followed is
// whichever is current at the time of the build.
void VynVisus::AnswerOn(VynVisu iVisu, const char* iLateType) { VynKit::AddVisu(m_doubles, iVisu, iLateType); }
