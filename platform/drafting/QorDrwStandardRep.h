// Standard representations: PLM representations that carry a drafting standard (a name and a
// version of the catalog). Their implementation objects are of the kind "VynStandard"; they answer
// QorIRyxStandard, QorIDrwStandard and QorIRyxStyleManager with the offer of the standard they carry.
//
// An object's own standard representation (the link that the standard manager and the standard
// representation access adapters set and read, see QorDrwStandardLinks) is kept by the core on the
// object's core component.
#pragma once

#include "QorIRyxStandard.h"
#include "QorPLMComponent.h"

class QorPLMSession;

/// The meta object of the kind "VynStandard": an implementation kind over QorPLMComponent.
class QOR_OM_EXPORT QorDrwVynStandardKind {
 public:
  static QorMetaClass* MetaObject();
};

class QOR_OM_EXPORT QorDrwStandardRep : public QorPLMComponent {
  QOR_DECLARE_CLASS(QorDrwStandardRep)
 public:
  /// Late type of standard representations ("PCCMemVYNStandardRep") and of their instances.
  static const char* const kLateType;
  static const char* const kInstanceLateType;

  /// A new standard representation in the session, carrying the standard of that name and version
  /// (-1: the catalog's version).
  static QorBaseUnknown_var Create(QorPLMSession& ioSession, const QorUnicodeString& iStandardName, int iVersion = -1,
                                   const char* iLabel = nullptr);
  /// A new instance of the standard representation aggregated under the father (core type 3).
  static QorBaseUnknown_var Instantiate(QorPLMSession& ioSession, QorBaseUnknown* iStandardRep, QorBaseUnknown* iFather,
                                        const char* iLabel = nullptr);
  /// Declares the late-type bases of standard representations and their instances (view streams
  /// and view-stream instances); done by Create and Instantiate.
  static void DeclareLateTypeBases();
  /// The standard representation of any interface pointer of one; null for anything else.
  static QorDrwStandardRep* Of(QorBaseUnknown* iObject);

  const QorUnicodeString& StandardName() const { return m_standardName; }
  int StandardVersion() const { return m_standardVersion; }

 private:
  QorUnicodeString m_standardName;
  int m_standardVersion = -1;
};

/// The link between an object and its own standard representation.
class QOR_OM_EXPORT QorDrwStandardLinks {
 public:
  /// The object's standard representation: the one linked to it, else the standard its core factory
  /// was given when that is a standard representation; null when it has none or it is gone.
  static QorBaseUnknown_var GetStandardRep(QorBaseUnknown* iObject);
  /// Sets (or, with null, clears) the object's standard representation. E_INVALIDARG when the
  /// object is no core component or the representation is no standard representation.
  static HRESULT SetStandardRep(QorBaseUnknown* iObject, QorBaseUnknown* iStandardRep);
};
