// Constants of the mathematics library: pi, the angle conversions, and the tolerance of the
// degeneracy tests.
#pragma once

/// Pi in double precision.
inline constexpr double QorMathPi = 3.14159265358979323846;
/// Multiply radians by this to get degrees.
inline constexpr double QorRadToDeg = 180.0 / QorMathPi;
/// Multiply degrees by this to get radians.
inline constexpr double QorDegToRad = QorMathPi / 180.0;
/// Below this length a vector counts as null: it has no direction and cannot be normalised.
inline constexpr double QorMathNullLength = 1e-12;
