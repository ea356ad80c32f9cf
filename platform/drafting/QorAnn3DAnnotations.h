// The 3D annotations of the annotation services: the annotation-set feature that holds the 3D
// annotations of a 3D shape or a view root, the annotations placed in 3D on a support plane, and
// the callouts of captures.
#pragma once

#include "QorOMClassKit.h"

/// Features of the 3D annotations. Each is a feature of the feature modeler (QorISpecObject) with a
/// late type of its own:
/// - "QorAnnAnnotationSetFeature" answers QorIVynAnnotationSetFeat and QorIVynActivateVisualization
///   (off when made);
/// - "QorAnnPositionedAnnotation" answers QorIAnn3DPosition: the support plane it was placed on;
/// - "QorAnnCallout" answers QorIAnnCallout.
///
/// Annotation sets ("PCCMemVYNAnnotationSet"), which an MBD view's root gives as its annotation-set
/// feature, answer QorIVynActivateVisualization as well.
class QOR_OM_EXPORT QorAnn3DAnnotations {
 public:
  /// A new annotation-set feature, aggregated by the father feature when one is given.
  static QorBaseUnknown_var CreateAnnotationSetFeature(QorBaseUnknown* iFatherOrNull);
  /// A new annotation placed on a support plane (held by the annotation; may be null), aggregated by the
  /// annotation-set feature when one is given.
  static QorBaseUnknown_var CreatePositionedAnnotation(QorBaseUnknown* iAnnotationSetFeatureOrNull,
                                                       QorBaseUnknown* iSupportPlaneOrNull);
  /// A new callout. Given a capture (or its core view feature), the callout becomes the one the
  /// capture lists (QorIVynCapture::ListCallouts).
  static QorBaseUnknown_var CreateCallout(QorBaseUnknown* iCaptureOrNull);
};
