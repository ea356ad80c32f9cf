#include "interfaces/QorVynMakeup.h"

QorVynMakeup::QorVynMakeup() = default;

QorVynMakeup::QorVynMakeup(double iX, double iY) : x(iX), y(iY) {}

QorVynMakeup::QorVynMakeup(double iX, double iY, double iScale, double iAngle)
    : x(iX), y(iY), angle(iAngle), scale(iScale) {}

QorVynMakeup::QorVynMakeup(const QorVynMakeup& iOther) = default;

QorVynMakeup& QorVynMakeup::operator=(const QorVynMakeup& iOther) = default;

QorVynMakeup::~QorVynMakeup() = default;

// A NaN scale fails the comparison and so makes the make-up invalid.
int QorVynMakeup::IsValidVynViewMakeup() const { return scale > 0.0 ? 1 : 0; }
