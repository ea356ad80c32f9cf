// What the knowledge language asks of an object to list its attributes and walk its children: the
// object's attribute values and descriptions, and its publisher of parameters and children.
#pragma once

#include "QorIInstance.h"
#include "QorIValue.h"
#include "QorListVal.h"

#define QorIVisitor_OPS(X)                                                              \
  /** position 1: visits one publisher of parameters (a child of the walked object). */ \
  X(HRESULT, Visit, (QorBaseUnknown * iPublisher), (iPublisher))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVisitor, QorBaseUnknown, QorIVisitor_OPS)

#define QorIParmPublisher_OPS(X)                                                             \
  X(HRESULT, AppendElement, (QorBaseUnknown * iElement), (iElement))                         \
  X(HRESULT, RemoveElement, (QorBaseUnknown * iElement), (iElement))                         \
  X(int, AllowUserAppend, (), ())                                                            \
  X(QorBaseUnknown_var, GetFactory, (), ())                                                  \
  /** position 5: hands the object's children to the visitor (and, recursive, theirs). */    \
  X(void, VisitChildren, (QorIVisitor * iVisitor, int iRecursive), (iVisitor, iRecursive))   \
  X(int, AllowAppend, (), ())                                                                \
  X(void, VisitComponents, (QorIVisitor * iVisitor, int iRecursive), (iVisitor, iRecursive)) \
  X(HRESULT, AddComponent, (QorBaseUnknown * iComponent), (iComponent))                      \
  X(HRESULT, RemoveComponent, (QorBaseUnknown * iComponent), (iComponent))                   \
  X(HRESULT, RetrieveDirectChildren, (QorListValQorBaseUnknown_var & oChildren), (oChildren))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIParmPublisher, QorBaseUnknown, QorIParmPublisher_OPS)

#define QorIInstanceAttributes_OPS(X)                                                       \
  X(HRESULT, SetValue, (const QorUnicodeString& iName, QorIValue* iValue), (iName, iValue)) \
  X(QorIValue_var, GetValue, (const QorUnicodeString& iName), (iName))                      \
  X(QorBaseUnknown_var, GetOwner, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIInstanceAttributes, QorBaseUnknown, QorIInstanceAttributes_OPS)

#define QorIAttributesDescription_OPS(X)                              \
  X(HRESULT, List, (QorListVal<QorUnicodeString> & oNames), (oNames)) \
  X(int, FindByName, (const QorUnicodeString& iName), (iName))        \
  X(int, FindByNLSName, (const QorUnicodeString& iNLSName), (iNLSName))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAttributesDescription, QorBaseUnknown, QorIAttributesDescription_OPS)

#define QorIAddTypeLibrary_OPS(X)                                          \
  /** position 1: declares the library's packages, types and functions. */ \
  X(void, Add, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAddTypeLibrary, QorBaseUnknown, QorIAddTypeLibrary_OPS)
