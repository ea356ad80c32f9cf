/*
 * Formats the code and text into one recorder entry; a null text becomes empty.
 */
#include "QorSysBftier.h"

#include "QorOMRecorder.h"

#include <string>

void QorSysBftier(int iCode, const char* iText) {
  QorOMRecorder::Record("trace",
                        "QorSysBftier(" + std::to_string(iCode) + ", " + std::string(iText ? iText : "") + ")");
}
