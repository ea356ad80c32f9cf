// The product modeler's PLM navigation of its references: product references ("PCCMemNMVReference")
// answer QorIPLMNavReference, as the platform's product modeler does for the references it owns.
//
//   ListChildren: the children of the kinds asked (a count of 0 asks for kinds 1 and 3; another kind
//     than 1 or 3 gives E_INVALIDARG) that answer QorIPLMNavEntity, each holding a reference for the
//     caller; the list is emptied first.
//   ListNavInstances: the instances of the reference that answer QorIPLMNavInstance, each holding a
//     reference for the caller; the list is emptied first.
//   ListOccurrences: E_NOTIMPL.
// A component may withhold the interface (QorWithholdingComponent).
#pragma once

#include "QorIPLMNavReference.h"
