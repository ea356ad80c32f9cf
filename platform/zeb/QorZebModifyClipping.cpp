#include "QorZebModifyClipping.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorWxnModifyClipping, TypeOfClass_Implementation, QorModify, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebModify3DClipping, TypeOfClass_Implementation, QorModify, "QorNull")

QorWxnModifyClipping::QorWxnModifyClipping(QorBaseUnknown* iObject, Modification iKind)
    : QorModify(iObject), m_kind(iKind) {}
QorWxnModifyClipping::~QorWxnModifyClipping() = default;

QorZebModify3DClipping::QorZebModify3DClipping(QorBaseUnknown* iObject, QorBaseUnknown* iConcerned, Modification iKind,
                                               int, int, int)
    : QorModify(iObject), m_concerned(iConcerned), m_kind(iKind) {}
QorZebModify3DClipping::~QorZebModify3DClipping() = default;
