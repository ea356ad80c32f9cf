// The annotated-component marker of product and representation references: an object that answers
// it may be the annotated product of an annotation set.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIAnnotatedComponent.h"

class ExportedByVynModeler QorENMVReferenceAnnotatedComponent : public QorIAnnotatedComponent {
  QOR_DECLARE_CLASS(QorENMVReferenceAnnotatedComponent)
 public:
  QorENMVReferenceAnnotatedComponent();
  ~QorENMVReferenceAnnotatedComponent() override;
};
