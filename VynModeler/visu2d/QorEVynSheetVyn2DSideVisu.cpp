/*
 * Builds the display of a sheet and of a sheet instance, and decodes picks on them. The sheet's
 * tree is a 3D bag that holds the 2D content, wrapped as one 3D side, next to the 3D backgrounds
 * of its views. BuildRep notes the 2D content in m_2DRep, ModifyRep adds later children to it, and
 * UnreferenceRep clears it. The sheet instance has no 2D content of its own: it shows the sheet in
 * a bag while the layout is pushed as current context. Each DecodeGraphic adjusts the path its
 * base class decoded.
 */
#include "visu2d/QorEVynSheetVyn2DSideVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVyn2DSideVisu.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "Qor2DRep.h"
#include "Qor3DBoundingBoxRender.h"
#include "Qor3DRep.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIRYXResultView.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorIVynSheet.h"
#include "QorIVynSheetInstance.h"
#include "QorIVynViewInstance.h"
#include "QorIZebLayoutViewBackground.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorVyn3DBagReps.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebModifications.h"
#include "QorZebVisuToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetVyn2DSideVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheet")
VYN_REGISTER_TIE(QorIVyn2DSideVisu, QorEVynSheetVyn2DSideVisu)
QOR_IMPLEMENT_CLASS(QorEVynSheetInstanceVyn2DSideVisu, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemVYNSheetInstance")
VYN_REGISTER_TIE(QorIVyn2DSideVisu, QorEVynSheetInstanceVyn2DSideVisu)

namespace {
/// A layout, a layout view background or an occurrence: a path that starts in the layout's 3D scene.
bool IsSceneHead(QorBaseUnknown* iElement) {
  return iElement && (QorIVynLayout_var(iElement) || QorIZebLayoutViewBackground_var(iElement) ||
                      QorIPLMNavOccurrence_var(iElement));
}
}  // namespace

// ---- the sheet ----------------------------------------------------------------------------------

QorEVynSheetVyn2DSideVisu::QorEVynSheetVyn2DSideVisu() = default;
QorEVynSheetVyn2DSideVisu::~QorEVynSheetVyn2DSideVisu() { m_2DRep = nullptr; }

bool QorEVynSheetVyn2DSideVisu::IsForPrint() { return false; }

QorBaseUnknown_var QorEVynSheetVyn2DSideVisu::GetSheet() { return QorBaseUnknown_var(GetImpl()); }

QorRep* QorEVynSheetVyn2DSideVisu::BuildRep() {
  // Cleared first, so that a build that fails early does not leave a pointer to the content of an
  // earlier one.
  m_2DRep = nullptr;
  QorRep* rep2D = BuildSheetRep();
  if (VYN_NULL(rep2D, "")) return nullptr;
  auto* content = dynamic_cast<Qor2DBagRep*>(rep2D);
  if (VYN_NULL(content, "")) {
    rep2D->Release();
    return nullptr;
  }
  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  if (VYN_NULL(root, "")) {
    rep2D->Release();
    return nullptr;
  }
  Qor2DTo3DRep* side = Qor2DTo3DRep::CreateRep();
  if (VYN_NULL(side, "")) {
    rep2D->Release();
    return root;
  }
  side->Set2DPriorityAsZ(1);
  side->Set2DAdvancedPriority(1);
  // The side keeps the 2D content and the root the side; their creation references go.
  side->AddChild(rep2D);
  rep2D->Release();
  root->AddChild(side);
  side->Release();
  // Set before the views are looked at, so that a sheet without a views container can still take
  // children in ModifyRep.
  m_2DRep = content;

  QorIVynViewsContainer_var views(GetImpl());
  if (VYN_NULL(views, "NULL handler")) return root;
  const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  // These lists count from 1, so the last index is Size() itself.
  for (int i = 1; i <= instances.Size(); ++i) {
    QorIVynViewInstance_var instance(instances[i]);
    if (!instance) continue;
    // An instance whose view is a result view gets no background in the bag.
    if (QorIRYXResultView_var(instance->GetView())) continue;
    const HRESULT hr = AddViewBackground(instances[i], root);
    // S_FALSE, a view without a background, passes both tests and the loop goes on. E_FAIL is
    // reported here, while E_UNEXPECTED was already reported by AddViewBackground.
    if (hr == E_FAIL) {
      VYN_FAILED_BOOL("");
      return root;
    }
    if (FAILED(hr)) return root;
  }
  // The 2D content lies at the lowest depth of the whole bag, backgrounds included.
  QorMathPointf min, max;
  // Measured only once the last background is in, as each can lower the minimum: if the lowest one
  // reaches z = -30 and the content lies at 0, the side is moved by (0, 0, -30).
  GetRepBoundingBox(root, min, max);
  side->SetMatrix(QorMathTransformation::Translation(QorMathVector(0, 0, min.z)));
  return root;
}

// S_FALSE means there is nothing to show: no context, no 3D matrix or no background. E_FAIL means
// the background could not be put in the bag, and E_UNEXPECTED that the sheet has no model events.
HRESULT QorEVynSheetVyn2DSideVisu::AddViewBackground(const QorBaseUnknown_var& iViewInstance, Qor3DBagRep* iBag) {
  QorIVynViewAssocPlane3DBackgroundContextPriv_var context(iViewInstance);
  if (!context) return S_FALSE;
  QorMathTransformation matrix;
  if (context->GetView3DMatrix(matrix) != S_OK) return S_FALSE;
  const QorBaseUnknown_var background = context->GetVisuBackground(0);
  if (!background) return S_FALSE;
  // The toolbox's own error is replaced by E_FAIL, the one value both callers single out.
  if (FAILED(QorZebVisuToolbox::Add3DVisuObject(background, iBag, false))) return E_FAIL;
  QorIModelEvents_var events(GetImpl());
  if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
  events->ConnectTo(background);
  return S_OK;
}

HRESULT QorEVynSheetVyn2DSideVisu::GetRepBoundingBox(QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax) {
  Qor3DBoundingBoxRender render{QorMathTransformation()};
  render.Draw(dynamic_cast<Qor3DRep*>(iRep));
  return render.GetBoundingBox(oMin, oMax);
}

int QorEVynSheetVyn2DSideVisu::ModifyRep(const QorNotification& iNotification) {
  // The meta object must match exactly, which is what makes the static_cast below valid.
  if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject()) {
    const QorBaseUnknown_var child = static_cast<const QorDbiModifyAddChild&>(iNotification).GetChild();
    auto* held = dynamic_cast<Qor3DBagRep*>(GetRep());
    if (held && m_2DRep && child) {
      // A support plane is not drawn in the 2D content, but it still goes on to the background
      // step.
      if (!QorIZebSupportPlane_var(child) && VYN_FAILED_HR(QorZebVisuToolbox::AddVisuObject(child, m_2DRep, false), ""))
        return 0;
      // The depth of the 2D content stays as the build placed it.
      const HRESULT hr = AddViewBackground(child, held);
      if (hr == E_FAIL) {
        VYN_FAILED_BOOL("");
        return 0;
      }
      // A child without a background (S_FALSE) counts as handled and gives 1, like S_OK.
      return hr == E_UNEXPECTED ? E_UNEXPECTED : 1;
    }
  }
  // An added child also ends here when there is no built bag or 2D content to put it in.
  return QorExtIVisu::ModifyRep(iNotification);
}

void QorEVynSheetVyn2DSideVisu::UnreferenceRep() {
  // The pointer goes before the base class lets go of the representation that keeps the content
  // alive.
  m_2DRep = nullptr;
  QorVynSheetVisuAdapt::UnreferenceRep();
}

// Decodes into a local path, so oPath stays as it was when decoding fails. A path of capture
// instance, sheet, view gives capture instance, view; sheet, view comes out unchanged.
HRESULT QorEVynSheetVyn2DSideVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  QorPathElement decoded;
  const HRESULT hr = QorExtIVisu::DecodeGraphic(iPick, decoded);
  if (FAILED(hr)) return hr;
  if (VYN_NULL(QorIVynSheet_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
  // A pick in the layout's 3D scene is answered whole; one through a capture instance leaves out
  // the sheets.
  bool throughCapture = false;
  // The search ends at the first scene head or capture instance, so whichever comes first in the
  // path decides.
  for (int i = 1; i <= decoded.GetSize() && !throughCapture; ++i) {
    QorBaseUnknown* element = decoded.GetElement(i);
    if (IsSceneHead(element)) {
      oPath = decoded;
      return S_OK;
    }
    throughCapture = QorIVynCaptureInstance_var(element) ? true : false;
  }
  for (int i = 1; i <= decoded.GetSize(); ++i) {
    QorBaseUnknown* element = decoded.GetElement(i);
    if (!throughCapture || !QorIVynSheet_var(element)) oPath.AddChildElement(element);
  }
  return S_OK;
}

// ---- the sheet instance -------------------------------------------------------------------------

QorEVynSheetInstanceVyn2DSideVisu::QorEVynSheetInstanceVyn2DSideVisu() = default;
QorEVynSheetInstanceVyn2DSideVisu::~QorEVynSheetInstanceVyn2DSideVisu() = default;

bool QorEVynSheetInstanceVyn2DSideVisu::IsForPrint() { return false; }

QorBaseUnknown_var QorEVynSheetInstanceVyn2DSideVisu::GetSheet() {
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "")) return QorBaseUnknown_var();
  return QorBaseUnknown_var(instance->GetSheet());
}

// Once the root exists, a failure gives back the bag without the sheet, not null.
QorRep* QorEVynSheetInstanceVyn2DSideVisu::BuildRep() {
  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  if (VYN_NULL(root, "")) return nullptr;
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return root;
  const QorBaseUnknown_var layout(instance->GetLayout());
  if (VYN_NULL(layout, "NULL handler")) return root;
  // The layout has to be in the context while the sheet's representation is added. Each way out
  // after a successful push must pop it again, or later work would run under this layout.
  if (VYN_FAILED_HR(QorZebCurrentContextServices::PushObjectInContext(layout), "")) return root;
  const QorBaseUnknown_var sheet(instance->GetSheet());
  if (VYN_NULL(sheet, "NULL handler")) {
    QorZebCurrentContextServices::PopObjectInContext();
    return root;
  }
  // A failure is only reported, not returned on, so that the pop below still runs.
  VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(sheet, root, false), "");
  VYN_FAILED_HR(QorZebCurrentContextServices::PopObjectInContext(), "");
  return root;
}

HRESULT QorEVynSheetInstanceVyn2DSideVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  const HRESULT hr = QorExtIVisu::DecodeGraphic(iPick, oPath);
  // A path that already starts in the layout's scene needs no layout in front.
  if (oPath.GetSize() > 0 && IsSceneHead(oPath.GetElement(1))) return hr;
  QorIVynSheetInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "")) return E_UNEXPECTED;
  // Sheet, view becomes layout, sheet, view. Without a layout the path stays as decoded, and the
  // base class's result is returned either way.
  if (QorIVynLayout_var layout = instance->GetLayout()) oPath.AddFatherElement(layout.Get(), nullptr);
  return hr;
}
