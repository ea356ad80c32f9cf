// Single components of a document, each built through the core library's factories in the current
// PLM session, and small helpers over them. Angles say their unit in the name.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"

#include <initializer_list>
#include <string>
#include <vector>

class QorZebCoreFactory;

namespace VynKit {

/// A new reference built by a core factory with a creation type of that name (none when null).
QorBaseUnknown_var BuildReference(QorZebCoreFactory& ioFactory, const char* iCreationType = nullptr);
QorBaseUnknown_var NewLayout();
QorBaseUnknown_var NewSheet();
/// A view of a creation type ("VYNCapture", "MBDView", ...; a plain view when null or empty).
QorBaseUnknown_var NewView(const char* iCreationType = nullptr);
QorBaseUnknown_var NewAnnotationSet();
QorBaseUnknown_var NewSupplementalGeometry();
QorBaseUnknown_var NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout);
/// An instance of a view (or capture, ...) under a parent, at the origin, unturned, at scale 1.
QorBaseUnknown_var NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent);
QorBaseUnknown_var NewSupplementalGeometryInstance(QorBaseUnknown* iGeometry, QorBaseUnknown* iParent);

/// An instance of a reference under a parent through the core view-instance factory, at (x, y),
/// turned by an angle (radians, counter-clockwise) and at a scale.
QorBaseUnknown_var PlaceViewRadians(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0,
                                    double iY = 0.0, double iAngleRadians = 0.0, double iScale = 1.0);
/// The same with the angle in degrees.
QorBaseUnknown_var PlaceViewDegrees(QorBaseUnknown* iReference, QorBaseUnknown* iParent, double iX = 0.0,
                                    double iY = 0.0, double iAngleDegrees = 0.0, double iScale = 1.0);

/// Positions a view or capture against a product, as tying it to a plane of that product does: its
/// core view feature's position reference becomes the product's identifier. The setter's answer.
HRESULT PositionOn(QorBaseUnknown* iView, QorBaseUnknown* iProduct);

// ---- what a user's document has beyond its components ---------------------------------------------

/// A product of the session (a PLM reference, "PCCMemNMVReference"), the kind an annotation set
/// annotates and a view is positioned on.
QorBaseUnknown_var NewProduct();
/// Makes the annotation set annotate a new product, answered; the set's visu access then makes the
/// product's root occurrence, and its background cell over it, on first need.
QorBaseUnknown_var AnnotateNewProduct(QorBaseUnknown* iAnnotationSet);
/// Positions the view (or capture, MBD view) on the product: the 3D position reference of its core
/// view feature, whose root occurrence the view's 3D background shows.
void PositionOnProduct(QorBaseUnknown* iView, QorBaseUnknown* iProduct);
/// A standard representation of the session carrying the standard of that name (the catalog's
/// version).
QorBaseUnknown_var NewStandardRep(const char* iStandard = "ISO");
/// Links the object (view, sheet, MBD view, capture...) to its own standard representation.
void LinkStandardRep(QorBaseUnknown* iObject, QorBaseUnknown* iStandardRep);
/// An annotation set made in the standard representation (the core instantiates it under the set).
QorBaseUnknown_var NewAnnotationSetInStandard(QorBaseUnknown* iStandardRep);

/// Makes a stand-in component stop answering an interface (before it is first asked for).
void Withhold(QorBaseUnknown* iComponent, const IID& iIID);
/// The components of a list, for comparisons by identity.
std::vector<QorBaseUnknown*> ImplsOf(const QorListValQorBaseUnknown_var& iList);
/// The recorder's labels of a list's components ("View.1", ...).
std::vector<std::string> Labels(const QorListValQorBaseUnknown_var& iList);

}  // namespace VynKit
