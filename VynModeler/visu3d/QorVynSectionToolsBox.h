// The section of a capture turned into the clipping filter of its 3D display (a plane filter or a
// curve filter along its profile), and the run of a section result on a bag of its product.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynCaptureSection.h"
#include "QorMathTransformation.h"
#include "QorOMHandle.h"

class Qor3DBagRep;
class QorVisFilter;
class QorVynSectionResult;

/// The filters made belong to the caller. Every failed check logs and answers E_UNEXPECTED; a
/// section type of 2 (or a failing type query) is no failure: S_OK and no filter.
class ExportedByVynModeler QorVynSectionToolsBox {
 public:
  /// The object is a view, a view instance or a capture; a detail capture takes the section of its
  /// parent capture's detail section. The clear flag 1 clears the first flag array of plane filters.
  static HRESULT CreateSectionFilter(int iUnused, const QorBaseUnknown_var& iObject, unsigned char iApply,
                                     unsigned char iClear, QorVisFilter*& oFilter);
  /// The plane clipping filter of the object's clip-plane synthesis.
  static HRESULT CreatePlaneSectionFilter(const QorBaseUnknown_var& iObject, unsigned char iApply, unsigned char iClear,
                                          QorVisFilter*& oFilter);
  /// The synthesis of the object's clip planes, whose last plane takes the profile's first pair when
  /// the synthesis made one. E_FAIL for an empty profile.
  static HRESULT ApplyProfileToClipPlanes(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iContext,
                                          const QorMathTransformation& iTransformation, QorVynSectionProfile iProfile,
                                          float* ioPoints, float* ioNormals, int* ioFirstFlags, int* ioSecondFlags,
                                          int& ioCount);
  /// Runs the section result over the bag with the capture's section (its 3D-position plane when the
  /// section has none); the result of the run.
  static HRESULT ComputeSectionResult(const QorBaseUnknown_var& iCapture, Qor3DBagRep* iBag,
                                      QorVynSectionResult* iResult);
};
