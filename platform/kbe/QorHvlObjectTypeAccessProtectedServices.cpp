/*
 * Answers the type a knowledge instance itself reports, tolerating null.
 */
#include "QorHvlObjectTypeAccessProtectedServices.h"

QorIType_var QorHvlObjectTypeAccessProtectedServices::GetPrimaryType(QorIInstance* iInstance) {
  if (!iInstance) return QorIType_var();
  return iInstance->Type();
}
