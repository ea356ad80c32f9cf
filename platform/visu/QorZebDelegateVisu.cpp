// The delegated object of a view instance in its sheet's display. This display adds each view
// instance to the sheet's bag itself (QorZebVisuToolbox::AddDelegatedVisuObject), so no object stands
// between them: a view instance answers its delegated object, which is null.
#include "QorIZebDelegateVisu.h"
#include "QorWithholdingComponent.h"

class QorZebViewInstanceDelegateVisu : public QorIZebDelegateVisu {
  QOR_DECLARE_CLASS(QorZebViewInstanceDelegateVisu)
 public:
  QorBaseUnknown_var GetDelegatedObject() override { return QorBaseUnknown_var(); }
};
QOR_IMPLEMENT_CLASS(QorZebViewInstanceDelegateVisu, TypeOfClass_StatelessExtension, QorIZebDelegateVisu,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemRYXResultViewInstance")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebDelegateVisu, QorZebViewInstanceDelegateVisu)
