// The visualisation manager: attachments of objects to viewpoints, the register of visualisation
// extensions and their representations, rep-path continuation and delivery of modifications.
#include "QorVisManager.h"

#include "QorExtIVisu.h"
#include "QorI2DGeoVisu.h"
#include "QorI3DGeoVisu.h"
#include "QorIVisu.h"
#include "QorPathElement.h"
#include "QorRep.h"
#include "QorRepPath.h"
#include "QorViewpoint.h"
#include "QorVisuTestSwitches.h"
#include "QorZebVisuEventsToolbox.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Links model objects to the representations that show them. Extensions enter through Register,
// which files one record under the extension, its component and its representation; the lookups,
// Deliver and the rep-path methods work from those indexes until Unregister clears them. AttachTo
// asks the last object of a path for a representation, adds it to a viewpoint and records it until
// DetachFrom or ForgetViewpoint takes the record back. One mutex guards this state. It is not
// recursive, so the lock is dropped before extensions are called and before representations are
// released.
struct QorVisManager::State {
  // One registered extension. The component is held weakly, so being registered does not keep a
  // model object alive, and each lookup has to test it before using the record.
  struct Visu {
    QorBaseUnknown_WR component;
    const QorBaseUnknown* impl;  // compared only while the component is alive
    QorExtIVisu* visu;           // alive while registered: an extension leaves before it goes
    QorRep* rep;                 // held by the extension while registered
    // Given once per registration and not reused, so it tells an extension from a later one
    // created at the same address.
    long serial;
  };
  // What AttachTo did for one object. The interface is kept so that DetachFrom can ask the object
  // for the same extension again.
  struct Attachment {
    QorBaseUnknown_WR component;
    IID iid;
    QorRep* rep;  // one reference, released when detached
  };
  /// Registered extensions sharing a key, in the order they registered (ascending serials).
  using Visus = std::vector<Visu*>;
  // Mutable so that const lookups can lock it. The helpers below do not lock: their callers must
  // hold it already.
  mutable std::mutex lock;
  // The register, by extension (the records stay in place while registered), and two indexes of the
  // same records: by component and by representation. A lookup costs the same however many
  // extensions are registered.
  std::unordered_map<const QorExtIVisu*, Visu> visus;
  std::unordered_map<const QorBaseUnknown*, Visus> byImpl;
  std::unordered_map<const QorRep*, Visus> byRep;
  // The attachments by viewpoint, each viewpoint's in the order they were made: detaching one
  // viewpoint costs the same however many others are attached.
  std::unordered_map<const QorViewpoint*, std::vector<Attachment>> attachments;
  QorListOfIID interfaces2D;
  QorListOfIID interfaces3D;
  long nextSerial = 1;

  bool IsRegistered(const QorExtIVisu* iVisu, long iSerial) const {
    auto known = visus.find(iVisu);
    return known != visus.end() && known->second.serial == iSerial;
  }
  const Visus* OfImpl(const QorBaseUnknown* iImpl) const {
    auto found = byImpl.find(iImpl);
    return found == byImpl.end() ? nullptr : &found->second;
  }
  const Visus* OfRep(const QorRep* iRep) const {
    auto found = byRep.find(iRep);
    return found == byRep.end() ? nullptr : &found->second;
  }
  /// Puts the record in the list at the place of its serial (mostly the end).
  static void Insert(Visus& ioList, Visu* iVisu) {
    // With serials 2 and 7 in the list, a record of serial 5 goes in before 7. This matters when
    // an old record moves to another representation, since the lookups take the first match.
    auto at = std::upper_bound(ioList.begin(), ioList.end(), iVisu->serial,
                               [](long serial, const Visu* v) { return serial < v->serial; });
    ioList.insert(at, iVisu);
  }
  template <class Key>
  static void Erase(std::unordered_map<Key, Visus>& ioIndex, Key iKey, const Visu* iVisu) {
    auto found = ioIndex.find(iKey);
    if (found == ioIndex.end()) return;
    Visus& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), iVisu), list.end());
    // An emptied list leaves the index, so no key remains for an object that may be gone.
    if (list.empty()) ioIndex.erase(found);
  }
};

namespace {

/// The answer as QorIVisu, null when it is none. The cast's displacement depends only on the
/// answer's dynamic class and on where its QorBaseUnknown part lies in it: found by a full cast
/// once per pair and per thread, then applied (the cast walks the class's whole hierarchy).
QorIVisu* AsVisu(QorBaseUnknown* iBase) {
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t top;    // the QorBaseUnknown part's place in the whole object
    std::ptrdiff_t shift;  // from the QorBaseUnknown part to the QorIVisu part
    bool visu;
  };
  // One table per thread needs no lock. An answer that is no QorIVisu is remembered too, so the
  // failing cast is not repeated either.
  thread_local std::vector<Known> known;
  const std::type_info* type = &typeid(*iBase);
  char* const at = reinterpret_cast<char*>(iBase);
  // A class may contain several QorBaseUnknown parts, each at another distance from the QorIVisu
  // part, so the type alone does not settle the shift. With the QorIVisu part 16 bytes after this
  // one, the shift is 16.
  const std::ptrdiff_t top = at - static_cast<char*>(dynamic_cast<void*>(iBase));
  // Types are compared by address. Should one class have two type_info objects, it only gets a
  // second entry with its own full cast.
  for (const Known& k : known)
    if (k.type == type && k.top == top) return k.visu ? reinterpret_cast<QorIVisu*>(at + k.shift) : nullptr;
  QorIVisu* visu = dynamic_cast<QorIVisu*>(iBase);
  known.push_back({type, top, visu ? reinterpret_cast<char*>(visu) - at : 0, visu != nullptr});
  return visu;
}

/// The object's answer for a visualisation interface, as QorIVisu with a reference; null when it
/// does not answer or the answer is no QorIVisu.
QorIVisu* VisuOf(QorBaseUnknown* iObject, const IID& iIID) {
  if (!iObject) return nullptr;
  void* answer = nullptr;
  if (FAILED(iObject->QueryInterface(iIID, &answer)) || !answer) return nullptr;
  auto* base = static_cast<QorBaseUnknown*>(answer);
  auto* visu = AsVisu(base);
  // QueryInterface handed over a reference; it is given back here when the answer is of no use,
  // and otherwise passes to the caller, who must release it.
  if (!visu) base->Release();
  return visu;
}

QorBaseUnknown* ImplOf(QorBaseUnknown* iObject) { return iObject ? iObject->GetImpl() : nullptr; }

}  // namespace

QorVisManager::QorVisManager() : m_state(new State) {
  m_state->interfaces2D.Append(IID_QorI2DGeoVisu);
  m_state->interfaces3D.Append(IID_QorI3DGeoVisu);
}

QorVisManager::~QorVisManager() { delete m_state; }

QorVisManager& QorVisManager::Instance() {
  // It is never deleted, so viewpoints and extensions destroyed while the process shuts down can
  // still reach it.
  static QorVisManager* manager = new QorVisManager;  // lives to the end of the process
  return *manager;
}

QorVisManager* QorVisManager::GetVisManager() {
  // The static methods go through Instance instead, so this failure switch does not stop
  // registration or clean-up.
  if (QorVisuTestSwitches::GetVisManager.ShouldFail()) return nullptr;
  return &Instance();
}

// ---- attachments ----------------------------------------------------------------------------------

QorRep* QorVisManager::BuildRep(const QorModelIdentificator& iObject) {
  QorIVisu* visu = VisuOf(iObject.GetComponent(), iObject.GetVisuInterface());
  if (!visu) return nullptr;
  QorRep* rep = visu->GiveRep();
  // Only the reference on the interface is given back; the representation goes to the caller just
  // as GiveRep returned it.
  visu->Release();
  return rep;
}

HRESULT QorVisManager::AttachTo(QorPathElement* iPath, QorViewpoint* iViewpoint, const QorListOfIID& iInterfaces, void*,
                                int, int, int, int, int) {
  if (QorVisuTestSwitches::AttachTo.ShouldFail()) return E_FAIL;
  if (!iPath || !iViewpoint || iPath->GetSize() == 0) return E_INVALIDARG;
  QorBaseUnknown_var leaf(iPath->GetElement(iPath->GetSize()));
  // The interfaces are tried in list order and the first that yields a representation the
  // viewpoint accepts wins. One that gives none, or one of the wrong dimension, just moves the
  // search on.
  for (const IID& iid : iInterfaces) {
    QorIVisu* visu = VisuOf(leaf, iid);
    if (!visu) continue;
    QorRep* rep = visu->GiveRep();
    visu->Release();
    // AddRep answers S_FALSE for a representation already there, which FAILED does not count as a
    // failure, so attaching twice makes two records.
    if (!rep || FAILED(iViewpoint->AddRep(rep))) continue;
    // A reference for the record, apart from the viewpoint's own, so the pointer holds even if
    // someone removes the representation from the viewpoint directly.
    rep->AddRef();
    std::lock_guard guard(m_state->lock);
    m_state->attachments[iViewpoint].push_back({QorBaseUnknown_WR(ImplOf(leaf)), iid, rep});
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QorVisManager::DetachFrom(QorViewpoint* iViewpoint, int iFlag) {
  if (QorVisuTestSwitches::DetachFrom.ShouldFail()) return E_FAIL;
  // The records are moved out under the lock and worked through after it, because releasing a
  // representation or calling an extension may lead back into the manager.
  std::vector<State::Attachment> detached;
  {
    std::lock_guard guard(m_state->lock);
    auto found = m_state->attachments.find(iViewpoint);
    if (found != m_state->attachments.end()) {
      detached.swap(found->second);
      m_state->attachments.erase(found);
    }
  }
  // Nothing attached counts as a failure, so a second detach in a row returns E_FAIL.
  if (detached.empty()) return E_FAIL;
  for (State::Attachment& a : detached) {
    // For a representation attached twice, the first pass removes it and the second gets S_FALSE,
    // while each record still gives back its own reference.
    iViewpoint->RemoveRep(a.rep);
    a.rep->Release();
    // Bit 1 of the flag also tells each extension to drop its hold on the representation. A
    // component that has died in the meantime is passed over.
    if (!(iFlag & 1)) continue;
    if (QorBaseUnknown_var component = a.component.Get()) {
      if (QorIVisu* visu = VisuOf(component, a.iid)) {
        visu->UnreferenceRep();
        visu->Release();
      }
    }
  }
  return S_OK;
}

int QorVisManager::GetAttachmentCount(const QorViewpoint* iViewpoint) const {
  std::lock_guard guard(m_state->lock);
  auto found = m_state->attachments.find(iViewpoint);
  return found == m_state->attachments.end() ? 0 : static_cast<int>(found->second.size());
}

// Called from the viewpoint's destructor. It drops only the manager's references; the viewpoint
// releases its own afterwards, and the extensions are not told.
void QorVisManager::ForgetViewpoint(QorViewpoint* iViewpoint) {
  State& s = *Instance().m_state;
  std::vector<State::Attachment> dropped;
  {
    std::lock_guard guard(s.lock);
    auto found = s.attachments.find(iViewpoint);
    if (found != s.attachments.end()) {
      dropped.swap(found->second);
      s.attachments.erase(found);
    }
  }
  for (State::Attachment& a : dropped) a.rep->Release();
}

// ---- register of visualisation extensions -------------------------------------------------------

void QorVisManager::Register(QorExtIVisu* iVisu, QorRep* iRep) {
  if (!iVisu || !iRep) return;
  QorBaseUnknown* impl = iVisu->GetImpl();
  State& s = *Instance().m_state;
  {
    std::lock_guard guard(s.lock);
    auto known = s.visus.find(iVisu);
    if (known != s.visus.end()) {
      State::Visu& v = known->second;
      // Registering again with another representation moves the record within that index and keeps
      // its serial, so its rank among the others does not change. With the same representation
      // nothing changes.
      if (v.rep != iRep) {
        State::Erase(s.byRep, static_cast<const QorRep*>(v.rep), &v);
        v.rep = iRep;
        State::Insert(s.byRep[iRep], &v);
      }
    } else {
      // The indexes point into this map, which works because an unordered_map keeps its elements
      // in place when it grows.
      State::Visu& v =
          s.visus.emplace(iVisu, State::Visu{QorBaseUnknown_WR(impl), impl, iVisu, iRep, s.nextSerial++}).first->second;
      // A new serial is the highest so far, so appending keeps the list in ascending order.
      s.byImpl[impl].push_back(&v);
      State::Insert(s.byRep[iRep], &v);
    }
  }
  // Done at every registration; it sets the same function each time, so repeating it changes
  // nothing.
  InstallDelivery();
}

void QorVisManager::Unregister(QorExtIVisu* iVisu) {
  State& s = *Instance().m_state;
  std::lock_guard guard(s.lock);
  auto known = s.visus.find(iVisu);
  if (known == s.visus.end()) return;
  const State::Visu& v = known->second;
  State::Erase(s.byImpl, v.impl, &v);
  // The cast gives both arguments the same key type, without which the template could not deduce
  // it.
  State::Erase(s.byRep, static_cast<const QorRep*>(v.rep), &v);
  // The record goes last, since both index removals read their keys from it.
  s.visus.erase(known);
}

QorExtIVisu* QorVisManager::FindVisuOfRep(const QorRep* iRep) const {
  if (!iRep) return nullptr;
  std::lock_guard guard(m_state->lock);
  if (const State::Visus* visus = m_state->OfRep(iRep))
    for (const State::Visu* v : *visus)
      if (!v->component.IsNull()) return v->visu;
  return nullptr;
}

// Returns the earliest registered extension of the component that passes the filters. Dimension 0
// accepts any, and a null iUnder drops the condition that its representation lies under a given
// one.
QorExtIVisu* QorVisManager::FindVisuOf(QorBaseUnknown* iComponent, int iDimension, const QorRep* iUnder) const {
  QorBaseUnknown* impl = ImplOf(iComponent);
  if (!impl) return nullptr;
  std::lock_guard guard(m_state->lock);
  const State::Visus* visus = m_state->OfImpl(impl);
  if (!visus) return nullptr;
  for (const State::Visu* v : *visus) {
    // This test comes first: once the component is dead, its address may belong to a new object
    // that has nothing to do with the record.
    if (v->component.IsNull()) continue;
    if (iDimension != 0 && v->rep->GetDimension() != iDimension) continue;
    if (iUnder && !iUnder->Contains(v->rep)) continue;
    return v->visu;
  }
  return nullptr;
}

QorBaseUnknown_var QorVisManager::FindComponentOfRep(const QorRep* iRep) const {
  if (!iRep) return nullptr;
  std::lock_guard guard(m_state->lock);
  if (const State::Visus* visus = m_state->OfRep(iRep))
    for (const State::Visu* v : *visus)
      if (QorBaseUnknown_var component = v->component.Get()) return component;
  return nullptr;
}

QorListOfIID QorVisManager::GetVisuInterfaces(int iDimension) const {
  std::lock_guard guard(m_state->lock);
  // Any dimension other than 2 means the 3D list. The caller gets a copy and can go through it
  // without the lock.
  return iDimension == 2 ? m_state->interfaces2D : m_state->interfaces3D;
}

void QorVisManager::AddVisuInterface(int iDimension, const IID& iIID) {
  std::lock_guard guard(m_state->lock);
  QorListOfIID& list = iDimension == 2 ? m_state->interfaces2D : m_state->interfaces3D;
  if (!list.Locate(iIID)) list.Append(iIID);
}

void QorVisManager::RemoveVisuInterface(int iDimension, const IID& iIID) {
  std::lock_guard guard(m_state->lock);
  QorListOfIID& list = iDimension == 2 ? m_state->interfaces2D : m_state->interfaces3D;
  if (const int at = list.Locate(iIID, 2)) list.RemovePosition(at);
}

// ---- delivery of modifications --------------------------------------------------------------------

void QorVisManager::Deliver(QorBaseUnknown* iReceiver, const QorNotification& iNotification) {
  QorBaseUnknown* impl = ImplOf(iReceiver);
  if (!impl) return;
  State& s = *Instance().m_state;
  // Copies rather than pointers, because handling a modification may register or unregister
  // extensions and so remove the records.
  std::vector<State::Visu> receivers;
  {
    std::lock_guard guard(s.lock);
    if (const State::Visus* visus = s.OfImpl(impl))
      for (const State::Visu* v : *visus)
        if (!v->component.IsNull()) receivers.push_back(*v);
  }
  for (const State::Visu& v : receivers) {
    // The component is held while its extension handles the modification; an extension that left
    // the register meanwhile is not called.
    QorBaseUnknown_var alive = v.component.Get();
    if (!alive) continue;
    {
      std::lock_guard guard(s.lock);
      // The serial matters as well as the address: an extension that left and another that
      // registered at the same place would otherwise be taken for the receiver.
      if (!s.IsRegistered(v.visu, v.serial)) continue;
    }
    // Called without the lock, so the extension is free to use the manager while it updates its
    // representation.
    v.visu->ModifyRep(iNotification);
  }
}

void QorVisManager::InstallDelivery() { QorZebVisuEventsToolbox::SetDelivery(&QorVisManager::Deliver); }

// ---- rep paths ------------------------------------------------------------------------------------

HRESULT QorVisManager::FindNextRep(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRep*& oNext,
                                   int& oFound) {
  oNext = nullptr;
  oFound = 0;
  // Positions count from 1 and the element wanted is the next one, so the last position is
  // refused: in a path of 3, only 1 and 2 are accepted.
  if (iPosition < 1 || iPosition >= iPath.GetSize()) return E_INVALIDARG;
  QorBaseUnknown* element = iPath.GetElement(iPosition + 1);
  QorBaseUnknown* impl = ImplOf(element);
  std::lock_guard guard(m_state->lock);
  const State::Visus* visus = m_state->OfImpl(impl);
  // Finding nothing is not an error here: the result is S_OK with oFound at 0, which Continue then
  // turns into a failure.
  if (!visus) return S_OK;
  for (const State::Visu* v : *visus) {
    // Under a given start, only a representation that it contains will do; this picks the right
    // one when a component has several.
    if (v->component.IsNull() || (iFrom && !iFrom->Contains(v->rep))) continue;
    oNext = v->rep;
    oFound = 1;
    break;
  }
  return S_OK;
}

HRESULT QorVisManager::Continue(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRepPath& ioRepPath,
                                int iHighlight) {
  QorRep* nextRep = nullptr;
  int found = 0;
  if (FAILED(FindNextRep(iPath, iPosition, iFrom, nextRep, found)) || !found) {
    // Each failure in this method empties the rep path, so the caller is not left with half a path
    // that looks complete.
    ioRepPath.RemoveAll();
    return E_FAIL;
  }
  QorExtIVisu* next = FindVisuOfRep(nextRep);
  if (!next) {
    ioRepPath.RemoveAll();
    return E_FAIL;
  }
  // The bags between the two objects' representations, then the next object's own part.
  std::vector<QorRep*> chain = iFrom ? iFrom->ChainTo(nextRep) : std::vector<QorRep*>{};
  // The last entry is nextRep itself, which the extension adds on its own; leaving it in would put
  // it in the path twice.
  if (!chain.empty()) chain.pop_back();
  for (QorRep* rep : chain) ioRepPath.AddRep(rep);
  // Holds the component while its extension extends the path, which may come back here for the
  // following element.
  QorBaseUnknown_var keep(next->GetImpl());
  return iHighlight ? next->BuildHighlightLook(iPath, ioRepPath) : next->BuildRepPath(iPath, ioRepPath);
}

HRESULT QorVisManager::BuildRepPath(const QorPathElement& iPath, int iPosition, QorRep* iFrom, QorRepPath& ioRepPath) {
  return Continue(iPath, iPosition, iFrom, ioRepPath, 0);
}

HRESULT QorVisManager::BuildHighlightLook(const QorPathElement& iPath, int iPosition, QorRep* iFrom,
                                          QorRepPath& ioRepPath) {
  return Continue(iPath, iPosition, iFrom, ioRepPath, 1);
}

HRESULT QorVisManager::ContinueFrom(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath, int iHighlight) {
  if (!iFrom) return E_INVALIDARG;
  // Goes from the last element but one back to the first and continues from the deepest whose 3D
  // representation contains iFrom. A path of 3 tries position 2, then 1.
  for (int position = iPath.GetSize() - 1; position >= 1; --position) {
    QorExtIVisu* visu = FindVisuOf(iPath.GetElement(position), 3);
    QorRep* held = visu ? visu->GetRep() : nullptr;
    if (held && held->Contains(iFrom)) return Continue(iPath, position, iFrom, ioRepPath, iHighlight);
  }
  // With no such element the rep path is left as it came and the result is still S_OK.
  return S_OK;
}

HRESULT QorVisManager::BuildRepPath(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath) {
  return ContinueFrom(iFrom, iPath, ioRepPath, 0);
}

HRESULT QorVisManager::BuildHighlightLook(QorRep* iFrom, const QorPathElement& iPath, QorRepPath& ioRepPath) {
  return ContinueFrom(iFrom, iPath, ioRepPath, 1);
}

// Adds at most one component per call: the first along the pick that the path does not hold yet.
// With components A and B in the pick and A in the path, one call adds B and the next returns
// E_FAIL, which can end a caller's loop.
HRESULT QorVisManager::DecodeNextGraphicElement(const QorPickPath& iPick, QorPathElement& ioPath) {
  for (int i = 1; i <= iPick.GetSize(); ++i) {
    QorBaseUnknown_var component = FindComponentOfRep(iPick.GetRep(i));
    // Representations without a living registered component, such as plain bags, are stepped over.
    if (!component) continue;
    bool known = false;
    for (int k = 1; k <= ioPath.GetSize() && !known; ++k) known = component->IsEqual(ioPath.GetElement(k)) != 0;
    if (known) continue;
    ioPath.AddChildElement(component.Get());
    return S_OK;
  }
  return E_FAIL;
}
