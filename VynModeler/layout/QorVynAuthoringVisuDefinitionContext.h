// The definition context of authoring-visualisation stream descriptors: when an object is saved, the
// kind of authoring display it generates ("BVK" unless it says otherwise) travels from the save to
// the descriptor's definition through the import/export parameter "RYXAuthoringVisuToGenerate".
// Made only by the named creation function "QorVynAuthoringVisuDefinitionContext".
#pragma once

#include "frame/QorVynExport.h"

#include "QorIOmbStreamDescriptorDefineContext.h"

class ExportedByVynModeler QorVynAuthoringVisuDefinitionContext : public QorOmbStreamDescriptorDefineContextAdapter {
  QOR_DECLARE_CLASS(QorVynAuthoringVisuDefinitionContext)
 public:
  QorVynAuthoringVisuDefinitionContext();
  ~QorVynAuthoringVisuDefinitionContext() override;
  /// A new context (the named creation function's creator); null when allocation fails.
  static QorBaseUnknown* CreateInstance();

  /// Appends the qualifiers of the authoring-visualisation descriptor whose kind is the parameter
  /// "RYXAuthoringVisuToGenerate", "BVK" when the parameters hold none (or none are given). E_UNEXPECTED after a check,
  /// nothing appended, when the qualifiers cannot be made.
  HRESULT DefineStreamDescriptorQualifiers(
      QorBaseUnknown* iUnused, QorOmbImportExportParameters* iParameters,
      QorOmxArray<QorOmbStreamDescriptorDefinitionQualifiers*>& ioQualifiers) override;
  /// Registers as "RYXAuthoringVisuToGenerate" what the streamed object generates. S_OK with the
  /// flag set when there are no parameters or no streamed object; E_UNEXPECTED after a check, the
  /// flag clear and nothing registered, for an object that does not tell or a failed registration.
  HRESULT RegisterAuthoringVisuToGenerate(QorBaseUnknown* iUnused, QorOmbImportExportParameters*& ioParameters,
                                          unsigned char& oRegistered) override;
};
