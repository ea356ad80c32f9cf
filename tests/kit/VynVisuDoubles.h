// Doubles of the visualisations of platform objects, scripted by a test: the 3D displays, 2D
// visualisations, print visualisations and BVK visualisations that objects of other libraries (or
// components this library registers none for) have in a session.
//
//   VynVisus visus;                                    // current while it lives
//   visus.AnswerOn(VynVisu::ThreeD, "VynSupportPlane"); // a point labelled "display of <object>"
//   visus.script.notesPaths = true;                    // rep paths noted under "path"
//   visus.AnswerOn(VynVisu::TwoD, "QorVynCoreViewFeature");
//   visus.script.twoDRep = [](QorBaseUnknown* iObject) -> QorRep* { ... };
//   visus.AnswerOn(VynVisu::Print, "PCCMemVYNTextTemplate");
//   visus.script.print = 0;                            // the print visualisation builds nothing
#pragma once

#include "VynDoubles.h"

#include <functional>
#include <string>

class QorRep;

/// The visualisations a double answers: QorI3DGeoVisu, QorI2DGeoVisu, QorIZebPrintGeoVisu and
/// QorIZebBvkVisu.
enum class VynVisu { ThreeD, TwoD, Print, Bvk };

/// What the visualisations build. Each builds, as often as its count still allows (-1: any number;
/// one out of builds gives none), what its builder makes for the object shown; with no builder,
/// the 3D display a point labelled "display of <object's label>" and the others a new bag labelled
/// "BvkVisuRep", "PrintVisuRep" or "2DVisuRep".
struct VynVisusScript {
  using Builder = std::function<QorRep*(QorBaseUnknown* iObject)>;

  int bvk = -1;
  int print = -1;
  int twoD = -1;
  int threeD = -1;
  /// The labelled bags are 3D ones, for objects seen through a 3D viewpoint (else 2D).
  bool bags3D = false;
  Builder bvkRep, printRep, twoDRep, threeDRep;
  /// Asked for a rep path or a highlight look, a visualisation notes it ("path" in the recorder:
  /// "<object> BuildRepPath(<path's elements>)") and ends the rep path with its representation
  /// (else the platform's default).
  bool notesPaths = false;

  int& Of(VynVisu iVisu);
  Builder& BuilderOf(VynVisu iVisu);
};

/// The visualisations following a script while the set lives (the set made last is current; with
/// none current they build their default without limit); each answers on the late types it is
/// given.
class VynVisus {
 public:
  VynVisus();
  ~VynVisus();
  VynVisus(const VynVisus&) = delete;
  VynVisus& operator=(const VynVisus&) = delete;

  /// The visualisation answers on the late type too.
  void AnswerOn(VynVisu iVisu, const char* iLateType);
  /// The late types stop answering the visualisations (the script is kept).
  void Clear() { m_doubles.Clear(); }
  /// The current script (null when no set lives).
  static VynVisusScript*& Current();

  VynVisusScript script;

 private:
  VynKit::Doubles m_doubles;
  VynVisusScript* m_previous;
};

namespace VynKit {
/// The late type answers the visualisation while the set lives (following the current script).
void AddVisu(Doubles& ioSet, VynVisu iVisu, const char* iLateType);

/// Builders for a script: a 3D point labelled with the prefix and the object's label; an empty 3D
/// bag; a 2D rectangle of the corners.
VynVisusScript::Builder LabelledPoint(std::string iPrefix);
VynVisusScript::Builder Empty3DBag();
VynVisusScript::Builder Rectangle2D(double iX1, double iY1, double iX2, double iY2);
}  // namespace VynKit
