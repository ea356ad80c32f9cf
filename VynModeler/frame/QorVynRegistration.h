// The library's registration table: a section "pvkom" gathered at link time, one entry function
// per registration between a null slot at each end. The runtime calls the entries when it loads the
// library; the library never calls them itself.
//
// In a class's source, after its QOR_IMPLEMENT_CLASS line, one line per interface it answers:
//
//   VYN_REGISTER_BOA(QorIVynSheet, QorVynSheetExtIVynSheet)          // the class is its own object
//   VYN_REGISTER_TIE(QorIZebPosition2D, QorEVynSheetPositioning)    // through a linked tie
//   VYN_REGISTER_UNLINKED_TIE(QorIPrintable, QorVynCapturePrintable) // a new tie at every request
//
// and in an own interface's source VYN_REGISTER_INTERFACE(QorIVynSheetFormat); a named creation
// function is registered with VYN_REGISTER_CREATION_FUNCTION("QorVynPackage", QorVynPackage).
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

/// The module object of the library (its address is what every entry returns).
ExportedByVynModeler QorOMModule* QorVynModule();

/// The bounds of the table, as the linker gathered it.
ExportedByVynModeler QorOMModuleInfo QorVynRegistrationTable();

/// Answers 1: marks the library as a component library of the platform's object model.
extern "C" ExportedByVynModeler int QorVynModelerFrameworkMarker();

/// Puts an entry function into the table; kept against the linker's removal of unused sections.
#define VYN_TABLE_SLOT(ENTRY) \
  [[gnu::used, gnu::retain, gnu::section("pvkom")]] static QorOMEntry const QOR_OM_CAT(qorVynSlot_, ENTRY) = &ENTRY;

#define VYN_REGISTER_EXTENSION_ENTRY(I, C, CREATOR)                                      \
  static QorOMModule* qorVynEntry_##CREATOR() {                                          \
    QorFillDictionary::Register(C::MetaObject(), I::MetaObject(), &CREATOR, nullptr, 1); \
    return QorVynModule();                                                               \
  }                                                                                      \
  VYN_TABLE_SLOT(qorVynEntry_##CREATOR)

#define VYN_REGISTER_BOA(I, C)    \
  QOR_OM_DEFINE_BOA_CREATOR(I, C) \
  VYN_REGISTER_EXTENSION_ENTRY(I, C, CreateBOA##I##C)

#define VYN_REGISTER_TIE(I, C)                   \
  QOR_OM_DEFINE_TIE(I, C, TypeOfClass_LinkedTie) \
  VYN_REGISTER_EXTENSION_ENTRY(I, C, CreateTIE##I##C)

#define VYN_REGISTER_UNLINKED_TIE(I, C)            \
  QOR_OM_DEFINE_TIE(I, C, TypeOfClass_UnlinkedTie) \
  VYN_REGISTER_EXTENSION_ENTRY(I, C, CreateTIE##I##C)

#define VYN_REGISTER_INTERFACE(I)                          \
  static QorOMModule* qorVynEntryInterface_##I() {         \
    QorFillDictionary::Register(IID_##I, I::MetaObject()); \
    return QorVynModule();                                 \
  }                                                        \
  VYN_TABLE_SLOT(qorVynEntryInterface_##I)

#define VYN_REGISTER_CREATION_FUNCTION(NAME, C)                          \
  static QorOMModule* qorVynEntryFunction_##C() {                        \
    QorFillDictionary::RegisterFunctionCreation(NAME, &C::CreateItself); \
    return QorVynModule();                                               \
  }                                                                      \
  VYN_TABLE_SLOT(qorVynEntryFunction_##C)
