// Internal helpers of the PLM stand-in (not installed).
#pragma once

/// Identifier n of the PLM stand-in's interfaces.
#define QOR_PLM_IID(n)                                                                   \
  {                                                                                      \
    0x71A00000u + (n), 0x5172, 0x4F4D, { 0x9C, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, (n) } \
  }

#include "QorUnicodeString.h"

/// True when the text is the declared text of some key of the client core's registry.
bool QorPLMIsDeclaredKeyText(const QorUnicodeString& iText);
