// Doubles of what a capture's platform side answers, scripted by a test: the section of a capture
// and its features, its clipping access and a clipping. Each answers on the late types given while its scripted set
// lives; the doubles follow the script of the set made last.
//
//   VynScriptedCaptureSection section({"PCCMemVYNCapture"});
//   section.script.skipsFilter = true;
//   VynScriptedClippingAccess access({"PCCMemVYNCapture"});
//   access.script.clipping = [&](QorBaseUnknown*) { return myClipping; };
#pragma once

#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "VynDoubles.h"

#include <functional>
#include <vector>

/// What the section of a capture answers. By default: type 1, a plane through the origin normal to
/// y with an empty profile, no extension at either end, the filter not skipped, and no section plane.
struct VynCaptureSectionScript {
  int type = 1;
  bool plane = true;
  QorVynSectionProfile profile;
  bool start = false;
  bool end = false;
  bool skipsFilter = false;
  /// Off: the type and the geometry are not implemented (E_NOTIMPL, no plane).
  bool answersGeometry = true;
  /// Off: the extensions are not implemented (E_NOTIMPL).
  bool answersExtensions = true;
  /// The section plane (new for the caller) and profile elements; none, S_OK, when unset.
  std::function<HRESULT(QorBaseUnknown* iCapture, QorMathPlane*& oPlane, QorListValQorBaseUnknown_var& oElements)>
      sectionPlane;
};

class VynCaptureSectionDouble : public QorIVynCaptureSection {
  QOR_DECLARE_CLASS(VynCaptureSectionDouble)
 public:
  HRESULT GetSectionPlane(QorMathPlane*& oPlane, QorListValQorBaseUnknown_var& oElements) override;
  HRESULT GetSectionType(int& ioType) override;
  HRESULT GetSectionGeometry(QorMathPlane*& oPlane, QorVynSectionProfile& oProfile) override;
  HRESULT GetStartExtension(bool& oExtended) override;
  HRESULT GetEndExtension(bool& oExtended) override;
  bool SkipsSectionFilter() override;

  static VynCaptureSectionScript*& Script();
};
using VynScriptedCaptureSection = VynScripted<QorIVynCaptureSection, VynCaptureSectionDouble, VynCaptureSectionScript>;

/// The features of a capture's section, by the position of their operation: 19 the profile, 20 the
/// plane, 21 the referred capture, 24 the dress-up. None, S_OK, when the hook is unset.
struct VynCaptureSectionPrivScript {
  std::function<HRESULT(int iPosition, QorBaseUnknown* iCapture, QorBaseUnknown_var& oFeature)> feature;
};

class VynCaptureSectionPrivDouble : public QorIVynCaptureSectionPriv {
  QOR_DECLARE_CLASS(VynCaptureSectionPrivDouble)
 public:
  HRESULT GetSectionProfileFeature(QorBaseUnknown_var& oObject) override { return Feature(19, oObject); }
  HRESULT GetSectionPlaneFeature(QorBaseUnknown_var& oObject) override { return Feature(20, oObject); }
  HRESULT GetReferredCapture(QorBaseUnknown_var& oObject) override { return Feature(21, oObject); }
  HRESULT GetSectionDressUpFeature(QorBaseUnknown_var& oObject) override { return Feature(24, oObject); }

  static VynCaptureSectionPrivScript*& Script();

 private:
  HRESULT Feature(int iPosition, QorBaseUnknown_var& oObject);
};
using VynScriptedCaptureSectionPriv =
    VynScripted<QorIVynCaptureSectionPriv, VynCaptureSectionPrivDouble, VynCaptureSectionPrivScript>;

/// What the clipping access of a capture answers: the clipping the hook gives (none when unset).
struct VynClippingAccessScript {
  std::function<QorBaseUnknown_var(QorBaseUnknown* iCapture)> clipping;
};

class VynClippingAccessDouble : public QorIVynCaptureClippingAccess {
  QOR_DECLARE_CLASS(VynClippingAccessDouble)
 public:
  /// S_OK, with the clipping of the script or none.
  HRESULT GetClipping(QorBaseUnknown_var& oObject) override;

  static VynClippingAccessScript*& Script();
};
using VynScriptedClippingAccess =
    VynScripted<QorIVynCaptureClippingAccess, VynClippingAccessDouble, VynClippingAccessScript>;

/// A clipping of a capture: by default of type 1, keeping side 0, modes 0, no 3D object, and a
/// profile of the points with the normal z.
class VynCaptureClipping : public QorIVynCaptureClipping {
  QOR_DECLARE_CLASS(VynCaptureClipping)
 public:
  /// A new clipping; the handle holds it, the pointer is lent.
  static VynCaptureClipping* New(QorBaseUnknown_var& oHeld);

  HRESULT GetClippingSide(int& oSide) override;
  HRESULT GetClippingModes(int& oProfileKind, int& oDepthMode) override;
  HRESULT GetClipping3DObject(QorBaseUnknown_var& oObject) override;
  HRESULT GetClippingType(int& oType) override;
  HRESULT GetProfilePointsAndNormal(QorListVal<QorMathPoint>& oPoints, QorMathVector& oNormal) override;

  int side = 0;
  int profileKind = 0;
  int depthMode = 0;
  QorBaseUnknown_var object3D;
  int type = 1;
  std::vector<QorMathPoint> points;
  QorMathVector normal{0, 0, 1};
};
