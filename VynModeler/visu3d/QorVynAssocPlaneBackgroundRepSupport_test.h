// The fixture of the tests of the background of an associative-plane view: a document whose second
// view and capture show through a scripted visual filter, placed on a product, with the background
// of the placed view activated and shown in a display mode whose picks are decoded.
#pragma once

#include "VynDoubles.h"
#include "VynFilterDoubles.h"
#include "VynTestKit.h"

#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "visu3d/QorVynAssocPlaneBackground.h"

#include "QorI3DGeoVisu.h"
#include "QorIRyxViewPositioningObserver.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIWxnBckgndVisuSet.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorOMRecorder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

/// The fourth flag of every object in the view's filter access.
extern bool g_flag4;

class BackgroundRepTest : public VynKitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Positions the view on the product and activates the background of the placed view.
  void Open(QorBaseUnknown* iView, QorBaseUnknown* iPlaced) {
    Close();
    VynKit::PositionOnProduct(iView, product);
    placed = iPlaced;
    context = QorIVynViewAssocPlane3DBackgroundContextPriv_var(placed);
    ASSERT_TRUE(context);
    ASSERT_EQ(context->ActivateVisuBackground(), S_OK);
    background = context->GetVisuBackground(1);
    ASSERT_TRUE(background);
    visu = QorI3DGeoVisu_var(background);
    // Shown in a display mode whose picks are decoded.
    ASSERT_TRUE(SUCCEEDED(QorIWxnBckgndVisuSet_var(placed)->SetBackgroundDisplayMode(1)));
  }
  void Close() {
    if (visu) visu->UnreferenceRep();
    visu = nullptr;
    background = nullptr;
    if (context) context->DeactivateVisuBackground();
    context = nullptr;
    placed = nullptr;
  }
  /// What the platform does when a placed view moves: it tells the observers of its placement.
  int TellPositionObservers() {
    QorIVynCoreViewInstance_var core(placed);
    QorListValQorBaseUnknown_var observers;
    if (!core || FAILED(core->ListPositionObservers(observers))) return -1;
    for (const QorBaseUnknown_var& observer : observers)
      if (QorIRyxViewPositioningObserver_var told{observer}) told->OnPositionModified(placed);
    return observers.Size();
  }
  QorVynAssocPlaneBackground* Bg() const { return static_cast<QorVynAssocPlaneBackground*>(background.Get()); }
  /// The times the background hears of a change of its view's filter: once per registration with
  /// the view's visualisation filter.
  int ViewFilterRegistrations() {
    QorOMRecorder::Clear();
    QorIWxnViewVisuFilter_var(placed)->UpdateVisuFilter();
    const std::string text = "DispatchNotification(" + QorOMRecorder::Label(background) + ", QorModifyFilterChanged)";
    const Strings told = QorOMRecorder::Texts("notify");
    return static_cast<int>(std::count(told.begin(), told.end(), text));
  }
  /// The background's own dispatches of a modification class, as the recorder saw them.
  int Dispatched(const std::string& iClass) const {
    const std::string text = "Dispatch(" + QorOMRecorder::Label(background) + ", " + iClass + ")";
    const Strings events = QorOMRecorder::Texts("modelevent");
    return static_cast<int>(std::count(events.begin(), events.end(), text));
  }

  VynKit::Doubles doubles;
  std::unique_ptr<VynTestDocument> doc;
  QorBaseUnknown_var product, accessHandle, placed, background;
  VynViewFilterAccess* filter = nullptr;  // held by accessHandle
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context;
  QorI3DGeoVisu_var visu;
};
