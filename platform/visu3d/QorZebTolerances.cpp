/*
 * Sets the length scale: 1.0 whatever the object, or the given value.
 */
#include "QorZebTolerances.h"

QorZebTolerances::QorZebTolerances(const QorBaseUnknown_var&) {}

QorZebTolerances::QorZebTolerances(double iScale) : m_scale(iScale) {}
