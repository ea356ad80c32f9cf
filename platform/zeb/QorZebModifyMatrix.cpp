#include "QorZebModifyMatrix.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorZebModifyMatrix, TypeOfClass_Implementation, QorModify, "QorNull")

QorZebModifyMatrix::QorZebModifyMatrix(QorBaseUnknown* iObject) : QorModify(iObject) {}

QorZebModifyMatrix::~QorZebModifyMatrix() = default;
