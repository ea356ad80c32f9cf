// The transient path-element representation.
#include "QorTransientPathElementRep.h"

#include "QorVisuTestSwitches.h"

// Makes representations that carry their own copy of a rep path and a mode, and empties that path
// when they are destroyed.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorTransientPathElementRep, TypeOfClass_Implementation, Qor3DRep, "QorNull")

QorTransientPathElementRep::~QorTransientPathElementRep() = default;

QorTransientPathElementRep* QorTransientPathElementRep::CreateRep(const QorRepPath& iPath, int iMode) {
  if (QorVisuTestSwitches::CreateRep.ShouldFail()) return nullptr;
  auto* rep = new QorTransientPathElementRep;
  rep->m_path = iPath;
  rep->m_mode = iMode;
  return rep;
}

void QorTransientPathElementRep::Destroy() {
  // The path is emptied before the base call, which gives up the caller's reference and may end
  // the object.
  m_path.RemoveAll();
  Qor3DRep::Destroy();
}
