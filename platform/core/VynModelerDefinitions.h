// Type-description records of the modeler: a PLM type name and a PLM core type each.
#pragma once

#include "QorString.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT VynModelerTypeDescription {
 public:
  VynModelerTypeDescription(const char* iTypeName, int iCoreType) : m_typeName(iTypeName), m_coreType(iCoreType) {}
  QorUnicodeString GetTypeName() const { return QorUnicodeString(m_typeName); }
  int GetCoreType() const { return m_coreType; }

 private:
  const char* m_typeName;
  int m_coreType;
};

class QOR_OM_EXPORT VynModelerDefinitions {
 public:
  static const VynModelerTypeDescription VYNLayout;
  static const VynModelerTypeDescription VYNSheet;
  static const VynModelerTypeDescription VYNView;
  static const VynModelerTypeDescription VYNCapture;
  static const VynModelerTypeDescription VYNAnnotationSet;
  static const VynModelerTypeDescription VYNSupplementalGeometry;
  /// The abstract knowledge type every view kind derives from.
  static const VynModelerTypeDescription VYNAbstractView;
  /// Symbol libraries.
  static const VynModelerTypeDescription VYNCatalog;
  /// The product an annotation set annotates (a creation argument and attribute name).
  static const VynModelerTypeDescription VYNAnnotatedProduct;
  /// Core type under which supplemental-geometry instances are aggregated (1, instances).
  static const VynModelerTypeDescription VYNSupplementalGeometryInstance;
  /// Core type under which capture instances are aggregated (1, instances).
  static const VynModelerTypeDescription VYNCaptureInstance;
  /// Modeler keys under which the configuration filters clone the modeler's objects.
  static const QorUnicodeString VynModeler01Key;  // "VYNModeler01"
  static const QorUnicodeString VynModeler02Key;  // "VYNModeler02"
  /// The modeler's name as the PLM layer knows it.
  static const QorString VYNModelerName;  // "VYNModeler"
};
