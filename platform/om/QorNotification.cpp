/*
 * Gives notifications their meta object, under QorBaseUnknown and with no late type.
 */
#include "QorNotification.h"

QOR_IMPLEMENT_CLASS(QorNotification, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorNotification::QorNotification() = default;
QorNotification::~QorNotification() = default;

std::string QorNotification::Describe() const { return std::string(); }
