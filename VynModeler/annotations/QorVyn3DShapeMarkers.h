// The marker interfaces of 3D shapes, their instances and supplemental geometries.
#pragma once

#include "QorIVyn3DShape.h"
#include "QorIZebSupplementalGeometry.h"

class QorEVyn3DShape : public QorIVyn3DShape {
  QOR_DECLARE_CLASS(QorEVyn3DShape)
};

class QorEVyn3DShapeInstance : public QorIVyn3DShapeInstance {
  QOR_DECLARE_CLASS(QorEVyn3DShapeInstance)
};

class QorEZebSupplementalGeometry : public QorIZebSupplementalGeometry {
  QOR_DECLARE_CLASS(QorEZebSupplementalGeometry)
};
