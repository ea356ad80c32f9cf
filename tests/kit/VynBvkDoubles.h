// Doubles of the platform side of a BVK export, scripted by a test: the object managers that fill a
// BVK view, and the BVK, print and 2D visualisations of the exported objects (the kit's
// visualisation doubles, VynVisuDoubles.h).
//
//   VynBvkManagers managers;                          // current while it lives
//   managers.AnswerOn(VynBvkManager::Routes, "QorVynCoreViewFeature");
//   managers.script.routes.result = E_FAIL;
//   ... provider->CreateZebBvkView(stream) ...
//   EXPECT_EQ(managers.script.calls, (Strings{"routes"}));
//
//   VynKit::Doubles set;
//   VynKit::AddBvkVisus(set, "QorVynCoreViewFeature"); // "BvkVisuRep" and "PrintVisuRep" bags
//
//   VynBvkVisus visus;                                // current while it lives
//   visus.AnswerOn(VynBvkVisu::Print, "PCCMemMBDView");
//   visus.script.print = 0;                           // the print visualisation builds nothing
#pragma once

#include "QorOMHandle.h"
#include "VynDoubles.h"
#include "VynVisuDoubles.h"

#include <functional>
#include <string>
#include <vector>

/// The object managers a BVK export asks to fill its view.
enum class VynBvkManager {
  Routes,
  Symbols,
  Annotations,
  PresentedAnnotations,
  WxnFilters,
  SupportPlanes,
  TPSAnnotations
};

/// What the managers note and answer. Each manager asked notes its call, the label of the object it
/// was asked on and the view it was given, puts its content into the view (a stand-in BVK view) and
/// answers its result.
struct VynBvkManagersScript {
  struct Manager {
    std::string call;
    std::string content;
    HRESULT result = S_OK;
  };
  Manager routes{"routes", "routes"};
  Manager symbols{"symbols", "symbols"};
  Manager annotations{"annotations", "annotations"};
  Manager presented{"presented annotations", "presented annotations"};
  Manager filters{"filters", "filters"};
  Manager supportPlanes{"planes", "support plane P1"};
  Manager tpsAnnotations{"annotations", "annotation A1"};

  /// The calls, in order; a test's other doubles may note theirs here too.
  std::vector<std::string> calls;
  /// The recorder's label of the object each call was made on, in order.
  std::vector<std::string> askedOn;
  /// The BVK view the last call was given.
  QorBaseUnknown_WR lastView;
  /// Run as each manager is asked, before it notes and fills: what a test looks at while the view
  /// is filled (after the build of its representation, before the release).
  std::function<void(VynBvkManager)> onAsk;

  Manager& Of(VynBvkManager iManager);
};

/// The managers following a script while the set lives (the set made last is current); each answers
/// on the late types it is given.
class VynBvkManagers {
 public:
  VynBvkManagers();
  ~VynBvkManagers();
  VynBvkManagers(const VynBvkManagers&) = delete;
  VynBvkManagers& operator=(const VynBvkManagers&) = delete;

  /// The manager answers on the late type too.
  void AnswerOn(VynBvkManager iManager, const char* iLateType);
  /// The late types stop answering the managers (the script is kept).
  void Clear() { m_doubles.Clear(); }
  /// The current script (null when no set lives).
  static VynBvkManagersScript*& Current();

  VynBvkManagersScript script;

 private:
  VynKit::Doubles m_doubles;
  VynBvkManagersScript* m_previous;
};

/// The visualisations of the exported objects (the kit's visualisation doubles, by the names the
/// BVK export's tests know them).
using VynBvkVisu = VynVisu;
using VynBvkVisusScript = VynVisusScript;
using VynBvkVisus = VynVisus;

namespace VynKit {
/// The late type answers a BVK visualisation and a print visualisation, each building a new bag
/// labelled "BvkVisuRep" and "PrintVisuRep" (2D, as the current visualisations' script allows),
/// while the set lives.
void AddBvkVisus(Doubles& ioSet, const char* iLateType);
}  // namespace VynKit
