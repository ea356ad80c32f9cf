/*
 * Shows a layout in 3D through an empty bag and leaves the real work to others. Modifications go
 * to the layout's context when the view-connect setting is above 0. Paths are first cut down to
 * the part that starts at an element of a known kind, then given to the display of the layout's
 * current annotation set.
 */
#include "visu3d/VYNE3DVisuForLayout.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynViewConnectSetting.h"
#include "frame/QorVynVisuTraces.h"

#include "Qor3DRep.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "VYNI3DVisu.h"

#include <memory>

QOR_IMPLEMENT_CLASS(VYNE3DVisuForLayout, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNLayout")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForLayout)

VYNE3DVisuForLayout::VYNE3DVisuForLayout() { VynVisuTrace(0, "VYNE3DVisuForLayout::VYNE3DVisuForLayout"); }
VYNE3DVisuForLayout::~VYNE3DVisuForLayout() { VynVisuTrace(0, "VYNE3DVisuForLayout::~VYNE3DVisuForLayout"); }

QorRep* VYNE3DVisuForLayout::BuildRep() {
  VynVisuTrace(3, "VYNE3DVisuForLayout::BuildRep");
  Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
  VYN_NULL(bag, "");
  // Null when the bag could not be made; the check above does not stop the return.
  return bag;
}

int VYNE3DVisuForLayout::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(2, "VYNE3DVisuForLayout::ModifyRep");
  // With the setting off the answer is 1, as if handled; 0 means that the layout has no context to
  // tell.
  if (GetViewConnectSetting() <= 0) return 1;
  VYNI3DVisuLayoutContext_var context(GetImpl());
  return context ? context->ModifyRep(iNotification) : 0;
}

void VYNE3DVisuForLayout::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuForLayout::UnreferenceRep");
  QorExtIVisu::UnreferenceRep();
}

HRESULT VYNE3DVisuForLayout::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuForLayout::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(0, iPath, oRepPath);
}

HRESULT VYNE3DVisuForLayout::ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorIVynLayoutSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynAnnotationSet_var set = session->GetCurrentAnnotationSet();
  // Without a current annotation set there is nothing to show, which is no error: the caller's rep
  // path stays as it was.
  if (!set) return S_OK;
  VYNI3DVisu_var visu(set);
  if (!visu) return E_FAIL;
  // The part of the path from the element nearest to the leaf that the set's display knows (tried
  // kind by kind, in this order) down to the leaf.
  std::unique_ptr<QorPathElement> clone(iPath.Clone());
  if (VYN_FALSE(clone != nullptr, "")) return E_UNEXPECTED;
  // The order decides before the depth does. For a path of an occurrence followed by a support
  // plane, the occurrence is tried first and wins, so the cut is at 1 although the plane is nearer
  // the leaf.
  const IID* kinds[] = {&IID_QorIPLMNavOccurrence, &IID_QorIMBDViewInstance, &IID_QorIVynSupplementalGeometryInstance,
                        &IID_QorIZebSupportPlane, &IID_QorIVynAnnotationSet};
  // Path positions count from 1, so 0 can stand for "nothing found"; it also ends the inner loop
  // once a position is set.
  int from = 0;
  for (const IID* kind : kinds) {
    for (int i = clone->GetSize(); i >= 1 && from == 0; --i) {
      QorBaseUnknown* element = clone->GetElement(i);
      void* answer = nullptr;
      if (element && SUCCEEDED(element->QueryInterface(*kind, &answer)) && answer) {
        // Only the answer matters here, so the reference that a successful query hands out is
        // given back at once.
        static_cast<QorBaseUnknown*>(answer)->Release();
        from = i;
      }
    }
    if (from) break;
  }
  if (from == 0) return S_OK;
  QorPathElement subPath;
  // With three elements and a match at 2, the new path holds elements 2 and 3.
  for (int i = from; i <= clone->GetSize(); ++i) subPath.AddChildElement(clone->GetElement(i));
  // Cleared only now, so the earlier returns leave the caller's content alone.
  oRepPath.RemoveAll();
  return iMode == 1 ? visu->BuildRepPath(subPath, oRepPath) : visu->BuildHighlightLook(subPath, oRepPath);
}
