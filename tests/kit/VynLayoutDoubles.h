// Failure paths of the neighbours that the layout sessions, presentations and loaders call on
// annotation sets, the double of the platform's session bag, shared by the tests of layout and views,
// and their fixture.
#pragma once

#include "QorIAdpPLMIdentificator.h"
#include "QorListVal.h"
#include "QorOmbLifeCycleRootsBag.h"

#include "VynTestKit.h"

#include <memory>
#include <string>
#include <vector>

/// The failure paths of the neighbours that layout sessions, presentations and loaders call on
/// annotation sets ("PCCMemVYNAnnotationSet"), which otherwise answer through their own extensions
/// (presented components, annotation-set session). While it lives:
///   either neighbour can be left out (it answers nothing);
///   `SetListingResult` with a failure makes the listing of presented components answer it (nothing
///     listed); `AppendPresenting` lists extra entries after the layouts that present the set (the
///     owners of the annotated-layout connections that target it, as the core lists them);
///   `SetCurrentLayoutResult` with a failure makes the set's session refuse every current layout.
/// A component keeps the extensions it was first given: these hold for sets not asked before.
class VynAnnotationSetNeighbours {
 public:
  explicit VynAnnotationSetNeighbours(bool iPresentedComponent = true, bool iAnnotationSetSession = true);
  ~VynAnnotationSetNeighbours();
  VynAnnotationSetNeighbours(const VynAnnotationSetNeighbours&) = delete;
  VynAnnotationSetNeighbours& operator=(const VynAnnotationSetNeighbours&) = delete;

  static void SetListingResult(HRESULT iResult);
  static void SetCurrentLayoutResult(HRESULT iResult);
  /// An entry listed after the presenting layouts of every set (any component; null allowed).
  static void AppendPresenting(QorBaseUnknown* iEntryOrNull);

 private:
  static void Reset();
  static void ListPresentingThroughTheKit();
  VynKit::Doubles m_doubles;
};

/// While it lives, layout loaders ("QorVynLayoutLoader") answer QorIVynSessionBagProvider with the
/// bag of this object (or none, when built with false), and the requests for the bag are counted.
class VynSessionBagProvider {
 public:
  explicit VynSessionBagProvider(bool iGivesBag = true);
  ~VynSessionBagProvider();
  VynSessionBagProvider(const VynSessionBagProvider&) = delete;
  VynSessionBagProvider& operator=(const VynSessionBagProvider&) = delete;
  QorOmbLifeCycleRootsBag& Bag() { return m_bag; }
  /// The requests for the session's bag since this object was made.
  static int Requests();

 private:
  QorOmbLifeCycleRootsBag m_bag;
  VynKit::Doubles m_double;
};

/// VynSessionTest, with every failure switch reset and the notifications delivered to the receivers
/// kept as "<class>(<describe>)" (only the target's own delivery).
class VynLayoutSessionTest : public VynSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static std::vector<std::string> Notifications();
  static void ClearNotifications();

  /// The labels of a list's components.
  static std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList);
  /// Marks the components as stored in the database (openable) and, when iLoaded is false, as not
  /// loaded in session.
  static void StoreInDatabase(std::initializer_list<QorBaseUnknown*> iComponents, bool iLoaded = true);
  /// A new PLM identifier object of a component.
  static QorIAdpPLMIdentificator_var IdOf(QorBaseUnknown* iComponent);
  /// Makes the layout present the annotation set through a core annotated-layout connection.
  static void Present(QorBaseUnknown* iLayout, QorBaseUnknown* iAnnotationSet);
};
