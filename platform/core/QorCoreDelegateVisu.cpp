// The delegated visualisation of view instances: the object that stands for a placed view instance
// in its sheet's display. The sheet's display here draws each instance through the instance's own
// representation, so no other object stands for it and the delegated object is null; the modeler
// then listens to the instance directly.
#include "QorIZebDelegateVisu.h"
#include "QorWithholdingComponent.h"

class QorCoreDelegateVisuExt : public QorIZebDelegateVisu {
  QOR_DECLARE_CLASS(QorCoreDelegateVisuExt)
 public:
  QorBaseUnknown_var GetDelegatedObject() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(QorCoreDelegateVisuExt, TypeOfClass_StatelessExtension, QorIZebDelegateVisu,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemRYXResultViewInstance")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebDelegateVisu, QorCoreDelegateVisuExt)
