// Single-precision points and vectors of the scene graph: bounding boxes, light directions and
// point representations.
#pragma once

#include "QorMathPoint.h"
#include "QorMathPoint2D.h"
#include "QorMathVector.h"

// Holds coordinates in floats and converts them to and from the double-precision types. Narrowing
// goes through explicit constructors because it loses digits, while ToPoint, ToVector and
// ToPoint2D widen each float without loss. Equality is exact, so a double that has made the round
// trip need not match its old value: 0.1 does not, 1.5 does. The coordinates are public, so
// writing one in a QorMathDirectionf can break the unit length its constructor set up.
class QOR_OM_EXPORT QorMathPointf {
 public:
  QorMathPointf() = default;
  QorMathPointf(float iX, float iY, float iZ) : x(iX), y(iY), z(iZ) {}
  explicit QorMathPointf(const QorMathPoint& iPoint);
  QorMathPoint ToPoint() const { return {x, y, z}; }
  friend bool operator==(const QorMathPointf& a, const QorMathPointf& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const QorMathPointf& a, const QorMathPointf& b) { return !(a == b); }
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// Not convertible to or from QorMathPointf, so a displacement cannot be passed as a position by
// accident.
class QOR_OM_EXPORT QorMathVectorf {
 public:
  QorMathVectorf() = default;
  QorMathVectorf(float iX, float iY, float iZ) : x(iX), y(iY), z(iZ) {}
  explicit QorMathVectorf(const QorMathVector& iVector);
  QorMathVector ToVector() const { return {x, y, z}; }
  friend bool operator==(const QorMathVectorf& a, const QorMathVectorf& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const QorMathVectorf& a, const QorMathVectorf& b) { return !(a == b); }
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

/// A single-precision unit vector; a null input stays null.
class QOR_OM_EXPORT QorMathDirectionf : public QorMathVectorf {
 public:
  // Starts on the X axis, because the inherited default (0, 0, 0) has no direction.
  QorMathDirectionf() : QorMathVectorf(1.0f, 0.0f, 0.0f) {}
  QorMathDirectionf(float iX, float iY, float iZ);
};

class QOR_OM_EXPORT QorMathPoint2Df {
 public:
  QorMathPoint2Df() = default;
  QorMathPoint2Df(float iX, float iY) : x(iX), y(iY) {}
  explicit QorMathPoint2Df(const QorMathPoint2D& iPoint);
  QorMathPoint2D ToPoint2D() const { return {x, y}; }
  friend bool operator==(const QorMathPoint2Df& a, const QorMathPoint2Df& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const QorMathPoint2Df& a, const QorMathPoint2Df& b) { return !(a == b); }
  float x = 0.0f;
  float y = 0.0f;
};

/// The origin in single precision.
extern QOR_OM_EXPORT const QorMathPointf QorMathOf;
