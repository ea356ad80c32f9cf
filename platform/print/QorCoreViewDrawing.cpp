#include "QorCoreViewDrawing.h"

#include "Qor2DRep.h"
#include "QorExtIVisu.h"
#include "QorIZebPrintGeoVisu.h"

QOR_DEFINE_INTERFACE(QorICoreViewDrawing, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x3E5A0901u, 0x4452, 0x5657, {0x8C, 0x33, 0x09, 0x00, 0x00, 0x00, 0x01, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorICoreViewDrawing)

#define QOR_CORE_VIEW_FEATURE_TYPES "QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"

class QorCoreViewDrawingExt : public QorICoreViewDrawing {
  QOR_DECLARE_CLASS(QorCoreViewDrawingExt)
 public:
  ~QorCoreViewDrawingExt() override {
    if (m_drawing) m_drawing->Destroy();
  }
  Qor2DBagRep* GetDrawing() override {
    if (!m_drawing) m_drawing = Qor2DBagRep::CreateRep();
    return m_drawing;
  }

 private:
  Qor2DBagRep* m_drawing = nullptr;
};
QOR_IMPLEMENT_CLASS(QorCoreViewDrawingExt, TypeOfClass_DataExtension, QorICoreViewDrawing, QOR_CORE_VIEW_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_BOA(QorICoreViewDrawing, QorCoreViewDrawingExt)

class QorCoreViewDrawingPrintVisu : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorCoreViewDrawingPrintVisu)
 public:
  QorRep* BuildRep() override {
    Qor2DBagRep* bag = Qor2DBagRep::CreateRep();
    if (!bag) return nullptr;
    QorICoreViewDrawing_var drawing(GetImpl());
    if (Qor2DBagRep* content = drawing ? drawing->GetDrawing() : nullptr) bag->AddChild(content);
    return bag;
  }
};
QOR_IMPLEMENT_CLASS(QorCoreViewDrawingPrintVisu, TypeOfClass_DataExtension, QorExtIVisu, QOR_CORE_VIEW_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_TIE(QorIZebPrintGeoVisu, QorCoreViewDrawingPrintVisu)
