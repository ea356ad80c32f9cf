/*
 * Gives the interface that builds a path from a view its identifier and registers it.
 */
#include "QorIZebBuildPathFromView.h"

QOR_DEFINE_INTERFACE(QorIZebBuildPathFromView, QorBaseUnknown, "QorWxn",
                     {0x5a45e202, 0x7c32, 0x4a91, {0x9d, 0x12, 0x51, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIZebBuildPathFromView)
