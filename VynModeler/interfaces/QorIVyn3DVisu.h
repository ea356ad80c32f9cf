// A 3D display of an object of the modeler; it adds no operation to QorIVisu.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVisu.h"
#include "QorOMClassKit.h"

// No operation of its own.
#define QorIVyn3DVisu_OPS(X)

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVyn3DVisu, QorIVisu, QorIVyn3DVisu_OPS)
