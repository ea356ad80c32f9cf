// The knowledge package "VynFunctionPackage": six functions through which rules and scripts create
// annotations in a view and read a view's annotations; and their evaluators.
#pragma once

#include "frame/QorVynExport.h"

#include "QorHvlFunctions.h"
#include "QorIParmPublisher.h"

class ExportedByVynModeler QorVynPackage : public QorIAddTypeLibrary {
  QOR_DECLARE_CLASS(QorVynPackage)
 public:
  QorVynPackage();
  ~QorVynPackage() override;
  /// Declares "VynPackage" and "VynFunctionPackage" after "DrwMasterPackage" and "DrwPackage", then
  /// the six functions in "VynFunctionPackage".
  void Add() override;
};

/// The evaluators, each named after its function.
namespace QorJovVynFunctions {
ExportedByVynModeler void InstantiateAnnTemplate(const QorListValQorBaseUnknown_var& iArguments,
                                                 const QorIHvlParm_var& iResult, QorHvlEvalContext* iContext);
ExportedByVynModeler void InstantiateAnnLabelWithLink(const QorListValQorBaseUnknown_var& iArguments,
                                                      const QorIHvlParm_var& iResult, QorHvlEvalContext* iContext);
ExportedByVynModeler void GetViewAnnotations(const QorListValQorBaseUnknown_var& iArguments,
                                             const QorIHvlParm_var& iResult, QorHvlEvalContext* iContext);
ExportedByVynModeler void CreateAnnText(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                                        QorHvlEvalContext* iContext);
ExportedByVynModeler void CreateAnnTable(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                                         QorHvlEvalContext* iContext);
ExportedByVynModeler void CreateAnnLabel(const QorListValQorBaseUnknown_var& iArguments, const QorIHvlParm_var& iResult,
                                         QorHvlEvalContext* iContext);
}  // namespace QorJovVynFunctions
