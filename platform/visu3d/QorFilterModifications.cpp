/*
 * Implements the modifications that report a change of a view's filter, from the general one to
 * those about a single object in it. Each constructor hands the receiver and the filter access
 * down to its base and keeps only what its own level adds; nothing alters these values afterwards.
 * Describe follows the same chain: each level takes its base's text and appends its own parts
 * after a comma, so a description runs from the receiver to the finest detail.
 */
#include "QorFilterModifications.h"

#include "QorOMRecorder.h"

namespace {
// A null access is legal, since it reports a cleared filter, so it gets a fixed text instead of a
// label lookup.
std::string FilterLabel(const QorIWxnVisuFilterAccess_var& iFilter) {
  return iFilter ? QorOMRecorder::Label(iFilter) : std::string("no filter");
}
}  // namespace

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyFilterChanged, TypeOfClass_Implementation, QorModify, "QorNull")
QorModifyFilterChanged::QorModifyFilterChanged(QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter)
    : QorModify(iObject), m_filter(iFilter) {}
QorModifyFilterChanged::~QorModifyFilterChanged() = default;
std::string QorModifyFilterChanged::Describe() const { return QorModify::Describe() + ", " + FilterLabel(m_filter); }

// The base named here has to stay the same as the C++ base class in the header.
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyFilterObjectAdded, TypeOfClass_Implementation, QorModifyFilterChanged,
                                 "QorNull")
QorModifyFilterObjectAdded::QorModifyFilterObjectAdded(QorBaseUnknown* iObject,
                                                       const QorIWxnVisuFilterAccess_var& iFilter,
                                                       const QorBaseUnknown_var& iAdded)
    : QorModifyFilterChanged(iObject, iFilter), m_added(iAdded) {}
QorModifyFilterObjectAdded::~QorModifyFilterObjectAdded() = default;
std::string QorModifyFilterObjectAdded::Describe() const {
  return QorModifyFilterChanged::Describe() + ", " + QorOMRecorder::Label(m_added);
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyFilterObjectRemoved, TypeOfClass_Implementation, QorModifyFilterChanged,
                                 "QorNull")
QorModifyFilterObjectRemoved::QorModifyFilterObjectRemoved(QorBaseUnknown* iObject,
                                                           const QorIWxnVisuFilterAccess_var& iFilter,
                                                           const QorBaseUnknown_var& iRemoved)
    : QorModifyFilterChanged(iObject, iFilter), m_removed(iRemoved) {}
QorModifyFilterObjectRemoved::~QorModifyFilterObjectRemoved() = default;
// Appends the same parts in the same order as the description of an addition, so nothing written
// at this level tells the two apart.
std::string QorModifyFilterObjectRemoved::Describe() const {
  return QorModifyFilterChanged::Describe() + ", " + QorOMRecorder::Label(m_removed);
}

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyFilterObjectPropertiesChanged, TypeOfClass_Implementation,
                                 QorModifyFilterChanged, "QorNull")
QorModifyFilterObjectPropertiesChanged::QorModifyFilterObjectPropertiesChanged(
    QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter, const QorBaseUnknown_var& iChanged,
    int iFilterType, unsigned char iFlag)
    : QorModifyFilterChanged(iObject, iFilter), m_changed(iChanged), m_filterType(iFilterType), m_flag(iFlag) {}
QorModifyFilterObjectPropertiesChanged::~QorModifyFilterObjectPropertiesChanged() = default;
std::string QorModifyFilterObjectPropertiesChanged::Describe() const {
  // The flag is promoted to int by to_string and so prints as a number, not a character: type 1
  // with flag 65 ends the text with ", 1, 65".
  return QorModifyFilterChanged::Describe() + ", " + QorOMRecorder::Label(m_changed) + ", " +
         std::to_string(m_filterType) + ", " + std::to_string(m_flag);
}
