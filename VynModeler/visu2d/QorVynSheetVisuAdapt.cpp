/*
 * Builds and maintains the representation of a sheet: a root bag holding a background bag, a views
 * bag and, on screen, a frame. The root owns these children, while the members are plain pointers
 * into it that are cleared when the representation goes. Activating the background does not
 * rebuild anything; ModifyRep catches that one notification and UpdateBackgroundActivation changes
 * pick modes and frame colour in place. Derived classes supply the sheet through GetSheet.
 */
#include "visu2d/QorVynSheetVisuAdapt.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynBackgroundViewAccess.h"
#include "interfaces/QorIVynSheetActivateBackground.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "Qor2DCustomRep.h"
#include "QorIVynSheet.h"
#include "QorIZebSheetFormat.h"
#include "QorModify.h"
#include "QorOMQuery.h"
#include "QorZebCurrentContextServices.h"
#include "QorZebFrameReps.h"
#include "QorZebVisuToolbox.h"

#include <cstring>

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSheetVisuAdapt, TypeOfClass_DataExtension, QorExtIVisu, "QorNull")

namespace {
QorVynSetting s_plainFrame("QOR_OSF_LA");
constexpr int kSheetVisualPriority = 21;
constexpr unsigned int kInactiveFrameColor = 253;
}  // namespace

QorVynSheetVisuAdapt::QorVynSheetVisuAdapt() = default;

// The pointers are cleared and not released, since the references taken at creation were given up
// once the root held the children.
QorVynSheetVisuAdapt::~QorVynSheetVisuAdapt() {
  m_frameRep = nullptr;
  m_backgroundBag = nullptr;
  m_viewsBag = nullptr;
}

QorRep* QorVynSheetVisuAdapt::BuildRep() { return BuildSheetRep(); }

// A derived class that answers true gets its views through AddVisuObject instead of the delegated
// call, and no frame.
bool QorVynSheetVisuAdapt::IsForPrint() { return false; }

QorRep* QorVynSheetVisuAdapt::BuildSheetRep() {
  QorBaseUnknown_var object(GetImpl());
  // If the push fails there is nothing to pop, which is why the guard is declared after this line.
  if (VYN_FAILED_HR(QorZebCurrentContextServices::PushObjectInContext(object), "")) return nullptr;
  // Every road out after the push pops the context.
  struct Pop {
    ~Pop() {
      if (FAILED(QorZebCurrentContextServices::PopObjectInContext())) VYN_FAILED_BOOL("");
    }
  } pop;

  Qor2DBagRep* root = Qor2DBagRep::CreateRep();
  if (VYN_NULL(root, "")) return nullptr;
  m_frameRep = nullptr;
  m_backgroundBag = Qor2DBagRep::CreateRep();
  m_viewsBag = Qor2DBagRep::CreateRep();
  // Both bags are attached before they are tested, so a bag that was created is owned by the root
  // even when the other one is missing.
  for (Qor2DBagRep* bag : {m_backgroundBag, m_viewsBag})
    if (bag) {
      root->AddChild(bag);
      bag->Release();  // the root holds it
    }
  // From here on a failure returns the root as far as it is filled, not null. Such early returns
  // skip the frame, the activation and the visual priority.
  if (VYN_NULL(m_backgroundBag, "") || VYN_NULL(m_viewsBag, "")) return root;

  QorIVynSheet_var sheet(GetSheet());
  if (VYN_NULL(sheet, "NULL handler")) return root;

  QorIVynBackgroundViewAccess_var backgroundAccess(sheet);
  if (VYN_NULL(backgroundAccess, "NULL handler")) return root;
  QorBaseUnknown_var background(backgroundAccess->GetBackgroundZebView());
  // A sheet without background is accepted, but a background that can't be added ends the build.
  if (background && VYN_FAILED_HR(QorZebVisuToolbox::AddDelegatedVisuObject(background, m_backgroundBag), ""))
    return root;

  QorIVynViewsContainer_var views(sheet);
  if (VYN_NULL(views, "NULL handler")) return root;
  QorListValQorBaseUnknown_var instances = views->GetViewInstances();
  const bool forPrint = IsForPrint();
  // The list counts from 1. A null or failing instance is reported and the loop goes on, so one
  // bad view doesn't cost the others.
  for (int i = 1; i <= instances.Size(); ++i) {
    const QorBaseUnknown_var& instance = instances[i];
    if (VYN_NULL(instance, "NULL handler")) continue;
    HRESULT hr = forPrint ? QorZebVisuToolbox::AddVisuObject(instance, m_viewsBag, false)
                          : QorZebVisuToolbox::AddDelegatedVisuObject(instance, m_viewsBag);
    VYN_FAILED_HR(hr, "");
  }

  if (!forPrint) {
    m_frameRep = BuildFrameRep();
    if (m_frameRep) {
      root->AddChild(m_frameRep);
      m_frameRep->Release();  // the root holds it
    }
  }
  // Applies the current state to the new bags, so a background activated before the build is shown
  // correctly. In print m_frameRep is null and just the pick modes are set.
  UpdateBackgroundActivation();
  QorZebVisuToolbox::SetVisualPriority(kSheetVisualPriority, *root);
  return root;
}

// Null means "no frame" to the caller, whether the frame is switched off or the sheet or its
// format can't be read.
Qor2DRep* QorVynSheetVisuAdapt::BuildFrameRep() {
  QorIVynSheet_var sheet(GetSheet());
  if (VYN_NULL(sheet, "NULL handler")) return nullptr;
  QorIZebSheetFormat_var format(sheet);
  if (VYN_NULL(format, "NULL handler")) return nullptr;
  unsigned char shown = 0;
  if (FAILED(format->GetFrameMode(shown))) {
    VYN_FAILED_POINTER("NULL handler");
    return nullptr;
  }
  if (!shown) return nullptr;
  QorVynSheetSize size = sheet->GetSheetSize();
  const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
  if (s_plainFrame.IsOn()) return QorZebSheetFrameRep::CreateRep(width, height);
  return QorZebSheetFrameGradient::CreateRep(width, height);
}

int QorVynSheetVisuAdapt::ModifyRep(const QorNotification& iNotification) {
  // Without a representation there is nothing to adjust; the next build reads the activation
  // itself.
  if (!GetRep()) return 1;
  if (iNotification.IsAKindOf("QorModify")) {
    const IID iid = QorModify::GetInterfaceIID(iNotification);
    // The key is compared byte by byte with the one SetActive dispatches. Other modifications go
    // on to the base class.
    if (std::memcmp(&iid, &IID_QorIVynSheetActivateBackground, sizeof(IID)) == 0) {
      UpdateBackgroundActivation();
      return 1;
    }
  }
  return QorExtIVisu::ModifyRep(iNotification);
}

// Cleared before the base call, because the children may go with the root and
// UpdateBackgroundActivation would otherwise use stale pointers.
void QorVynSheetVisuAdapt::UnreferenceRep() {
  m_frameRep = nullptr;
  m_backgroundBag = nullptr;
  m_viewsBag = nullptr;
  QorExtIVisu::UnreferenceRep();
}

HRESULT QorVynSheetVisuAdapt::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  return QorExtIVisu::DecodeGraphic(iPick, oPath);
}

void QorVynSheetVisuAdapt::UpdateBackgroundActivation() {
  if (VYN_NULL(m_backgroundBag, "") || VYN_NULL(m_viewsBag, "")) return;
  QorIVynSheetActivateBackground_var activation(GetSheet());
  if (VYN_NULL(activation, "NULL handler")) return;
  // Starts as the inactive colour, so an inactive sheet gets 253. The view mode replaces it only
  // while the background is active.
  int value = static_cast<int>(kInactiveFrameColor);
  if (activation->IsActive()) {
    activation->GetViewMode(value);
    // The two bags get opposite pick modes, so both must be switched together.
    m_backgroundBag->SetPickMode(0);
    m_viewsBag->SetPickMode(1);
  } else {
    m_backgroundBag->SetPickMode(1);
    m_viewsBag->SetPickMode(0);
  }
  if (!m_frameRep) return;
  if (m_frameRep->IsAKindOf("Qor2DCustomRep")) {
    auto* custom = static_cast<Qor2DCustomRep*>(m_frameRep);
    // A custom frame carries the colour index in one byte: an index above 255 falls back to 253.
    const auto index = static_cast<unsigned char>(value >= 0 && value <= 255 ? value : kInactiveFrameColor);
    // The attributes are read, given the new index and written back for each primitive, counted
    // from 1. View mode 12 gives index 12, while 300 or -1 gives 253.
    for (int i = 1; i <= custom->GetGPSize(); ++i) {
      QorGraphicAttributeSet set(0xFD040400u, 0x000000FFu);
      custom->GetAttribut(i, set);
      set.SetColorIndex(index);
      custom->SetAttribut(i, set);
    }
    return;
  }
  m_frameRep->SetColor(static_cast<unsigned int>(value));
}
