// Internal helpers of the symbol library stand-in (not installed).
#pragma once

#include "QorFeatObject.h"
#include "QorListVal.h"
#include "QorOMHandle.h"
#include "QorUnicodeString.h"

#include <string>

namespace QorCoreSymbols {
/// The catalog of the symbol library.
inline constexpr char kCatalog[] = "VynSymb.feat";
/// The catalog's text, built in from catalogs/VynSymb.feat.
const char* CatalogText();
/// True when the object answers the interface.
bool Answers(QorBaseUnknown* iObject, const IID& iIID);
/// The view feature of an extension's component (a feature that is no container), or null.
QorFeatObject* ViewFeature(const QorBaseUnknown* iExtension);
/// The members of the view feature's container whose father is the view feature and that answer the
/// interface, in the container's order.
QorListValQorBaseUnknown_var ChildrenOf(QorFeatObject* iViewFeature, const IID& iIID);
/// Takes a child of the view feature that answers the interface out of its container: S_OK;
/// S_FALSE when it is none; E_INVALIDARG for null.
HRESULT RemoveChild(QorFeatObject* iViewFeature, QorBaseUnknown* iChild, const IID& iIID);
/// A new feature of a startup in the view feature's container, fathered by the view feature; null
/// when the view feature has no container or the startup cannot be made.
QorBaseUnknown_var MakeChildFeature(QorBaseUnknown* iViewFeature, const QorUnicodeString& iStartup,
                                    const QorUnicodeString& iCatalog);
/// Takes a feature made above out of its container again.
void Discard(QorBaseUnknown* iFeature);
/// "x,y" of two values.
std::string Pair(const double* iTwo);
}  // namespace QorCoreSymbols
