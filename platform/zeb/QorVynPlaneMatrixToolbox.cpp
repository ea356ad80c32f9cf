/*
 * Converts between a view's 3D matrix and its plane, and logs the calls so that a test can read
 * them back. Both conversions record their arguments first, then refuse a negative tolerance, so
 * refused calls are in the log too. The log is one list for the whole process, guarded by a mutex.
 */
#include "QorVynPlaneMatrixToolbox.h"

#include <mutex>

QorFailureSwitch QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrixSwitch(
    "QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix");
QorFailureSwitch QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlaneSwitch(
    "QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane");

namespace {
struct CallLog {
  std::mutex lock;
  std::vector<QorVynPlaneMatrixCall> calls;
  static CallLog& Get() {
    static auto* log = new CallLog;  // lives to the end of the process
    return *log;
  }
};

void Keep(QorVynPlaneMatrixCall iCall) {
  CallLog& log = CallLog::Get();
  std::lock_guard guard(log.lock);
  log.calls.push_back(std::move(iCall));
}
}  // namespace

HRESULT QorVynPlaneMatrixToolbox::EvalPlaneFrom3DMatrix(QorMathTransformation iMatrix, double iTolerance,
                                                        unsigned char iIsCapture, int iSelector, QorMathPlane*& oPlane,
                                                        int& oStatus) {
  // The incoming pointer is overwritten, not deleted, so a caller must not pass its only pointer
  // to a plane it owns.
  oPlane = nullptr;
  Keep({"EvalPlaneFrom3DMatrix", iTolerance, false, iIsCapture != 0, iSelector});
  if (iTolerance < 0.0) return E_INVALIDARG;
  if (EvalPlaneFrom3DMatrixSwitch.ShouldFail()) return E_FAIL;
  double c[12];
  iMatrix.GetCoefficients(c, 12);
  const QorMathVector x(c[0], c[1], c[2]);
  QorMathVector y(c[3], c[4], c[5]);
  const QorMathVector z(c[6], c[7], c[8]);
  // The norm is |X| |Y| sin(angle), so the tolerance is compared with an area, not with an angle.
  const double spanned = x.Cross(y).Norm();
  if (spanned <= iTolerance || spanned == 0.0) {
    oStatus = 1;
    return E_FAIL;
  }
  oStatus = 0;
  // A negative triple product means a left-handed system. X (1,0,0), Y (0,1,0), Z (0,0,-1) give
  // -1, so Y becomes (0,-1,0) and the normal (0,0,-1), along Z.
  if (iIsCapture && x.Cross(y).Dot(z) < 0.0) {
    y = -y;
    oStatus = 2;
  }
  oPlane = new QorMathPlane(QorMathPoint(c[9], c[10], c[11]), x, y);
  return S_OK;
}

HRESULT QorVynPlaneMatrixToolbox::Eval3DMatrixFromPlane(const QorMathPlane& iPlane, double iTolerance,
                                                        unsigned char iInversion, unsigned char iIsCapture,
                                                        int iSelector, QorMathTransformation& oMatrix) {
  Keep({"Eval3DMatrixFromPlane", iTolerance, iInversion != 0, iIsCapture != 0, iSelector});
  if (iTolerance < 0.0) return E_INVALIDARG;
  if (!iPlane.IsValid() || Eval3DMatrixFromPlaneSwitch.ShouldFail()) return E_FAIL;
  QorMathVector first = iPlane.GetFirstDirection();
  QorMathVector second = iPlane.GetSecondDirection();
  QorMathVector normal = iPlane.GetNormal();
  // Reversing both keeps the axis system right-handed, since X cross -Y is -Z.
  if (iInversion) {
    second = -second;
    normal = -normal;
  }
  return oMatrix.SetFromOIJKToAxis(iPlane.GetOrigin(), first, second, normal);
}

std::vector<QorVynPlaneMatrixCall> QorVynPlaneMatrixToolbox::Calls() {
  CallLog& log = CallLog::Get();
  std::lock_guard guard(log.lock);
  // The copy is made while the lock is still held.
  return log.calls;
}

void QorVynPlaneMatrixToolbox::ClearCalls() {
  CallLog& log = CallLog::Get();
  std::lock_guard guard(log.lock);
  log.calls.clear();
}
