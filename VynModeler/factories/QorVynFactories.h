// The entry through which callers obtain the library's factories.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIRYXResultViewFactory.h"
#include "interfaces/QorIVynAnnotationSetFactory.h"
#include "interfaces/QorIVynLayoutFactory.h"
#include "interfaces/QorIVynSheetFactory.h"
#include "interfaces/QorIVynSheetInstanceFactory.h"
#include "interfaces/QorIVynSupplementalGeometryFactory.h"
#include "interfaces/QorIVynSupplementalGeometryInstanceFactory.h"
#include "interfaces/QorIVynSymbolLibraryFactory.h"
#include "interfaces/QorIVynViewFactory.h"
#include "interfaces/QorIVynViewInstanceFactory.h"

class QorInstanciationContext;

/// Static entry points only. Each call makes a new factory component whose returned handle is its
/// only holder; a null handle means failure or refusal. The reference factories come without
/// arguments (the caller sets the parameters) or from a knowledge context (null context: a check
/// and a null handle, except for supplemental geometry). The instance factories take the reference
/// to instantiate and the parent that receives the instance, and refuse some pairs before any
/// factory is made.
class ExportedByVynModeler QorVynFactories {
 public:
  QorVynFactories() = delete;

  static QorIVynLayoutFactory_var VynLayoutFactory();
  static QorIVynLayoutFactory_var VynLayoutFactory(const QorInstanciationContext* iContext);
  static QorIVynSheetFactory_var VynSheetFactory();
  static QorIVynSheetFactory_var VynSheetFactory(const QorInstanciationContext* iContext);
  static QorIVynViewFactory_var VynViewFactory();
  static QorIVynViewFactory_var VynViewFactory(const QorInstanciationContext* iContext);
  static QorIVynAnnotationSetFactory_var VynAnnotationSetFactory();
  static QorIVynAnnotationSetFactory_var VynAnnotationSetFactory(const QorInstanciationContext* iContext);
  static QorIVynSupplementalGeometryFactory_var VynSupplementalGeometryFactory();
  static QorIVynSupplementalGeometryFactory_var VynSupplementalGeometryFactory(const QorInstanciationContext* iContext);
  static QorIVynSymbolLibraryFactory_var VynSymbolLibraryFactory();
  static QorIVynSymbolLibraryFactory_var VynSymbolLibraryFactory(const QorInstanciationContext* iContext);
  static QorIRYXResultViewFactory_var RYXResultViewFactory();
  static QorIRYXResultViewFactory_var RYXResultViewFactory(const QorInstanciationContext* iContext);

  /// A sheet under a layout; refuses, silently, a sheet already instantiated in that layout.
  static QorIVynSheetInstanceFactory_var VynSheetInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  /// A supplemental geometry under an annotation set, an MBD view or a capture; refuses, silently,
  /// a geometry already instantiated under that annotation set.
  static QorIVynSupplementalGeometryInstanceFactory_var VynSupplementalGeometryInstanceFactory(
      QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  /// A view, capture or MBD view under a sheet, an annotation set or a capture. Unless
  /// "ActivateStreamOnLayoutAndOnAS" is set, refuses a reference whose drafting standard is not the
  /// parent's; refuses, silently, an MBD view already instantiated under that annotation set or
  /// capture.
  static QorIVynViewInstanceFactory_var VynViewInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  /// The same without the standard test, refusing also, silently, a capture already on that sheet.
  static QorIVynViewInstanceFactory_var RYXResultViewInstanceFactory(QorBaseUnknown* iReference,
                                                                     QorBaseUnknown* iParent);

 private:
  friend class QorVynFactoriesTestPeer;

  // The uniqueness rule: true when the reference already has an instance whose father, seen as the
  // member's parent interface, is the parent.
  static bool IsCaptureAlreadyInSheet(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  static bool IsSheetAlreadyInLayout(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  static bool IsSupplementalGeometryAlreadyInAnnotationSet(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  static bool IsMBDViewAlreadyInAnnotationSet(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  static bool IsMBDViewAlreadyInCapture(QorBaseUnknown* iReference, QorBaseUnknown* iParent);

  /// The standard test of VynViewInstanceFactory: true when the reference may go under the parent.
  static bool HaveCompatibleStandards(QorBaseUnknown* iReference, QorBaseUnknown* iParent, QorBaseUnknown* iContainer);
  /// The refusals of MBD views shared by both view-instance entry points.
  static bool IsMBDViewAlreadyUnder(QorBaseUnknown* iReference, QorBaseUnknown* iContainer);
};
