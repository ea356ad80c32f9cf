// The activate look of an object: a one-byte flag that its 2D and layout-context displays read.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynActivateLook_OPS(X)                                                  \
  /** Sets the flag; an instance sets the flag of the reference it instantiates. */ \
  X(void, SetActivateLook, (unsigned char iFlag), (iFlag))                          \
  /** The flag; an instance answers the flag of its reference. */                   \
  X(unsigned char, GetActivateLook, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynActivateLook, QorBaseUnknown, QorIVynActivateLook_OPS)
