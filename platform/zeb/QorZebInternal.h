// Internal helpers of the drawing-infrastructure stand-in (not installed).
#pragma once

#define QOR_ZEB_IID(n)                                                                   \
  {                                                                                      \
    0x74A00000u + (n), 0x5172, 0x4F4D, { 0x9C, 0x11, 0x04, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
