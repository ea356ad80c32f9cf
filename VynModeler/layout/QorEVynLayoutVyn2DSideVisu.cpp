/*
 * Shows one sheet of a layout in 2D inside a 3D viewer. BuildRep makes a root bag with a sheet bag
 * below it, and FillSheetBag finds the sheet instance to show, loads it through LoadSheet and adds
 * its 2D side. ModifyRep later adds to that sheet bag or swaps it for a new one, and BuildPath
 * follows the same choice of sheet when it turns a selection path into a representation path. The
 * current sheet is read from the layout's QorIVynLayoutSession each time and not kept here.
 */
#include "layout/QorEVynLayoutVyn2DSideVisu.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "layout/QorVynEmbeddedLayoutLoader.h"

#include "Qor3DRep.h"
#include "QorIAdpProtectedCompletionParameters.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSessionBagProvider.h"
#include "QorOmbLoadingModeRuleSet.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"
#include "QorZebModifications.h"
#include "QorZebVisuToolbox.h"
#include "interfaces/QorIVynSheetsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutVyn2DSideVisu, TypeOfClass_DataExtension, QorBaseUnknown, "PCCMemVYNLayout")

// The tie of QorIVyn2DSideVisu, linked; its creator configures the extension's loader once the
// extension belongs to its layout.
using QorEVynLayoutVyn2DSideVisuTiePolicy =
    QorTiePolicy<QorIVyn2DSideVisu, QorEVynLayoutVyn2DSideVisu, TypeOfClass_LinkedTie>;
class ExportedByVynModeler TIEQorIVyn2DSideVisuQorEVynLayoutVyn2DSideVisu final
    : public QorTieFwd_QorIVyn2DSideVisu<QorIVyn2DSideVisu, QorEVynLayoutVyn2DSideVisuTiePolicy> {
 public:
  static QorMetaClass* MetaObject() { return QorEVynLayoutVyn2DSideVisuTiePolicy::TieMeta(); }
};
extern "C" ExportedByVynModeler QorBaseUnknown* CreateTIEQorIVyn2DSideVisuQorEVynLayoutVyn2DSideVisu(
    QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  QorBaseUnknown* tie =
      QorOMCreateTie<TIEQorIVyn2DSideVisuQorEVynLayoutVyn2DSideVisu, QorEVynLayoutVyn2DSideVisuTiePolicy>(iObject,
                                                                                                          iOuter);
  // GetImpl has to lead to the layout for this, so it waits until the tie is made. Without a tie
  // there is nothing to configure and null is returned.
  if (tie) static_cast<QorEVynLayoutVyn2DSideVisu*>(Tie_Target(tie))->ConfigureLoader();
  return tie;
}
VYN_REGISTER_EXTENSION_ENTRY(QorIVyn2DSideVisu, QorEVynLayoutVyn2DSideVisu,
                             CreateTIEQorIVyn2DSideVisuQorEVynLayoutVyn2DSideVisu)

QorEVynLayoutVyn2DSideVisu::QorEVynLayoutVyn2DSideVisu() = default;

QorEVynLayoutVyn2DSideVisu::~QorEVynLayoutVyn2DSideVisu() {
  ForgetSheetBag();
  if (Qor3DBagRep* keepAlive = m_keepAliveBag) {
    m_keepAliveBag = nullptr;
    keepAlive->Release();
  }
}

void QorEVynLayoutVyn2DSideVisu::ConfigureLoader() {
  // The flag is set before the work, so a repeated or nested call returns at once, whatever came
  // of the first.
  if (m_configured) return;
  m_configured = true;
  QorVynEmbeddedLayoutLoader::Configure(m_loader, GetImpl());
}

// Gives up this extension's own reference only; the root still holds the bag as its child. The
// member is cleared before Release, so code run by the release finds no stale pointer. Without a
// sheet bag it does nothing.
void QorEVynLayoutVyn2DSideVisu::ForgetSheetBag() {
  if (Qor3DBagRep* sheetBag = m_sheetBag) {
    m_sheetBag = nullptr;
    sheetBag->Release();
  }
}

// Takes the session's current sheet or, when none is set, the layout's first sheet instance. S_OK
// with a null output means that the layout has no sheet instance, or a first one that does not
// answer QorIVynSheetInstance, so callers must test the handler as well as the result.
HRESULT QorEVynLayoutVyn2DSideVisu::CurrentSheet(QorIVynSheetInstance_var& oSheetInstance) {
  QorIVynLayoutSession_var session(GetImpl());
  if (VYN_NULL(session, "")) return E_UNEXPECTED;
  oSheetInstance = session->GetCurrentSheet();
  if (oSheetInstance) return S_OK;
  QorIVynSheetsContainer_var sheets(GetImpl());
  if (VYN_NULL(sheets, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var sheetInstances = sheets->GetSheetInstances();
  if (sheetInstances.Size() > 0) oSheetInstance = QorIVynSheetInstance_var(sheetInstances[1]);
  return S_OK;
}

HRESULT QorEVynLayoutVyn2DSideVisu::FillSheetBag(Qor3DBagRep* ioSheetBag) {
  QorIVynSheetInstance_var current;
  if (VYN_FAILED_HR(CurrentSheet(current), "")) return E_UNEXPECTED;
  QorIVyn2DSideVisu_var side;
  if (current) {
    side = current;
  } else {
    // CurrentSheet has already tried the first instance, so this branch finds one only when that
    // instance does not answer QorIVynSheetInstance; it is then asked for its 2D side as a PLM
    // instance.
    QorIVynSheetsContainer_var sheets(GetImpl());
    if (VYN_NULL(sheets, "NULL handler")) return E_UNEXPECTED;
    QorListValQorBaseUnknown_var sheetInstances = sheets->GetSheetInstances();
    if (sheetInstances.Size() > 0) {
      QorIVynPLMInstance_var first(sheetInstances[1]);
      if (VYN_NULL(first, "NULL handler")) return E_UNEXPECTED;
      side = first;
    }
  }
  // No 2D side to show is not an error: the sheet bag just stays empty.
  if (!side) return S_OK;
  LoadSheet(side);
  if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(side, ioSheetBag, false), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorEVynLayoutVyn2DSideVisu::LoadSheet(const QorIVyn2DSideVisu_var& iSide) {
  // The implementation object is the key, so an instance reached through different interfaces is
  // recorded once.
  QorBaseUnknown_var sheetInstance(iSide->GetImpl());
  if (m_loadedSheetInstances.Locate(sheetInstance)) return S_OK;
  // The loader's own object is asked for the provider. Without one the load is skipped, but the 2D
  // side is still kept below.
  QorIVynSessionBagProvider_var bagProvider(m_loader.GetImpl());
  if (bagProvider) m_loader.LoadVynSheet(bagProvider->GetSessionBag());
  m_loadedSheetInstances.Append(sheetInstance);
  if (!m_keepAliveBag) m_keepAliveBag = Qor3DBagRep::CreateRep();
  // The keep-alive bag is not placed under the root, so replacing the sheet bag leaves it and its
  // content alone.
  VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(iSide, m_keepAliveBag, false), "");
  return S_OK;
}

QorRep* QorEVynLayoutVyn2DSideVisu::BuildRep() {
  Qor3DBagRep* root = Qor3DBagRep::CreateRep();
  if (VYN_NULL(root, "")) return nullptr;
  // An existing sheet bag belongs to a representation already built; making another here would
  // overwrite the only pointer ModifyRep has to it.
  if (VYN_FALSE(!m_sheetBag, "")) return root;
  m_sheetBag = Qor3DBagRep::CreateRep();
  if (VYN_NULL(m_sheetBag, "")) return root;
  root->AddChild(m_sheetBag);
  // The root is returned even when filling fails: the sheet bag below it can still take children
  // or be replaced through ModifyRep.
  VYN_FAILED_HR(FillSheetBag(m_sheetBag), "");
  return root;
}

int QorEVynLayoutVyn2DSideVisu::ModifyRep(const QorNotification& iNotification) {
  int handled = 0;
  if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject()) {
    const auto* addChild = dynamic_cast<const QorDbiModifyAddChild*>(&iNotification);
    if (addChild && m_sheetBag && addChild->GetChild()) {
      const QorBaseUnknown_var& child = addChild->GetChild();
      QorIVynLayoutSession_var session(GetImpl());
      if (VYN_NULL(session, "NULL handler")) return 0;
      // With no current sheet in the session, an added child joins without the sheet container
      // being asked.
      bool shown = !session->GetCurrentSheet();
      if (!shown) {
        // A current sheet is set: only one of the layout's own sheet instances joins.
        QorIVynSheetsContainer_var sheets(GetImpl());
        if (VYN_NULL(sheets, "NULL handler")) return 0;
        QorBaseUnknown* childImpl = child->GetImpl();
        for (const QorBaseUnknown_var& sheetInstance : sheets->GetSheetInstances()) {
          if (VYN_NULL(sheetInstance, "NULL handler")) continue;
          if (sheetInstance->GetImpl() == childImpl) {
            shown = true;
            break;
          }
        }
      }
      if (shown && VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(child, m_sheetBag, false), "")) return 0;
      // Also reached for a child that is not shown here: the notification then counts as dealt
      // with and does not go to the base.
      handled = 1;
    }
  } else if (dynamic_cast<const QorDbiModifyCurrentSheet*>(&iNotification) && m_sheetBag) {
    auto* root = dynamic_cast<Qor3DBagRep*>(GetRep());
    if (VYN_NULL(root, "")) return 0;
    // The old bag leaves the root before it is destroyed, so the root never holds a destroyed
    // child. The member is null in between; if no new bag can be made, later notifications find no
    // sheet bag and go to the base.
    root->RemoveChild(m_sheetBag);
    Qor3DBagRep* previous = m_sheetBag;
    m_sheetBag = nullptr;
    previous->Destroy();
    m_sheetBag = Qor3DBagRep::CreateRep();
    if (VYN_NULL(m_sheetBag, "")) return 0;
    root->AddChild(m_sheetBag);
    if (VYN_FAILED_HR(FillSheetBag(m_sheetBag), "")) return 0;
    return 1;
  }
  // The base also gets an added child or a sheet change that arrives while there is no sheet bag.
  return handled ? 1 : QorExtIVisu::ModifyRep(iNotification);
}

void QorEVynLayoutVyn2DSideVisu::UnreferenceRep() {
  // BuildRep fills a sheet bag only when this member is null; left set, the next build would
  // return a bare root.
  ForgetSheetBag();
  QorExtIVisu::UnreferenceRep();
}

// Common body of BuildRepPath and BuildHighlightLook; iHighlight only picks the manager call at
// the end. In a path of 3 elements with the layout second, position is 2 and element 3 must be the
// current sheet instance. With the layout last, or absent, position is 3, which equals the size,
// and the result is the root alone.
HRESULT QorEVynLayoutVyn2DSideVisu::BuildPath(const QorPathElement& iPath, QorRepPath& oRepPath, int iHighlight) {
  QorRep* root = GetRep();
  if (!root) return E_FAIL;
  // The layout's place in the path; a path that does not go through it ends here.
  int position = iPath.GetSize();
  for (int i = 1; i <= iPath.GetSize(); ++i)
    if (QorBaseUnknown* element = iPath.GetElement(i); element && element->GetImpl() == GetImpl()) {
      position = i;
      break;
    }
  oRepPath.AddRep(root);
  if (position >= iPath.GetSize()) return S_OK;

  QorIVynSheetInstance_var current;
  if (VYN_FAILED_HR(CurrentSheet(current), "")) return E_UNEXPECTED;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  // The path goes on only into the sheet instance shown here, whose representation lies below.
  QorBaseUnknown* next = iPath.GetElement(position + 1);
  QorRep* nextRep = nullptr;
  int found = 0;
  // Another sheet instance has no representation under this root, so found stays 0 for it and the
  // path is refused.
  if (current && next && next->GetImpl() == current->GetImpl())
    manager->FindNextRep(iPath, position, root, nextRep, found);
  if (!found) {
    // The root added above goes too, so a caller never gets half a path along with the failure.
    oRepPath.RemoveAll();
    return E_FAIL;
  }
  return iHighlight ? manager->BuildHighlightLook(iPath, position, root, oRepPath)
                    : manager->BuildRepPath(iPath, position, root, oRepPath);
}

HRESULT QorEVynLayoutVyn2DSideVisu::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildPath(iPath, oRepPath, 0);
}

HRESULT QorEVynLayoutVyn2DSideVisu::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildPath(iPath, oRepPath, 1);
}
