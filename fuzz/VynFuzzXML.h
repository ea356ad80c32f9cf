// What the fuzz targets of XML readers share.
#pragma once

#include <libxml/xmlerror.h>

namespace VynFuzz {

inline void Silent(void*, const char*, ...) {}

/// Drops libxml2's messages: the readers refuse through their answers, and the messages only slow
/// the run down.
inline void SilenceLibxml2() { xmlSetGenericErrorFunc(nullptr, &Silent); }

}  // namespace VynFuzz
