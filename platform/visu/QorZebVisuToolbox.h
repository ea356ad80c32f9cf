// The drawing infrastructure's toolbox of visualisation objects in bags.
#pragma once

#include "QorOMHandle.h"

class Qor2DBagRep;
class Qor2DRep;
class Qor3DBagRep;

/// The visual object types of the drawing infrastructure (a sheet's 2D content is 21).
using QorRyxVisualObjectTypes = int;

class QOR_OM_EXPORT QorZebVisuToolbox {
 public:
  /// Adds an object's 3D visualisation to a 3D bag: its representation (GiveRep) becomes a child
  /// of the bag. The visualisation is the object itself when it is given as a visualisation
  /// interface (a kind of QorIVisu); for a component, the visualisation of it that already holds a
  /// 3D representation, else the first of QorVisManager::GetVisuInterfaces(3) it answers. The flag
  /// is not used. E_INVALIDARG for a null object or bag; E_FAIL when no 3D representation comes or
  /// the bag refuses it; S_FALSE when it was in the bag already; failure switch
  /// QorVisuTestSwitches::AddVisuObject.
  static HRESULT Add3DVisuObject(const QorBaseUnknown_var& iObject, Qor3DBagRep* iBag, const bool& iFlag);
  /// The same with the 2D visualisation and a 2D bag (QorVisManager::GetVisuInterfaces(2)).
  static HRESULT AddVisuObject(const QorBaseUnknown_var& iObject, Qor2DBagRep* iBag, const bool& iFlag);
  /// Adds the object's own 2D representation (the one its visualisation holds, built on demand) to
  /// the bag; results as AddVisuObject.
  static HRESULT AddDelegatedVisuObject(const QorBaseUnknown_var& iObject, Qor2DBagRep* iBag);
  /// Gives the representation the visual priority of the type.
  static void SetVisualPriority(const QorRyxVisualObjectTypes& iType, Qor2DRep& ioRep);
};
