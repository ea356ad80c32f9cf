// The 3D annotation library's side of a view: the factory of its annotations (texts, tables,
// labels, instances of annotation templates and linked labels) and the set of its annotations.
// The library only calls these; tests and hosts stand doubles in for them.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAnn2DSymbol_OPS(X) X(QorUnicodeString, GetSymbolName, (), ())
/// A 2D symbol of the annotation library (a label).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnn2DSymbol, QorBaseUnknown, QorIAnn2DSymbol_OPS)

#define QorIAnnBaseFactory_OPS(X)                                                                                \
  /** a new text at (x, y); null on failure. */                                                                  \
  X(QorBaseUnknown_var, CreateText, (double iX, double iY, const QorUnicodeString& iText), (iX, iY, iText))      \
  /** a new table; the table comes back with a reference for the caller. */                                      \
  X(HRESULT, CreateTable,                                                                                        \
    (const double* iPosition, int iRows, int iColumns, double iCellWidth, double iCellHeight,                    \
     QorBaseUnknown*& oTable),                                                                                   \
    (iPosition, iRows, iColumns, iCellWidth, iCellHeight, oTable))                                               \
  X(HRESULT, CreateLabel, (QorBaseUnknown * iReference, const double* iPosition, QorIAnn2DSymbol_var& oLabel),   \
    (iReference, iPosition, oLabel))                                                                             \
  X(HRESULT, InstantiateTemplate,                                                                                \
    (const double* iPosition, QorBaseUnknown* iNone, QorBaseUnknown* iReference, QorBaseUnknown_var& oInstance), \
    (iPosition, iNone, iReference, oInstance))                                                                   \
  X(HRESULT, InstantiateLabelWithLink,                                                                           \
    (const double* iPosition, QorBaseUnknown* iNone, QorBaseUnknown* iReference, QorBaseUnknown_var& oInstance), \
    (iPosition, iNone, iReference, oInstance))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnBaseFactory, QorBaseUnknown, QorIAnnBaseFactory_OPS)

#define QorIAnnSet_OPS(X) X(HRESULT, ListAnnotations, (QorListValQorBaseUnknown_var & oAnnotations), (oAnnotations))
/// The annotations of an authored view.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnSet, QorBaseUnknown, QorIAnnSet_OPS)
