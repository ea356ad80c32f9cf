// Internal helpers of the drafting stand-in (not installed).
#pragma once

/// Identifier n of the drafting stand-in's interfaces.
#define QOR_DRW_IID(n)                                                                   \
  {                                                                                      \
    0x44525700u + (n), 0x6e41, 0x4f12, { 0xa7, 0x30, 0x02, 0x00, 0x00, 0x00, 0x00, (n) } \
  }
