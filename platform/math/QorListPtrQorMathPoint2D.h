// A list of 2D points held by pointer (a profile): 1-based, owns nothing.
#pragma once

#include "QorListVal.h"
#include "QorMathPoint2D.h"

/// The points stay the caller's; the list only designates them.
class QorListPtrQorMathPoint2D : public QorListPtr<QorMathPoint2D> {};
