// What a print scene is made of beside supports and viewpoints (platform/visu): the light source,
// 4x4 matrices, the best render technology of a support, and the print toolbox that prepares
// supports and viewpoints for a printed object (its calls are recorded for tests).
#pragma once

#include "Qor3DRep.h"
#include "QorMathFloat.h"
#include "QorMathTransformation.h"
#include "QorOMHandle.h"

#include <functional>
#include <string>
#include <vector>

class Qor2DViewpoint;
class Qor3DViewpoint;
class QorSupport;

/// A light source of a 3D viewpoint; it draws nothing and has no box.
class QOR_OM_EXPORT Qor3DLightSourceRep : public Qor3DRep {
  QOR_DECLARE_CLASS(Qor3DLightSourceRep)
 public:
  /// A new light (one reference for the caller), or null (failure switch
  /// QorPrintTestSwitches::CreateLight).
  static Qor3DLightSourceRep* CreateRep(int iType, int iMode, const QorMathPointf& iPosition,
                                        const QorMathDirectionf& iDirection, float iAngle);
  ~Qor3DLightSourceRep() override;
  Qor3DBoundingBox GetBoundingBox() const override { return {}; }
  int GetType() const { return m_type; }
  int GetMode() const { return m_mode; }
  const QorMathPointf& GetPosition() const { return m_position; }
  const QorMathDirectionf& GetDirection() const { return m_direction; }
  float GetAngle() const { return m_angle; }

 private:
  Qor3DLightSourceRep();
  int m_type = 0;
  int m_mode = 0;
  QorMathPointf m_position;
  QorMathDirectionf m_direction;
  float m_angle = 0.0f;
};

/// A 4x4 matrix of the scene graph: an affine transformation of space.
class QOR_OM_EXPORT Qor4x4Matrix {
 public:
  Qor4x4Matrix() = default;
  /// The translation by the vector.
  explicit Qor4x4Matrix(const QorMathVectorf& iTranslation);
  explicit Qor4x4Matrix(const QorMathTransformation& iTransformation) : m_transformation(iTransformation) {}
  operator const QorMathTransformation&() const { return m_transformation; }
  const QorMathTransformation& GetTransformation() const { return m_transformation; }

 private:
  QorMathTransformation m_transformation;
};

/// The best technology (0 to 3) to render a support in its view mode. By default: 0 for edges
/// only, 3 when the view mode asks for smooth shading (0x2), 1 for the other modes.
QOR_OM_EXPORT int QorPrintGetBestRenderTechnologyForViewMode(QorSupport* iSupport);
/// Replaces the answer for tests (an empty function restores the default).
QOR_OM_EXPORT void QorPrintSetBestRenderTechnologyForTests(std::function<int(QorSupport*)> iAnswer);

/// One call of the print toolbox: its operation, the object, supports and viewpoints it was given
/// (pointers kept only to be compared), and its numbers in the order of its arguments.
struct QOR_OM_EXPORT QorZebPrintToolboxCall {
  std::string operation;
  const void* object = nullptr;
  const QorSupport* support = nullptr;
  const void* viewpoint = nullptr;
  const void* secondViewpoint = nullptr;
  std::vector<double> numbers;
  HRESULT result = S_OK;
};

/// Prepares supports and viewpoints to print an object. The paper of an object is the size of its
/// sheet format (QorIZebSheetFormat::GetSheetSize), else of its print area (QorIZebPrintArea),
/// else A4 upright (210 by 297 millimetres). Every call is recorded once a test has reset the record;
/// each fails under its switch of QorPrintTestSwitches with E_FAIL (recorded too).
class QOR_OM_EXPORT QorZebPrintToolbox {
 public:
  /// Prepares a support to print the object in 3D: the paper, the view mode (set with
  /// SetViewModeOnSupport) and the dimension 3. E_INVALIDARG for a null support.
  static HRESULT Init3DSupport(const QorBaseUnknown_var& iObject, QorSupport* iSupport, int iUsage, int iViewMode,
                               int iAmbientLight, int iQuality);
  /// The same with the paper given (width, height).
  static HRESULT Init3DSupport(const QorBaseUnknown_var& iObject, float iWidth, float iHeight, QorSupport* iSupport,
                               int iUsage, int iViewMode, int iAmbientLight, int iQuality);
  /// Prepares a support to print the object in 2D (dimension 2, edges and faces).
  static HRESULT Init2DSupport(const QorBaseUnknown_var& iObject, QorSupport* iSupport, int iUsage, int iRenderCode,
                               int iQuality);
  static HRESULT Init2DSupport(const QorBaseUnknown_var& iObject, float iWidth, float iHeight, QorSupport* iSupport,
                               int iUsage, int iRenderCode, int iQuality);
  /// Frames the viewpoint on the object's paper, from (0, 0) to its far corner, at the support's
  /// resolution. E_INVALIDARG for a null support or viewpoint.
  static HRESULT ReframeViewpointOnPrintArea(const QorBaseUnknown_var& iObject, QorSupport* iSupport,
                                             Qor2DViewpoint* iViewpoint, int iUsage);
  /// The same on a print area of the size given.
  static HRESULT ReframeViewpointOnPrintArea(float iWidth, float iHeight, QorSupport* iSupport,
                                             Qor2DViewpoint* iViewpoint);
  /// Places the 3D viewpoint above the 2D one's frame, looking down the z axis, so that it shows what
  /// the 2D one frames. E_INVALIDARG for a null viewpoint.
  static HRESULT Setup3DVptEquivalent2DVpt(Qor2DViewpoint* iViewpoint2D, QorSupport* iSupport,
                                           Qor3DViewpoint* iViewpoint3D);
  /// Sets the view mode on the support (its bits replace the support's). E_INVALIDARG for null.
  static HRESULT SetViewModeOnSupport(QorSupport* iSupport, int iViewMode);

  /// The paper of an object, as the toolbox finds it.
  static void GetPaper(const QorBaseUnknown_var& iObject, double& oWidth, double& oHeight);

  /// The calls since the last reset, in order (tests). Nothing is recorded before the first reset.
  static std::vector<QorZebPrintToolboxCall> GetCalls();
  /// Empties the record and keeps it from now on.
  static void ResetCalls();
};
