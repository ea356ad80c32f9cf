/*
 * Answers where a view lies in space by asking its core view feature, and refuses to write the
 * matrix of a view that an applicative starter drives. CoreViewFeature is the common way in: it
 * goes from the extended object to its reference, from there to the feature, and remembers the
 * feature weakly. The matrix and the position reference are read from the feature's private
 * interface, and GetPlane derives a plane from that matrix.
 */
#include "placement/QorEVynView3DPosition.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynResultCodes.h"
#include "interfaces/QorIVynAppliStarterAccess.h"
#include "interfaces/QorIVynViewSetFeatFactory.h"

#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorISpecObject.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynView3DPositionPrivate.h"
#include "QorIZebPosition3D.h"
#include "QorIZebTolerancesManager.h"
#include "QorMathPlane.h"
#include "QorMathTransformation.h"
#include "QorSpecObjectUpdates.h"
#include "QorVynPlaneMatrixToolbox.h"

QOR_IMPLEMENT_CLASS(QorEVynView3DPosition, TypeOfClass_DataExtension, QorIVynView3DPosition, "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemLocationPlanView",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynView3DPosition, QorEVynView3DPosition)
VYN_REGISTER_TIE(QorIZebPosition3D, QorEVynView3DPosition)

namespace {
/// Tolerance kind of planes and matrices.
constexpr int kPlaneTolerance = 3;
}  // namespace

QorEVynView3DPosition::QorEVynView3DPosition() = default;
QorEVynView3DPosition::~QorEVynView3DPosition() = default;

QorBaseUnknown_var QorEVynView3DPosition::Reference() {
  QorBaseUnknown_var reference(GetImpl());
  // The core view feature and the starter are both asked of the reference, so an instance is first
  // exchanged for what it instantiates; another object stands as its own reference.
  if (QorIVynPLMInstance_var instance{reference}) reference = instance->GetReference();
  if (VYN_NULL(reference, "NULL handler")) return QorBaseUnknown_var();
  return reference;
}

QorBaseUnknown_var QorEVynView3DPosition::CoreViewFeature() {
  // Only a successful lookup is remembered. A view whose feature was not found is searched again
  // at the next call, and so is one whose weak reference has gone null.
  if (QorBaseUnknown_var cached = m_coreViewFeature.Get()) return cached;
  QorBaseUnknown_var reference = Reference();
  if (!reference) return QorBaseUnknown_var();
  QorIVynCoreViewFeatAccess_var access(reference);
  if (VYN_NULL(access, "NULL handler")) return QorBaseUnknown_var();
  QorBaseUnknown_var feature = access->GetCoreViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorBaseUnknown_var();
  m_coreViewFeature = feature->GetImpl();
  return QorBaseUnknown_var(feature->GetImpl());
}

HRESULT QorEVynView3DPosition::GetPositionReferenceId(QorIAdpPLMIdentificator_var& oId) {
  // Cleared first, so that no old identifier is left to read when the private side is missing.
  oId = nullptr;
  QorIVynView3DPositionPrivate_var priv(CoreViewFeature());
  if (!priv) return QorVynResult::kNoPrivate3DPosition;
  return priv->GetPositionReferenceId(oId);
}

HRESULT QorEVynView3DPosition::Get3DMatrix(QorMathTransformation& oMatrix) {
  QorIVynView3DPositionPrivate_var priv(CoreViewFeature());
  if (!priv) return QorVynResult::kNoPrivate3DPosition;
  return priv->Get3DMatrix(oMatrix);
}

HRESULT QorEVynView3DPosition::Set3DMatrix(const QorMathTransformation& iMatrix) {
  QorIVynView3DPositionPrivate_var priv(CoreViewFeature());
  if (!priv) return QorVynResult::kNoPrivate3DPosition;
  QorBaseUnknown_var reference = Reference();
  if (!reference) return E_UNEXPECTED;
  QorIVynAppliStarterAccess_var starterAccess(reference);
  if (VYN_NULL(starterAccess, "NULL handler")) return E_UNEXPECTED;
  QorIVynAppliStarter_var starter;
  // The result code is not looked at: a starter left null is what says that the view is free to be
  // written.
  starterAccess->GetAppliStarter(starter);
  // A view tied to an associative plane or to another capture's view set follows it.
  if (starter) return S_FALSE;
  if (QorIVynViewSetFeatFactory_var viewSets{GetImpl()}) {
    QorBaseUnknown_var viewSet;
    if (VYN_FAILED_HR(viewSets->GetPrimaryViewSet(viewSet), "")) return E_UNEXPECTED;
    if (QorISpecObject_var feature{viewSet}) {
      // Marking the view set as out of date comes first, so that the update has something to
      // recompute; both come before the matrix is written.
      QorSpecObjectUpdates::SetUpToDate(feature, 0);
      QorSpecObjectUpdates::Update(feature, QorBaseUnknown_var());
    }
  }
  return priv->Set3DMatrix(iMatrix);
}

HRESULT QorEVynView3DPosition::GetPlane(QorMathPlane*& oPlane) {
  oPlane = nullptr;
  // Allocated before the first step that can fail, so that each exit leaves the caller one plane
  // to delete.
  oPlane = new QorMathPlane();
  QorMathTransformation matrix;
  if (FAILED(Get3DMatrix(matrix))) return S_OK;
  QorIZebTolerancesManager_var tolerances(CoreViewFeature());
  if (VYN_NULL(tolerances, "NULL handler")) return E_UNEXPECTED;
  const double tolerance = tolerances->GetTolerance(kPlaneTolerance);
  QorBaseUnknown* self = GetImpl();
  // Broader than its name: the flag is also set for MBD views and their instances. It is tested on
  // the extended object, not on the feature.
  const unsigned char isCapture = QorIVynCapture_var(self) || QorIVynCaptureInstance_var(self) ||
                                  QorIMBDView_var(self) || QorIMBDViewInstance_var(self);
  QorMathPlane* computed = nullptr;
  int status = 0;
  HRESULT hr = QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(matrix, tolerance, isCapture, -1, computed, status);
  if (VYN_FAILED_HR(hr, "")) {
    delete computed;
    return E_UNEXPECTED;
  }
  // The default plane is freed before its pointer is replaced, or it would leak. When the toolbox
  // succeeds without giving a plane, the default one stays.
  if (computed) {
    delete oPlane;
    oPlane = computed;
  }
  return S_OK;
}
