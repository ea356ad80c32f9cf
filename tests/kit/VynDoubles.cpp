/*
 * Makes a late type stop answering an interface, through a creator that returns null.
 */
#include "VynDoubles.h"

namespace VynKit {

QorBaseUnknown* AnswerNothing(QorBaseUnknown*, QorBaseUnknown*) { return nullptr; }

QorOMScopedDouble Refusal(const char* iLateType, const IID& iIID) {
  return QorOMScopedDouble(iLateType, iIID, &AnswerNothing);
}

}  // namespace VynKit
