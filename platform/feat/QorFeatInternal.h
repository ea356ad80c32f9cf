// Internal helpers of the feature stand-in (not installed).
#pragma once

#define QOR_FEAT_IID(n)                                                                  \
  {                                                                                      \
    0x72A00000u + (n), 0x5172, 0x4F4D, { 0x9C, 0x11, 0x02, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
