// A knowledge parameter: a value of the knowledge engine bound to an attribute of a model object,
// an argument of a knowledge function, or a function's result.
#pragma once

#include "QorIValue.h"
#include "QorOMClassKit.h"

/// The knowledge engine's Boolean values.
struct QorHvl {
  enum Boolean : int { False = 0, True = 1 };
};

#define QorIHvlParm_OPS(X)                                                       \
  /** position 1: the parameter's value; null when the parameter is unvalued. */ \
  X(QorIValue_var, GetValue, (), ())                                             \
  /** position 2: values the parameter with an object (null: unvalued again). */ \
  X(HRESULT, ValuateObject, (QorBaseUnknown * iObject), (iObject))               \
  /** position 3: values the parameter with a Boolean. */                        \
  X(HRESULT, ValuateBoolean, (QorHvl::Boolean iValue), (iValue))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlParm, QorBaseUnknown, QorIHvlParm_OPS)

#define QorIHvlListParm_OPS(X)                                                                   \
  /** position 1: puts an element at a 1-based position (1 .. size + 1; the list grows by one at \
      size + 1). E_INVALIDARG outside. */                                                        \
  X(HRESULT, SetElement, (int iPosition, QorBaseUnknown* iElement), (iPosition, iElement))       \
  /** position 2: the number of elements. */                                                     \
  X(int, Size, (), ())                                                                           \
  /** position 3: element 1 .. size; null outside. */                                            \
  X(QorBaseUnknown_var, GetElement, (int iPosition), (iPosition))
/// A list parameter (answered by list parameters of the volatile factory).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlListParm, QorBaseUnknown, QorIHvlListParm_OPS)
