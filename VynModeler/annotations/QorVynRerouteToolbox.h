// The steps that the reroutes of annotation sets, captures and layouts share: reading products as PLM
// references and components, and the client core's DAG replace.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIPLMComponent.h"

class ExportedByVynModeler QorVynRerouteToolbox {
 public:
  /// The product as a PLM component, when it is also a PLM reference; null after a check (empty
  /// text) otherwise.
  static QorIPLMComponent_var NewProductComponent(QorBaseUnknown* iNewProduct);
  /// The DAG replace of the old component by the new one under the object's component; the output of
  /// the replace is released at once. Its result.
  static HRESULT ReplaceDAG(QorBaseUnknown* iObject, QorBaseUnknown* iOld, QorBaseUnknown* iNew);
  /// Moves what an annotation set or a capture annotates onto the new product: the object must answer
  /// VYNIVisuAccess and QorIVynAnnotatedProductAccess, its product and the new one must be PLM
  /// references and components (E_UNEXPECTED after a check otherwise, oReplaced false). S_FALSE, with
  /// nothing replaced, when the new product is the annotated one. Otherwise oReplaced is true and the
  /// result is the replace's.
  static HRESULT ReplaceAnnotatedProduct(QorBaseUnknown* iObject, QorBaseUnknown* iNewProduct, bool& oReplaced);
};
