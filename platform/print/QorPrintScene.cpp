/*
 * Prepares supports and viewpoints for a printed object and answers how a support is best
 * rendered. Each toolbox operation checks its pointers, changes the support or viewpoint, then
 * hands its arguments and result to Record; where no paper size is given, GetPaper finds one
 * first. Overloads share the helpers InitSupport and Reframe, so a change there reaches both. The
 * test answer, the call record and the stroke font ratio belong to the whole process and are
 * guarded by mutexes or held in atomics.
 */
#include "QorPrintScene.h"

#include "QorIZebPrintArea.h"
#include "QorIZebSheetFormat.h"
#include "QorPrintSettings.h"
#include "QorPrintTestSwitches.h"
#include "QorPrintables.h"
#include "QorSupport.h"
#include "QorViewpoint.h"

#include <atomic>
#include <initializer_list>
#include <mutex>

// The toolbox switches are consulted before the null checks, so a forced failure gives E_FAIL even
// for a null support. Overloads of one operation share its switch.
QorFailureSwitch QorPrintTestSwitches::CreateLight("Qor3DLightSourceRep::CreateRep");
QorFailureSwitch QorPrintTestSwitches::Init2DSupport("QorZebPrintToolbox::Init2DSupport");
QorFailureSwitch QorPrintTestSwitches::Init3DSupport("QorZebPrintToolbox::Init3DSupport");
QorFailureSwitch QorPrintTestSwitches::ReframeViewpointOnPrintArea("QorZebPrintToolbox::ReframeViewpointOnPrintArea");
QorFailureSwitch QorPrintTestSwitches::Setup3DVptEquivalent2DVpt("QorZebPrintToolbox::Setup3DVptEquivalent2DVpt");

// ---- light and matrices -------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(Qor3DLightSourceRep, TypeOfClass_Implementation, Qor3DRep, "QorNull")

Qor3DLightSourceRep::Qor3DLightSourceRep() = default;
Qor3DLightSourceRep::~Qor3DLightSourceRep() = default;

Qor3DLightSourceRep* Qor3DLightSourceRep::CreateRep(int iType, int iMode, const QorMathPointf& iPosition,
                                                    const QorMathDirectionf& iDirection, float iAngle) {
  // Tested before the allocation, so a forced failure leaves no light to release.
  if (QorPrintTestSwitches::CreateLight.ShouldFail()) return nullptr;
  auto* light = new Qor3DLightSourceRep;
  light->m_type = iType;
  light->m_mode = iMode;
  light->m_position = iPosition;
  light->m_direction = iDirection;
  light->m_angle = iAngle;
  return light;
}

Qor4x4Matrix::Qor4x4Matrix(const QorMathVectorf& iTranslation)
    : m_transformation(QorMathTransformation::Translation(iTranslation.ToVector())) {}

// ---- render technology --------------------------------------------------------------------------

namespace {
std::mutex& TechnologyLock() {
  static std::mutex lock;
  return lock;
}
// Allocated once and never deleted, so a call made while static objects are destroyed still finds
// a valid function. Hold TechnologyLock to read or replace it.
std::function<int(QorSupport*)>& TechnologyAnswer() {
  static auto* answer = new std::function<int(QorSupport*)>;
  return *answer;
}
// Whether a test answer is installed: the usual print neither locks nor copies the empty answer.
std::atomic<bool> g_technologyAnswered{false};
}  // namespace

int QorPrintGetBestRenderTechnologyForViewMode(QorSupport* iSupport) {
  if (g_technologyAnswered.load(std::memory_order_acquire)) {
    // The answer is copied under the lock and called after its release, so an answer may itself
    // install another one without a deadlock.
    std::function<int(QorSupport*)> answer;
    {
      std::lock_guard<std::mutex> hold(TechnologyLock());
      answer = TechnologyAnswer();
    }
    // Empty when the default was restored between the load of the flag and the lock; the view mode
    // then decides.
    if (answer) return answer(iSupport);
  }
  int mode = iSupport ? iSupport->GetViewMode() : QorSupportViewMode_Edges;
  // An equality, not a bit test: edges combined with other bits go on to the next line, where 0x2
  // gives 3 and its absence 1. A null support counts as edges only and gives 0.
  if (mode == QorSupportViewMode_Edges) return 0;
  return (mode & 0x2) ? 3 : 1;
}

void QorPrintSetBestRenderTechnologyForTests(std::function<int(QorSupport*)> iAnswer) {
  std::lock_guard<std::mutex> hold(TechnologyLock());
  // Flag and function change under one lock, so a caller that already sees the flag waits for the
  // finished assignment. The flag is taken first because the move leaves iAnswer unspecified.
  g_technologyAnswered = static_cast<bool>(iAnswer);
  TechnologyAnswer() = std::move(iAnswer);
}

// ---- the print toolbox --------------------------------------------------------------------------

namespace {
std::mutex& CallsLock() {
  static std::mutex lock;
  return lock;
}
std::vector<QorZebPrintToolboxCall>& Calls() {
  static auto* calls = new std::vector<QorZebPrintToolboxCall>;
  return *calls;
}
// The record serves tests only: it is kept from the first ResetCalls on. A process that never asks
// for it neither grows a list at every print nor builds the entries.
std::atomic<bool> g_recording{false};

/// What a call is told, recorded while the record is kept; the call's result.
HRESULT Record(const char* iOperation, const void* iObject, const QorSupport* iSupport, const void* iViewpoint,
               const void* iSecondViewpoint, std::initializer_list<double> iNumbers, HRESULT iResult) {
  // Relaxed order is enough because the flag protects no data: the list is read and written under
  // CallsLock. The result comes back either way, so callers can end with this call.
  if (!g_recording.load(std::memory_order_relaxed)) return iResult;
  QorZebPrintToolboxCall call{iOperation, iObject, iSupport, iViewpoint, iSecondViewpoint, iNumbers, iResult};
  std::lock_guard<std::mutex> hold(CallsLock());
  Calls().push_back(std::move(call));
  return iResult;
}

// The common part of the four support initialisations. On failure the support keeps its settings,
// yet the call is recorded with its result. iNumbers goes to the record alone; what is applied
// comes in the other parameters.
HRESULT InitSupport(const char* iOperation, QorFailureSwitch& ioSwitch, QorBaseUnknown* iObject, QorSupport* iSupport,
                    std::initializer_list<double> iNumbers, int iDimension, double iWidth, double iHeight,
                    int iViewMode) {
  HRESULT result = S_OK;
  if (ioSwitch.ShouldFail())
    result = E_FAIL;
  else if (!iSupport)
    result = E_INVALIDARG;
  if (SUCCEEDED(result)) {
    iSupport->SetPrintDimension(iDimension);
    iSupport->SetPrintPaper(iWidth, iHeight);
    // Records a call of its own, so a successful initialisation adds two entries:
    // SetViewModeOnSupport first, then the operation itself.
    QorZebPrintToolbox::SetViewModeOnSupport(iSupport, iViewMode);
  }
  return Record(iOperation, iObject, iSupport, nullptr, nullptr, iNumbers, result);
}

// A 2D support shows edges and faces; a 3D one what its view mode asks.
constexpr int k2DViewMode = QorSupportViewMode_Edges | QorSupportViewMode_Faces;

HRESULT Reframe(const char* iOperation, const void* iObject, double iWidth, double iHeight, QorSupport* iSupport,
                Qor2DViewpoint* iViewpoint, std::initializer_list<double> iNumbers) {
  HRESULT result = S_OK;
  if (QorPrintTestSwitches::ReframeViewpointOnPrintArea.ShouldFail())
    result = E_FAIL;
  else if (!iSupport || !iViewpoint)
    result = E_INVALIDARG;
  if (SUCCEEDED(result)) {
    // Millimetres of paper divided by the millimetres in one support unit: 210 by 297 at 0.25
    // becomes 840 by 1188 units.
    float mm = iSupport->GetMMInSupportUnit();
    float width = static_cast<float>(iWidth) / mm, height = static_cast<float>(iHeight) / mm;
    // The frame is given in millimetres, width and height in support units. The ratio is about
    // 0.707 for 210 by 297; a zero height gives 1 instead of a division by zero.
    iViewpoint->ReframeOn(0.0f, static_cast<float>(iWidth), 0.0f, static_cast<float>(iHeight), width, height, mm,
                          height > 0.0f ? width / height : 1.0f);
  }
  return Record(iOperation, iObject, iSupport, iViewpoint, nullptr, iNumbers, result);
}
}  // namespace

void QorZebPrintToolbox::GetPaper(const QorBaseUnknown_var& iObject, double& oWidth, double& oHeight) {
  oWidth = 210.0;
  oHeight = 297.0;
  if (!iObject) return;
  QorIZebSheetFormat_var format(iObject);
  if (format) {
    // Locals take the answer, so a failed call or a size such as 0 by 297 leaves A4 in place and
    // the print area is tried next.
    double width = 0.0, height = 0.0;
    if (SUCCEEDED(format->GetSheetSize(width, height)) && width > 0.0 && height > 0.0) {
      oWidth = width;
      oHeight = height;
      return;
    }
  }
  QorIZebPrintArea_var area(iObject);
  if (area) {
    double box[4] = {};  // x min, y min, x max, y max
    // Only S_OK counts here, whereas the sheet size accepts any success code. Just the extent is
    // kept: a box from (10, 20) to (200, 280) gives 190 by 260, without its offset.
    if (area->GetPrintArea(box) == S_OK && box[2] > box[0] && box[3] > box[1]) {
      oWidth = box[2] - box[0];
      oHeight = box[3] - box[1];
    }
  }
}

HRESULT QorZebPrintToolbox::Init3DSupport(const QorBaseUnknown_var& iObject, QorSupport* iSupport, int iUsage,
                                          int iViewMode, int iAmbientLight, int iQuality) {
  double width = 0.0, height = 0.0;
  GetPaper(iObject, width, height);
  // The casts to double are required, since C++ rejects an int variable in a braced list of
  // doubles as a narrowing conversion. Usage, ambient light and quality are only recorded; the
  // view mode is also applied.
  return InitSupport("Init3DSupport", QorPrintTestSwitches::Init3DSupport, iObject.Get(), iSupport,
                     {double(iUsage), double(iViewMode), double(iAmbientLight), double(iQuality)}, 3, width, height,
                     iViewMode);
}

HRESULT QorZebPrintToolbox::Init3DSupport(const QorBaseUnknown_var& iObject, float iWidth, float iHeight,
                                          QorSupport* iSupport, int iUsage, int iViewMode, int iAmbientLight,
                                          int iQuality) {
  // With the size given, GetPaper is not asked and the object is only recorded. The recorded
  // numbers start with width and height, unlike those of the other overload.
  return InitSupport("Init3DSupport", QorPrintTestSwitches::Init3DSupport, iObject.Get(), iSupport,
                     {iWidth, iHeight, double(iUsage), double(iViewMode), double(iAmbientLight), double(iQuality)}, 3,
                     iWidth, iHeight, iViewMode);
}

HRESULT QorZebPrintToolbox::Init2DSupport(const QorBaseUnknown_var& iObject, QorSupport* iSupport, int iUsage,
                                          int iRenderCode, int iQuality) {
  double width = 0.0, height = 0.0;
  GetPaper(iObject, width, height);
  return InitSupport("Init2DSupport", QorPrintTestSwitches::Init2DSupport, iObject.Get(), iSupport,
                     {double(iUsage), double(iRenderCode), double(iQuality)}, 2, width, height, k2DViewMode);
}

HRESULT QorZebPrintToolbox::Init2DSupport(const QorBaseUnknown_var& iObject, float iWidth, float iHeight,
                                          QorSupport* iSupport, int iUsage, int iRenderCode, int iQuality) {
  return InitSupport("Init2DSupport", QorPrintTestSwitches::Init2DSupport, iObject.Get(), iSupport,
                     {iWidth, iHeight, double(iUsage), double(iRenderCode), double(iQuality)}, 2, iWidth, iHeight,
                     k2DViewMode);
}

HRESULT QorZebPrintToolbox::ReframeViewpointOnPrintArea(const QorBaseUnknown_var& iObject, QorSupport* iSupport,
                                                        Qor2DViewpoint* iViewpoint, int iUsage) {
  double width = 0.0, height = 0.0;
  GetPaper(iObject, width, height);
  return Reframe("ReframeViewpointOnPrintArea", iObject.Get(), width, height, iSupport, iViewpoint, {double(iUsage)});
}

HRESULT QorZebPrintToolbox::ReframeViewpointOnPrintArea(float iWidth, float iHeight, QorSupport* iSupport,
                                                        Qor2DViewpoint* iViewpoint) {
  return Reframe("ReframeViewpointOnPrintArea", nullptr, iWidth, iHeight, iSupport, iViewpoint, {iWidth, iHeight});
}

HRESULT QorZebPrintToolbox::Setup3DVptEquivalent2DVpt(Qor2DViewpoint* iViewpoint2D, QorSupport* iSupport,
                                                      Qor3DViewpoint* iViewpoint3D) {
  HRESULT result = S_OK;
  if (QorPrintTestSwitches::Setup3DVptEquivalent2DVpt.ShouldFail())
    result = E_FAIL;
  else if (!iViewpoint2D || !iViewpoint3D)
    result = E_INVALIDARG;
  if (SUCCEEDED(result)) {
    // The eye stands 1000 above the centre of the frame: a frame from (0, 0) to (210, 297) gives
    // the target (105, 148.5, 0) and the eye (105, 148.5, 1000). An empty frame falls back to the
    // origin. Up is the y axis, as it must not be parallel to the view along z.
    const Qor2DBoundingBox& frame = iViewpoint2D->GetFrame();
    double x = frame.IsEmpty() ? 0.0 : (frame.GetXMin() + frame.GetXMax()) / 2.0;
    double y = frame.IsEmpty() ? 0.0 : (frame.GetYMin() + frame.GetYMax()) / 2.0;
    iViewpoint3D->SetTarget(QorMathPoint(x, y, 0.0));
    iViewpoint3D->SetEye(QorMathPoint(x, y, 1000.0));
    iViewpoint3D->SetUpDirection(QorMathVector(0.0, 1.0, 0.0));
  }
  // The support plays no part in the placement and may be null; it is only recorded.
  return Record("Setup3DVptEquivalent2DVpt", nullptr, iSupport, iViewpoint2D, iViewpoint3D, {}, result);
}

HRESULT QorZebPrintToolbox::SetViewModeOnSupport(QorSupport* iSupport, int iViewMode) {
  HRESULT result = S_OK;
  if (!iSupport) {
    result = E_INVALIDARG;
  } else {
    // Clears the old bits first; without this they would stay on beside the ones asked for.
    iSupport->SetViewMode(~0, 0);
    iSupport->SetViewMode(iViewMode, 1);
  }
  return Record("SetViewModeOnSupport", nullptr, iSupport, nullptr, nullptr, {double(iViewMode)}, result);
}

std::vector<QorZebPrintToolboxCall> QorZebPrintToolbox::GetCalls() {
  std::lock_guard<std::mutex> hold(CallsLock());
  // Returns a copy made under the lock, so the caller can read it while other threads go on
  // recording.
  return Calls();
}

void QorZebPrintToolbox::ResetCalls() {
  std::lock_guard<std::mutex> hold(CallsLock());
  Calls().clear();
  g_recording = true;
}

// ---- print properties ---------------------------------------------------------------------------

namespace {
std::atomic<double> g_strokeFontRatio{1.0};
std::atomic<long> g_strokeFontRatioSets{0};
}  // namespace

void QorPrintPropertiesManager::SetStrokeFontPrintRatio(double iRatio) {
  g_strokeFontRatio = iRatio;
  // Counts calls, not changes: setting the same ratio twice adds 2.
  ++g_strokeFontRatioSets;
}

double QorPrintPropertiesManager::GetStrokeFontPrintRatio() { return g_strokeFontRatio.load(); }

long QorPrintPropertiesManager::GetStrokeFontPrintRatioSets() { return g_strokeFontRatioSets.load(); }
