// The authoring display that view streams, background view representations, templates, 3D shapes and
// plain streams generate: a BVK one.
#pragma once

#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"

class QorEVynViewRepRefStreamAuthoringVisuToGenerate : public QorIVynStreamAuthoringVisuToGenerate {
  QOR_DECLARE_CLASS(QorEVynViewRepRefStreamAuthoringVisuToGenerate)
 public:
  QorEVynViewRepRefStreamAuthoringVisuToGenerate();
  ~QorEVynViewRepRefStreamAuthoringVisuToGenerate() override;

  /// "BVK".
  QorUnicodeString GetVisuToGenerate() override;
};
