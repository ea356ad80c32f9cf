// The deletion notification.
#include "QorDelete.h"

#include "QorOMRecorder.h"

// A notification needs its object and the class has no default constructor, hence the macro
// variant without a creator.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorDelete, TypeOfClass_Implementation, QorNotification, "QorNull")

QorDelete::QorDelete(QorBaseUnknown* iObject) : m_object(iObject) {}
QorDelete::~QorDelete() = default;

std::string QorDelete::Describe() const { return QorOMRecorder::Label(m_object); }
