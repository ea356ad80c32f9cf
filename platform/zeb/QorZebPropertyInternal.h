// Identifiers of the drawing-infrastructure interfaces of versions, graphic properties and Tolvar
// owners (not installed).
#pragma once

#define QOR_ZEB_PROPERTY_IID(n)                                                          \
  {                                                                                      \
    0x7C2F4000u + (n), 0x4732, 0x4704, { 0x9C, 0x22, 0x04, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
