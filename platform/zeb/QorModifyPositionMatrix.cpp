/*
 * Defines a QorModify subclass that adds no state, only a class of its own to test for.
 */
#include "QorModifyPositionMatrix.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorModifyPositionMatrix, TypeOfClass_Implementation, QorModify, "QorNull")

QorModifyPositionMatrix::QorModifyPositionMatrix(QorBaseUnknown* iObject) : QorModify(iObject) {}
QorModifyPositionMatrix::~QorModifyPositionMatrix() = default;
