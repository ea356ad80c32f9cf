// Marker: the instance's frame takes in the box of its frame mini-box provider.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynView3DViewFrameComputation_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynView3DViewFrameComputation, QorBaseUnknown,
                      QorIVynView3DViewFrameComputation_OPS)
