// Internal helpers of the modeler interfaces (not installed).
#pragma once

#define QOR_VYNITF_IID(n)                                                                \
  {                                                                                      \
    0x73A00000u + (n), 0x5172, 0x4F4D, { 0x9C, 0x11, 0x03, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
