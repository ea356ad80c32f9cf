// The 2D side of the display of a layout or a sheet; it adds no operation to QorIVisu.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVisu.h"
#include "QorOMClassKit.h"

// No operation of its own.
#define QorIVyn2DSideVisu_OPS(X)

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVyn2DSideVisu, QorIVisu, QorIVyn2DSideVisu_OPS)
