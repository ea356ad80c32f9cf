// The modification objects.
#include "QorModify.h"

#include "QorOMRecorder.h"
#include "QorZebModifications.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModify, TypeOfClass_Implementation, QorNotification, "QorNull")

QorModify::QorModify() = default;
QorModify::QorModify(QorBaseUnknown* iObject, const IID& iIID, int iValue)
    : m_object(iObject), m_iid(iIID), m_value(iValue) {}
QorModify::~QorModify() = default;

// The kind test has to come before the cast: static_cast checks nothing at run time, so a
// notification of another class would be read as if it were a QorModify. The identifier is
// returned by value and outlives the notification, while the member overload returns a reference
// into it.
IID QorModify::GetInterfaceIID(const QorNotification& iNotification) {
  if (!iNotification.IsAKindOf("QorModify")) return IID_NULL;
  return static_cast<const QorModify&>(iNotification).GetInterfaceIID();
}

// Uses the same test and cast as the static GetInterfaceIID. A null result has two meanings for
// the caller: the notification is no QorModify, or it is one that was built on a null object.
QorBaseUnknown_var QorModify::GetObject(const QorNotification& iNotification) {
  if (!iNotification.IsAKindOf("QorModify")) return QorBaseUnknown_var();
  return static_cast<const QorModify&>(iNotification).GetObject();
}

std::string QorModify::Describe() const { return QorOMRecorder::Label(m_object); }

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyPair, TypeOfClass_Implementation, QorModify, "QorNull")
QorModifyPair::QorModifyPair(QorBaseUnknown* iObject, QorBaseUnknown* iSecond)
    : QorModify(iObject), m_second(iSecond) {}
QorModifyPair::~QorModifyPair() = default;
// The base version is called by its qualified name because a plain Describe() would resolve to
// this override and recurse without end. Objects labelled A and B give "A, B".
std::string QorModifyPair::Describe() const { return QorModify::Describe() + ", " + QorOMRecorder::Label(m_second); }

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyMode, TypeOfClass_Implementation, QorModify, "QorNull")
QorModifyMode::QorModifyMode(QorBaseUnknown* iObject, int iMode) : QorModify(iObject), m_mode(iMode) {}
QorModifyMode::~QorModifyMode() = default;
// The mode is appended as a decimal number: an object labelled A with mode 2 gives "A, 2".
std::string QorModifyMode::Describe() const { return QorModify::Describe() + ", " + std::to_string(m_mode); }

// Only the object is passed on, so these classes keep the QorModify defaults: IID_QorBaseUnknown
// as identifier and 1 as value.
#define QOR_ZEB_MODIFY_ONE_IMPL(C)                                                      \
  QOR_IMPLEMENT_CLASS_NULL_CREATOR(C, TypeOfClass_Implementation, QorModify, "QorNull") \
  C::C(QorBaseUnknown* iObject) : QorModify(iObject) {}                                 \
  C::~C() = default;

// The static QorModify::GetObject answers only the first object of such a pair.
#define QOR_ZEB_MODIFY_TWO_IMPL(C)                                                            \
  QOR_IMPLEMENT_CLASS_NULL_CREATOR(C, TypeOfClass_Implementation, QorModifyPair, "QorNull")   \
  C::C(QorBaseUnknown* iObject, QorBaseUnknown* iSecond) : QorModifyPair(iObject, iSecond) {} \
  C::~C() = default;

#define QOR_ZEB_MODIFY_MODE_IMPL(C)                                                         \
  QOR_IMPLEMENT_CLASS_NULL_CREATOR(C, TypeOfClass_Implementation, QorModifyMode, "QorNull") \
  C::C(QorBaseUnknown* iObject, int iMode) : QorModifyMode(iObject, iMode) {}               \
  C::~C() = default;

// A class listed here must be declared with the constructor and destructor its macro defines, and
// derive from the matching base.
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyAddChild)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyRemoveChild)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyAddDisplayedSupportPlane)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyCurrentSheet)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyCurrentLayout)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyCurrentCapture)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyInSupportPlane)
QOR_ZEB_MODIFY_TWO_IMPL(QorDbiModifyAddViewText)
QOR_ZEB_MODIFY_ONE_IMPL(QorDbiModifyCurrentAnnotationSet)
QOR_ZEB_MODIFY_ONE_IMPL(QorDbiModifyReroute)
QOR_ZEB_MODIFY_ONE_IMPL(QorDbiUpdate)
QOR_ZEB_MODIFY_ONE_IMPL(QorZebModifyFrame)
QOR_ZEB_MODIFY_ONE_IMPL(QorZebModifyFormat)
QOR_ZEB_MODIFY_ONE_IMPL(QorZebModifyMatrix3D)
QOR_ZEB_MODIFY_ONE_IMPL(QorZebModifyViewType)
QOR_ZEB_MODIFY_ONE_IMPL(QorModifyViewFrameStatus)
QOR_ZEB_MODIFY_MODE_IMPL(QorDbiModifyVisuMode)
QOR_ZEB_MODIFY_MODE_IMPL(QorDbiModifyGhostMode)
