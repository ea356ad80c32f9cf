// The PLM template services' questions to the objects of a template: how an object takes part in a
// template, and how a root object of a template is integrated when the template is instantiated.
//
// The platform's operations have no meaning that the stand-in needs; they carry names of the
// stand-in's own, in slot order (the number in each name is the slot).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorString.h"
#include "QorUnicodeString.h"

class QorPathElement;

#define QorIPLMTemplateBehavior_OPS(X) \
  X(int, Behavior1, (), ())            \
  X(int, Behavior2, (), ())            \
  X(int, Behavior3, (), ())            \
  X(int, Behavior4, (), ())            \
  X(int, Behavior5, (), ())            \
  X(int, Behavior6, (), ())            \
  X(unsigned char, Behavior7, (), ())  \
  X(int, Behavior8, (), ())            \
  X(int, Behavior9, (), ())            \
  X(int, Behavior10, (), ())           \
  X(unsigned char, Behavior11, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMTemplateBehavior, QorBaseUnknown, QorIPLMTemplateBehavior_OPS)

using QorListValQorString = QorListVal<QorString>;
using QorListValQorUnicodeString = QorListVal<QorUnicodeString>;

#define QorIPLMTemplateRootIntegration_OPS(X)                                                               \
  X(HRESULT, Integration1, (), ())                                                                          \
  X(HRESULT, Integration2, (), ())                                                                          \
  /** slot 3: the object the new root is attached to in a mode, from the instantiation path. */             \
  X(HRESULT, GetAttachTarget, (const QorString& iMode, QorPathElement* iPath, QorBaseUnknown_var& oTarget), \
    (iMode, iPath, oTarget))                                                                                \
  /** slot 4: attaches the new root to the target in a mode. */                                             \
  X(HRESULT, Attach, (const QorString& iMode, const QorBaseUnknown_var& iTarget), (iMode, iTarget))         \
  X(HRESULT, Integration5, (), ())                                                                          \
  X(HRESULT, Integration6, (), ())                                                                          \
  X(unsigned char, Integration7, (), ())                                                                    \
  X(void, Integration8, (), ())                                                                             \
  X(void, Integration9, (), ())                                                                             \
  X(HRESULT, Integration10, (), ())                                                                         \
  /** slot 11: the instantiation modes, appended to both lists. */                                          \
  X(HRESULT, ListModes, (QorListValQorString & ioModes, QorListValQorUnicodeString & ioDisplayNames),       \
    (ioModes, ioDisplayNames))                                                                              \
  X(void, Integration12, (unsigned char& oFlag, int& oValue), (oFlag, oValue))                              \
  X(HRESULT, Integration13, (), ())                                                                         \
  X(void, SetIntegrationObject, (const QorBaseUnknown_var& iObject), (iObject))                             \
  X(void, SetIntegrationData, (void* iData), (iData))                                                       \
  X(void*, GetIntegrationData, (), ())                                                                      \
  X(unsigned char, Integration17, (), ())                                                                   \
  X(HRESULT, Integration18, (), ())                                                                         \
  X(HRESULT, Integration19, (), ())                                                                         \
  X(HRESULT, Integration20, (), ())                                                                         \
  X(unsigned char, Integration21, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMTemplateRootIntegration, QorBaseUnknown, QorIPLMTemplateRootIntegration_OPS)
