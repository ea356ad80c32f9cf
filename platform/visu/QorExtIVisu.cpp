// The platform's base of visualisation extensions.
#include "QorExtIVisu.h"

#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"
#include "QorVisRepContext.h"

// Keeps one representation for a component, builds it on demand and answers path, pick and
// attribute requests. GiveRep reuses the held representation or runs PreProcess, BuildRep and
// PropagateAttribut in that order. Hold changes the reference and the manager's registration
// together, so other methods must not assign m_rep themselves.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorExtIVisu, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

namespace {

/// The 1-based place of the component in the path (the first element of the same component), or 0.
int PlaceIn(const QorPathElement& iPath, const QorBaseUnknown* iImpl) {
  for (int i = 1; i <= iPath.GetSize(); ++i)
    if (QorBaseUnknown* element = iPath.GetElement(i); element && element->GetImpl() == iImpl) return i;
  return 0;
}

}  // namespace

QorExtIVisu::QorExtIVisu() = default;

QorExtIVisu::~QorExtIVisu() { Hold(nullptr); }

void QorExtIVisu::Hold(QorRep* iRep) {
  if (iRep == m_rep) return;
  // The new reference is taken first and the old one released last, after the registration has
  // changed, so the manager is not left with a representation already released here.
  if (iRep) iRep->AddRef();
  QorRep* old = m_rep;
  m_rep = iRep;
  if (m_rep)
    QorVisManager::Register(this, m_rep);
  else
    QorVisManager::Unregister(this);
  if (old) old->Release();
}

QorRep* QorExtIVisu::BuildRep() { return nullptr; }

QorRep* QorExtIVisu::GiveRep() {
  // The test asks IsRepOK and not m_upToDate, so clearing that flag does not by itself cause a new
  // build.
  if (m_rep && IsRepOK()) return m_rep;
  PreProcess();
  QorRep* built = BuildRep();
  // A failed build leaves the representation held so far, and its registration, unchanged.
  if (!built) return nullptr;
  PropagateAttribut(built);
  Hold(built);
  built->Release();  // the extension's reference is the creation one
  m_upToDate = true;
  return m_rep;
}

int QorExtIVisu::ModifyRep(const QorNotification& iNotification) { return ModifyAttribute(iNotification); }

void QorExtIVisu::UnreferenceRep() {
  Hold(nullptr);
  m_upToDate = false;
}

HRESULT QorExtIVisu::BuildPath(const QorPathElement& iPath, QorRepPath& oRepPath, int iHighlight) {
  // Nothing is built here, so GiveRep or SetVisuRep must have run first.
  if (!m_rep) return E_FAIL;
  int place = PlaceIn(iPath, GetImpl());
  if (place == 0) return E_FAIL;
  oRepPath.AddRep(m_rep);
  // In a path A, B, C, component B adds its representation and the manager continues from place 2;
  // C, being last, stops here.
  if (place == iPath.GetSize()) return S_OK;
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) return E_FAIL;
  return iHighlight ? manager->BuildHighlightLook(iPath, place, m_rep, oRepPath)
                    : manager->BuildRepPath(iPath, place, m_rep, oRepPath);
}

HRESULT QorExtIVisu::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildPath(iPath, oRepPath, 0);
}

HRESULT QorExtIVisu::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return BuildPath(iPath, oRepPath, 1);
}

HRESULT QorExtIVisu::DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!manager) return E_FAIL;
  int added = 0;
  for (int i = 1; i <= iPick.GetSize(); ++i) {
    QorBaseUnknown_var component = manager->FindComponentOfRep(iPick.GetRep(i));
    // Representations without a component are skipped; one component found is enough for success.
    if (!component) continue;
    oPath.AddChildElement(component);
    ++added;
  }
  return added ? S_OK : E_FAIL;
}

HRESULT QorExtIVisu::SetGraphicAttribut(const QorGraphicAttributes& iAttributes) {
  m_attributes = iAttributes;
  // The attributes are remembered, so a representation built later receives them too.
  m_hasAttributes = true;
  PropagateAttribut(m_rep);
  return S_OK;
}

HRESULT QorExtIVisu::SetGraphicMaterial(const QorUnicodeString& iMaterial) {
  m_material = iMaterial;
  return S_OK;
}

QorRep* QorExtIVisu::GetRep() { return m_rep; }

HRESULT QorExtIVisu::GetChildrenList(QorListValQorBaseUnknown_var& oChildren) {
  oChildren.RemoveAll();
  // S_FALSE still passes a SUCCEEDED test, so callers must read the emptied list.
  return S_FALSE;
}

HRESULT QorExtIVisu::IsHighlightValid(QorPathElement&) { return S_OK; }

HRESULT QorExtIVisu::GiveContextualRep(QorVisRepContext&, QorRep*& oRep) {
  oRep = GiveRep();
  return oRep ? S_OK : E_FAIL;
}

HRESULT QorExtIVisu::SetVisuRep(QorRep* iRep) {
  Hold(iRep);
  m_upToDate = iRep != nullptr;
  return S_OK;
}

void QorExtIVisu::SetRepNotUpToDate() { m_upToDate = false; }

int QorExtIVisu::IsRepUpToDate() { return m_rep && m_upToDate && IsRepOK() ? 1 : 0; }

void QorExtIVisu::PreProcess() {}

int QorExtIVisu::IsRepOK() { return m_rep ? 1 : 0; }

void QorExtIVisu::PropagateAttribut(QorRep* iRep) {
  if (iRep && m_hasAttributes) iRep->SetGraphicAttributes(m_attributes);
}

int QorExtIVisu::ModifyAttribute(const QorNotification&) { return 0; }
