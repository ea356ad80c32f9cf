/*
 * Implements a component that wraps a mathematical plane: Create builds one and hands it out in a
 * counted handle, and Of finds it again from an interface pointer.
 */
#include "QorPlane.h"

QOR_IMPLEMENT_CLASS(QorPlane, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorPlane::QorPlane() = default;
QorPlane::~QorPlane() = default;

QorBaseUnknown_var QorPlane::Create(const QorMathPlane& iPlane) {
  auto* plane = static_cast<QorPlane*>(CreateItself());
  if (!plane) return QorBaseUnknown_var();
  plane->m_plane = iPlane;
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(plane));
  plane->Release();  // the creation reference: the handle is now the holder
  return handle;
}

// The cast is made on the implementation, not on the interface pointer received.
QorPlane* QorPlane::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QorPlane*>(iObject->GetImpl());
}
