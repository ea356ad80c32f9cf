// The 3D display of features of the feature modeler: the root feature of a representation (the
// authored view of a 3D shape) and the annotation-set feature that holds its 3D annotations.
#include "Qor3DRep.h"
#include "QorExtIVisu.h"
#include "QorFeatObject.h"
#include "QorI3DGeoVisu.h"
#include "QorIVynActivateVisualization.h"
#include "QorOMRecorder.h"
#include "QorVisManager.h"

/// A feature shows as a bag labelled "rep of <feature>" that holds the representations of its child
/// features that are displayed themselves: those answering QorI3DGeoVisu, except a child whose
/// visualisation is switched off (QorIVynActivateVisualization).
class QorFeature3DVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorFeature3DVisu)
 public:
  QorRep* BuildRep() override {
    Qor3DBagRep* bag = Qor3DBagRep::CreateRep();
    if (!bag) return nullptr;
    QorOMRecorder::SetLabel(bag, "rep of " + QorOMRecorder::Label(GetImpl()));
    QorFeatObject* feature = QorFeatObject::Of(GetImpl());
    QorVisManager* manager = QorVisManager::GetVisManager();
    if (!feature || !manager) return bag;
    for (const QorBaseUnknown_var& child : feature->ChildFeatures()) {
      if (!QorI3DGeoVisu_var(child)) continue;
      if (QorIVynActivateVisualization_var activation(child); activation && !activation->IsActivated()) continue;
      if (auto* rep = dynamic_cast<Qor3DRep*>(manager->BuildRep(QorModelIdentificator(child, IID_QorI3DGeoVisu))))
        bag->AddChild(rep);
    }
    return bag;
  }
};
QOR_IMPLEMENT_CLASS(QorFeature3DVisu, TypeOfClass_DataExtension, QorExtIVisu, "QorVynCoreViewFeature",
                    "QorAnnAnnotationSetFeature")
QOR_PLATFORM_REGISTER_TIE(QorI3DGeoVisu, QorFeature3DVisu)
