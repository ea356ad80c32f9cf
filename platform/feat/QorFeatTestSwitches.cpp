#include "QorFeatTestSwitches.h"

QorFailureSwitch QorFeatTestSwitches::SetValue("QorISpecAttrAccess::SetValue");
QorFailureSwitch QorFeatTestSwitches::SetSpecObject("QorISpecAttrAccess::SetSpecObject");
QorFailureSwitch QorFeatTestSwitches::RemoveSpecObject("QorISpecAttrAccess::RemoveSpecObject");
QorFailureSwitch QorFeatTestSwitches::RemoveFromList("QorISpecAttrAccess::RemoveFromList");
QorFailureSwitch QorFeatTestSwitches::Unset("QorISpecAttrAccess::Unset");
QorFailureSwitch QorFeatTestSwitches::SetExternalObject("QorISpecAttrAccess::SetExternalObject");
QorFailureSwitch QorFeatTestSwitches::GetExternalObject("QorISpecAttrAccess::GetExternalObject");
QorFailureSwitch QorFeatTestSwitches::UnsetExternalObject("QorISpecAttrAccess::UnsetExternalObject");
QorFailureSwitch QorFeatTestSwitches::CreateUniversalLink("QorOmbCuteUniversalLink::Create");
QorFailureSwitch QorFeatTestSwitches::GetVODescriptor("QorSpecLinkServices::GetVODescriptor");
QorFailureSwitch QorFeatTestSwitches::ListChildren("QorISpecObjectChildren::ListChildren");

void QorFeatTestSwitches::ResetAll() {
  for (QorFailureSwitch* s :
       {&SetValue, &SetSpecObject, &RemoveSpecObject, &RemoveFromList, &Unset, &SetExternalObject, &GetExternalObject,
        &UnsetExternalObject, &CreateUniversalLink, &GetVODescriptor, &ListChildren})
    s->Reset();
}
