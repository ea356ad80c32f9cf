// The owner of a view's name and of the knowledge parameter that holds it (the core view feature
// of the view).
#pragma once

#include "QorIHvlParm.h"
#include "QorIViewName.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIViewNameOwner_OPS(X)                                                                  \
  /** position 1: makes the view name with a text (S_OK), or changes the text of the existing one \
      (S_FALSE); the name's parameter is made with it. */                                         \
  X(HRESULT, CreateViewName, (const QorUnicodeString& iText), (iText))                            \
  /** position 2: drops the view name and its parameter; S_FALSE when there is none. */           \
  X(HRESULT, DeleteViewName, (), ())                                                              \
  /** position 3: the view name; null when there is none. */                                      \
  X(QorIViewName_var, GetViewName, (), ())                                                        \
  /** position 4: the knowledge parameter of the name; null when there is none. */                \
  X(QorIHvlParm_var, GetViewNameParameter, (), ())                                                \
  /** position 5: replaces the parameter of the name (E_INVALIDARG for an object that is no       \
      parameter, E_FAIL without a name). */                                                       \
  X(HRESULT, SetViewNameParameter, (QorBaseUnknown * iParameter), (iParameter))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIViewNameOwner, QorBaseUnknown, QorIViewNameOwner_OPS)
