/*
 * Creates the failure switches as static objects, each built with the text of the operation it
 * makes fail. Their state is shared by the whole process, so a test that arms one must leave it
 * reset for the next.
 */
#include "QorVisuTestSwitches.h"

QorFailureSwitch QorVisuTestSwitches::CreateRep("QorRep::CreateRep");
QorFailureSwitch QorVisuTestSwitches::GetVisManager("QorVisManager::GetVisManager");
QorFailureSwitch QorVisuTestSwitches::AttachTo("QorVisManager::AttachTo");
QorFailureSwitch QorVisuTestSwitches::DetachFrom("QorVisManager::DetachFrom");
QorFailureSwitch QorVisuTestSwitches::PixelImageAllocation("QorPixelImage::operator new");
QorFailureSwitch QorVisuTestSwitches::CreateSupport("createSupport");
QorFailureSwitch QorVisuTestSwitches::AddVisuObject("QorZebVisuToolbox::Add3DVisuObject");
QorFailureSwitch QorVisuTestSwitches::ApplyThicknessAndLinetypesOnSupport(
    "QorZebViewerToolbox::ApplyThicknessAndLinetypesOnSupport");
QorFailureSwitch QorVisuTestSwitches::PushObjectInContext("QorZebCurrentContextServices::PushObjectInContext");
QorFailureSwitch QorVisuTestSwitches::PopObjectInContext("QorZebCurrentContextServices::PopObjectInContext");

void QorVisuTestSwitches::ResetAll() {
  // The list is kept by hand: a switch added to the class but not here would keep its state
  // through ResetAll.
  for (QorFailureSwitch* s :
       {&CreateRep, &GetVisManager, &AttachTo, &DetachFrom, &PixelImageAllocation, &CreateSupport, &AddVisuObject,
        &ApplyThicknessAndLinetypesOnSupport, &PushObjectInContext, &PopObjectInContext})
    s->Reset();
}
