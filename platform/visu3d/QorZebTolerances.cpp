#include "QorZebTolerances.h"

QorZebTolerances::QorZebTolerances(const QorBaseUnknown_var&) {}
